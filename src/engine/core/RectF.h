#pragma once

#include <algorithm>

#include "engine/core/Vector2.h"

namespace engine {

/// An axis-aligned rectangle. `x`, `y` is its smallest corner in the space it is given in: the
/// top-left corner on the canvas (y down), the bottom-left corner in the world (y up). Layout,
/// hit tests and drawing all use this one type.
struct RectF {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    /// Inside, or on the smaller edges (the larger edges belong to the next rectangle).
    bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    /// The common part of two rectangles; empty (zero size at `a`'s corner) when they do not overlap.
    static RectF Intersect(const RectF& a, const RectF& b) {
        const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
        const float right = std::min(a.xMax(), b.xMax()), bottom = std::min(a.yMax(), b.yMax());
        if (right <= left || bottom <= top) return {a.x, a.y, 0, 0};
        return {left, top, right - left, bottom - top};
    }
    bool operator==(const RectF&) const = default;
};

}  // namespace engine
