/*
 * Turns corner lists into triangle indices, keeping no state between calls. Fill takes the winding
 * from the sign of SignedArea2, emits a fan when each turn agrees with it and leaves other
 * outlines to EarClip. Stroke puts two corners beside each point and joins neighbouring pairs into
 * quads. Results are appended, with `base` shifting the indices, so several shapes can share one
 * list.
 */
#include "engine/render/Tessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Positive when a, b, c turn counter-clockwise with y up, zero when they lie on a line; callers
// multiply by `orientation` so one test serves both windings.
float Cross(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Corners along a straight edge give zero and still count as convex.
bool IsConvex(std::span<const Vector2> p, float orientation) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) * orientation < 0) return false;
    return true;
}

/// Inside or on the edge: a corner touching a candidate ear's edge blocks it, or the clipped rest
/// of the polygon would touch itself and later ears overlap.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c, float orientation) {
    return Cross(a, b, p) * orientation >= 0 && Cross(b, c, p) * orientation >= 0 &&
           Cross(c, a, p) * orientation >= 0;
}

/// Ear clipping: O(n^2), fine for the dozen-corner shapes of the game's art.
void EarClip(std::span<const Vector2> p, float orientation, int base, std::vector<int>& indices) {
    std::vector<int> ring(p.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    // Bounds the search at n * n tries, since a ring without an ear would otherwise loop forever.
    size_t guard = ring.size() * ring.size();
    size_t i = 0;
    while (ring.size() > 3 && guard-- > 0) {
        const size_t n = ring.size();
        const int a = ring[(i + n - 1) % n], b = ring[i % n], c = ring[(i + 1) % n];
        bool ear = Cross(p[a], p[b], p[c]) * orientation > 0;
        for (size_t k = 0; ear && k < n; ++k) {
            const int q = ring[k];
            if (q != a && q != b && q != c && InsideTriangle(p[q], p[a], p[b], p[c], orientation))
                ear = false;
        }
        if (ear) {
            indices.insert(indices.end(), {base + a, base + b, base + c});
            // Removing b makes a and c neighbours, so a corner that was blocked before may now be
            // an ear.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
        } else {
            ++i;
        }
    }
    // A self-touching outline can leave no ear; what is left is filled as a fan rather than dropped.
    for (size_t k = 1; k + 1 < ring.size(); ++k)
        indices.insert(indices.end(), {base + ring[0], base + ring[k], base + ring[k + 1]});
}

// A zero vector stays zero instead of dividing by zero; Stroke relies on this to spot a full turn
// back.
Vector2 Normalised(Vector2 v) {
    const float length = v.Length();
    return length > 0 ? v * (1 / length) : Vector2{};
}

Vector2 LeftNormal(Vector2 from, Vector2 to) {
    const Vector2 d = Normalised(to - from);
    return {-d.y, d.x};
}

}  // namespace

// The unit square (0,0), (1,0), (1,1), (0,1) sums to 0 + 1 + 1 + 0 = 2.
float Tessellator::SignedArea2(std::span<const Vector2> p) {
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

void Tessellator::Fill(std::span<const Vector2> points, int base, std::vector<int>& indices) {
    if (points.size() < 3) return;
    const float area = SignedArea2(points);
    // A zero area has no sign to compare the turns with.
    if (area == 0) return;
    const float orientation = area > 0 ? 1.0f : -1.0f;
    if (IsConvex(points, orientation)) {
        for (size_t k = 1; k + 1 < points.size(); ++k)
            indices.insert(indices.end(), {base, base + static_cast<int>(k), base + static_cast<int>(k + 1)});
        return;
    }
    EarClip(points, orientation, base, indices);
}

void Tessellator::Stroke(std::span<const Vector2> points, float width, bool closed, int base,
                         std::vector<Vector2>& outVertices, std::vector<int>& indices) {
    // Coincident neighbours have no direction; drop them first.
    std::vector<Vector2> p;
    p.reserve(points.size());
    for (Vector2 q : points)
        if (p.empty() || Vector2::Distance(p.back(), q) > 1e-6f) p.push_back(q);
    if (closed && p.size() > 1 && Vector2::Distance(p.front(), p.back()) <= 1e-6f) p.pop_back();
    const size_t n = p.size();
    // Written as a negation so that a NaN width is turned away too.
    if (n < 2 || !(width > 0)) return;
    const float half = width / 2;
    // Counts the corners already in `outVertices`, whose first element has index `base`.
    const int first = base + static_cast<int>(outVertices.size());
    for (size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        const Vector2 prev = p[(i + n - 1) % n], here = p[i], next = p[(i + 1) % n];
        // An end of an open line has one edge, whose normal serves for both sides and squares the
        // end.
        const Vector2 n0 = hasPrev ? LeftNormal(prev, here) : LeftNormal(here, next);
        const Vector2 n1 = hasNext ? LeftNormal(here, next) : n0;
        Vector2 miter = Normalised(n0 + n1);
        if (miter == Vector2{}) miter = n0;  // a full turn back: square the end
        const float cosine = miter.x * n0.x + miter.y * n0.y;
        // With width 2 and a right angle the cosine is 0.707, so the reach is 1 / 0.707 = 1.414
        // and the band stays 2 wide. The cut at 4 takes over once the cosine drops below 0.25.
        const float reach = std::min(half / std::max(cosine, 1e-3f), 2 * width);
        outVertices.push_back(here + miter * reach);
        outVertices.push_back(here - miter * reach);
    }
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        // Even indices lie on the left side, odd on the right; the modulo joins a closed band's
        // last pair to its first.
        const int a = first + static_cast<int>(2 * i), b = first + static_cast<int>(2 * ((i + 1) % n));
        indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
}

void Tessellator::Circle(Vector2 centre, float radius, int segments, std::vector<Vector2>& out) {
    segments = std::max(segments, 3);
    for (int i = 0; i < segments; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
}

}  // namespace engine
