#pragma once

// Small polygon builders for the icons, in the unit box (0, 0 top-left, 1, 1 bottom-right).

#include <vector>

#include "engine/core/Vector2.h"

namespace icongen {

using Points = std::vector<engine::Vector2>;

/// A circle or ellipse of `corners` corners around `centre`.
Points Ellipse(engine::Vector2 centre, float rx, float ry, int corners = 24);
inline Points Circle(engine::Vector2 centre, float r, int corners = 24) {
    return Ellipse(centre, r, r, corners);
}
/// A rectangle from `a` (top-left) to `b` (bottom-right) with corners rounded by `r`.
Points RoundRect(engine::Vector2 a, engine::Vector2 b, float r);
/// A five-pointed star.
Points Star(engine::Vector2 centre, float outer, float inner);
/// A thick line from `a` to `b`, `width` across.
Points Bar(engine::Vector2 a, engine::Vector2 b, float width);
/// `points` turned by `degrees` (clockwise on the page) about `pivot`.
Points Turned(const Points& points, engine::Vector2 pivot, float degrees);

}  // namespace icongen
