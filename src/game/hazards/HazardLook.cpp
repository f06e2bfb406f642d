/*
 * Computes the four corners of rectangles and beams, listed counter-clockwise as `HazardPolygon`
 * requires.
 */
#include "game/hazards/HazardLook.h"

namespace game {

HazardPolygon HazardLook::Box(engine::Vector2 centre, engine::Vector2 size, engine::UiColour fill) {
    const engine::Vector2 h = size * 0.5f;
    return {{centre + engine::Vector2{-h.x, -h.y}, centre + engine::Vector2{h.x, -h.y},
             centre + engine::Vector2{h.x, h.y}, centre + engine::Vector2{-h.x, h.y}},
            fill};
}

HazardPolygon HazardLook::Strip(engine::Vector2 from, engine::Vector2 to, float width,
                                engine::UiColour fill) {
    const engine::Vector2 along = to - from;
    const float length = along.Length();
    // Without a length there is no direction to divide by, so the strip collapses to one point.
    if (length <= 0) return {{from, from, from, from}, fill};
    // A perpendicular half a width long: from (0, 0) to (4, 0) at width 2 it is (0, 4) x 0.25 =
    // (0, 1).
    const engine::Vector2 side = engine::Vector2{-along.y, along.x} * (0.5f * width / length);
    return {{from - side, to - side, to + side, from + side}, fill};
}

}  // namespace game
