#pragma once

#include <span>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

/// Turns outlines into triangles: filled polygons (convex ones as a fan, others by ear
/// clipping) and strokes of a given width along a polygon's edges. Pure geometry; any units.
class Tessellator {
  public:
    /// Appends triangles (indices into `points`, offset by `base`) covering the simple polygon
    /// `points` in either winding. Fewer than three distinct corners give nothing.
    static void Fill(std::span<const Vector2> points, int base, std::vector<int>& indices);
    /// Appends a band `width` wide centred on the polygon's edges (closed) or on the polyline
    /// (open): corners to `outVertices`, triangles to `indices` offset by `base`. Sharp corners
    /// are mitred, the mitre cut at twice the width.
    static void Stroke(std::span<const Vector2> points, float width, bool closed, int base,
                       std::vector<Vector2>& outVertices, std::vector<int>& indices);
    /// Corners of a circle, counter-clockwise from +x, `segments` of them (at least 3).
    static void Circle(Vector2 centre, float radius, int segments, std::vector<Vector2>& out);
    /// Twice the signed area; positive when the corners run counter-clockwise in a y-up frame.
    static float SignedArea2(std::span<const Vector2> points);
};

}  // namespace engine
