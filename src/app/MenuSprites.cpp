/*
 * Builds the menu icons as vector shapes on a unit square with y running down, each a list of
 * filled polygons in which later parts cover earlier ones. `MenuSprites` gathers them under their
 * names, and paired looks such as the lit and dark star come from one function with a flag. The
 * switch is shown in a wide box, so its helpers narrow their curves in x to keep them round on
 * screen.
 */
#include "app/MenuSprites.h"

#include <cmath>

#include "app/ShapePoints.h"

namespace app {
namespace {

using engine::Hex;

engine::VectorShape StarSprite(const char* name, bool lit) {
    engine::VectorShape shape{name, {}};
    shape.parts.push_back({StarPoints({0.5f, 0.54f}, 0.48f, 0.2f), lit ? Hex(0xffcf3a) : Hex(0x4a4656),
                           lit ? Hex(0x9a6a10) : engine::kOutlineColour, 3});
    return shape;
}

engine::VectorShape Lock() {
    engine::VectorShape shape{"lock", {}};
    // The shackle: an arch of two posts and a bar, under the body.
    shape.parts.push_back({{{0.26f, 0.5f},
                            {0.26f, 0.22f},
                            {0.36f, 0.1f},
                            {0.64f, 0.1f},
                            {0.74f, 0.22f},
                            {0.74f, 0.5f},
                            {0.62f, 0.5f},
                            {0.62f, 0.26f},
                            {0.56f, 0.2f},
                            {0.44f, 0.2f},
                            {0.38f, 0.26f},
                            {0.38f, 0.5f}},
                           Hex(0xb8b4c4),
                           engine::kOutlineColour,
                           3});
    // The body begins at y 0.44, above the posts' ends at 0.5, so it hides them and no gap shows.
    shape.parts.push_back({{{0.16f, 0.44f}, {0.84f, 0.44f}, {0.84f, 0.92f}, {0.16f, 0.92f}},
                           Hex(0xe0a526),
                           engine::kOutlineColour,
                           3});
    // The keyhole is this disc and the wedge after it; the wedge starts at 0.66, inside the disc's
    // lower edge at 0.71, so the two read as one hole.
    shape.parts.push_back({CirclePoints({0.5f, 0.64f}, 0.07f, 12), engine::kOutlineColour, std::nullopt, 0});
    shape.parts.push_back({{{0.47f, 0.66f}, {0.53f, 0.66f}, {0.55f, 0.8f}, {0.45f, 0.8f}},
                           engine::kOutlineColour,
                           std::nullopt,
                           0});
    return shape;
}

engine::VectorShape Beaten() {
    engine::VectorShape shape{"beaten", {}};
    shape.parts.push_back({CirclePoints({0.5f, 0.5f}, 0.46f), Hex(0x2f7a4d), engine::kOutlineColour, 4});
    shape.parts.push_back(
        {{{0.24f, 0.5f}, {0.34f, 0.4f}, {0.45f, 0.52f}, {0.68f, 0.28f}, {0.78f, 0.38f}, {0.45f, 0.72f}},
         Hex(0xf4f1e8),
         engine::kOutlineColour,
         3});
    return shape;
}

/// A switch's box is drawn 200 x 90 canvas pixels: a unit of height is this many units of width.
constexpr float kSwitchAspect = 0.45f;

/// An ellipse that shows as a circle in the switch's box.
std::vector<engine::Vector2> SwitchDisc(engine::Vector2 centre, float radius) {
    std::vector<engine::Vector2> points = CirclePoints({0, 0}, radius, 24);
    // Only x is scaled: a radius of 0.3 spans 0.3 * 0.45 * 200 = 27 pixels across and 0.3 * 90 =
    // 27 pixels down.
    for (engine::Vector2& p : points) p = {centre.x + p.x * kSwitchAspect, centre.y + p.y};
    return points;
}

/// The switch's body: two half circles joined by straight sides.
std::vector<engine::Vector2> SwitchPill(float left, float top, float right, float bottom) {
    constexpr int kSteps = 10;
    // For a body from 0.1 to 0.9, `ry` is 0.4 and `rx` 0.18, which is 36 pixels each way, so the
    // ends are true half circles.
    const float ry = (bottom - top) / 2, rx = ry * kSwitchAspect, middle = (top + bottom) / 2;
    std::vector<engine::Vector2> points;
    for (int end = 0; end < 2; ++end)
        for (int i = 0; i <= kSteps; ++i) {
            // The right end sweeps from -90 to 90 degrees, top to bottom, and the left end
            // continues from 90 to 270, bottom to top. The points thus go once round the outline,
            // and the jumps between the two ends form the straight sides. Swapping the ends' order
            // or direction would make the outline cross itself.
            const float a = (end == 0 ? -1.5708f : 1.5708f) + 3.1416f * static_cast<float>(i) / kSteps;
            const float x = end == 0 ? right - rx : left + rx;
            points.push_back({x + rx * std::cos(a), middle + ry * std::sin(a)});
        }
    return points;
}

engine::VectorShape Switch(const char* name, bool on) {
    engine::VectorShape shape{name, {}};
    shape.parts.push_back({SwitchPill(0.03f, 0.1f, 0.97f, 0.9f), on ? Hex(0x2f9e57) : Hex(0x4a4b5c),
                           engine::kOutlineColour, 4});
    // The knob lies right when on and left when off, which leaves the opposite side free for the
    // tick or cross.
    shape.parts.push_back(
        {SwitchDisc({on ? 0.72f : 0.28f, 0.5f}, 0.3f), Hex(0xf5f0e1), engine::kOutlineColour, 3});
    if (on) {
        shape.parts.push_back(
            {{{0.16f, 0.5f}, {0.22f, 0.44f}, {0.27f, 0.52f}, {0.4f, 0.32f}, {0.45f, 0.38f}, {0.27f, 0.66f}},
             Hex(0xffffff),
             std::nullopt,
             0});
        return shape;
    }
    // One slanted bar drawn twice makes the cross: the sign mirrors it about y 0.5, so the corner
    // at 0.36 moves to 0.64.
    for (float sign : {1.0f, -1.0f})
        shape.parts.push_back({{{0.6f, 0.5f - 0.14f * sign},
                                {0.64f, 0.5f - 0.18f * sign},
                                {0.84f, 0.5f + 0.14f * sign},
                                {0.8f, 0.5f + 0.18f * sign}},
                               Hex(0xc9c6d6),
                               std::nullopt,
                               0});
    return shape;
}

}  // namespace

// Returned by value, so `FightSprites` can move the shapes into its own list.
std::vector<engine::VectorShape> MenuSprites() {
    return {StarSprite("starLit", true), StarSprite("starDark", false), Lock(), Beaten(),
            Switch("switchOn", true),    Switch("switchOff", false)};
}

}  // namespace app
