#pragma once

// The picture of a hazard object as flat vector shapes, for the renderer to draw: filled polygons
// in the object's local units (drawn with its world position, rotation and scale), each with a
// fill and an outline colour. Reading it never changes the game.

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiColour.h"

namespace game {

/// One filled shape: a convex or simple polygon, points counter-clockwise, local units.
struct HazardPolygon {
    std::vector<engine::Vector2> points;
    engine::UiColour fill;
    engine::UiColour outline = engine::UiColour::Black();
};

class HazardLook : public engine::ComponentOf<HazardLook> {
  public:
    std::vector<HazardPolygon> polygons;  ///< drawn in order, later ones on top
    int sortingOrder = 0;                 ///< draw order among objects; higher is in front
    bool visible = true;                  ///< false hides the picture (a beam between shots)

    /// A rectangle of `size` centred at `centre`.
    static HazardPolygon Box(engine::Vector2 centre, engine::Vector2 size, engine::UiColour fill);
    /// A strip of `width` from `from` to `to` (a beam).
    static HazardPolygon Strip(engine::Vector2 from, engine::Vector2 to, float width, engine::UiColour fill);
};

}  // namespace game
