#pragma once

// Polygon helpers for the vector-shape attachments.

#include <vector>

#include "ContentModel.h"

namespace fightergen {

using Polygon = std::vector<Vector2>;

/// A rounded limb along +x from 0 to `length`, radius r0 at the start and r1 at the end.
Polygon Capsule(float length, float r0, float r1);
/// An ellipse of `corners` corners, counter-clockwise.
Polygon Ellipse(Vector2 centre, float rx, float ry, int corners = 16);
/// The points of `polygon` mapped by `f`.
template <class F>
Polygon Map(const Polygon& polygon, F f) {
    Polygon out;
    out.reserve(polygon.size());
    for (const Vector2& p : polygon) out.push_back(f(p));
    return out;
}

}  // namespace fightergen
