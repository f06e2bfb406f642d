#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Colour.h"

namespace engine {

/// A picture made of filled outlines (the game's sprites are vector shapes, not bitmaps).
/// Corners lie in a unit box as on a page: (0, 0) top-left, (1, 1) bottom-right; the renderer
/// stretches the box over the destination rectangle, upright in either space.
struct VectorShape {
    struct Part {
        std::vector<Vector2> points;
        Rgba fill;
        std::optional<Rgba> outline;
        /// Outline width in the units of the space the shape is drawn in.
        float outlineWidth = 0;
    };
    std::string name;
    /// Back to front.
    std::vector<Part> parts;
};

}  // namespace engine
