#pragma once

#include <algorithm>

#include "engine/core/Vector2.h"

namespace engine {

/// An axis-aligned rectangle in canvas pixels of the 1920x1080 reference canvas: origin at the
/// canvas's top-left corner, x to the right, y down. `x`, `y` is the top-left corner.
struct CanvasRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 centre() const { return {x + width / 2, y + height / 2}; }
    /// Inside or on the top/left edge; the right and bottom edges belong to the next rectangle.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    /// The common part of two rectangles (empty, at `a`'s corner, when they do not overlap).
    static CanvasRect Intersect(const CanvasRect& a, const CanvasRect& b) {
        const float left = std::max(a.x, b.x);
        const float top = std::max(a.y, b.y);
        const float right = std::min(a.xMax(), b.xMax());
        const float bottom = std::min(a.yMax(), b.yMax());
        if (right <= left || bottom <= top) return {a.x, a.y, 0, 0};
        return {left, top, right - left, bottom - top};
    }
    bool operator==(const CanvasRect&) const = default;
};

}  // namespace engine
