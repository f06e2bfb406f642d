#include "engine/physics/ShapeOverlap.h"

#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_shape.h>

#include <cmath>
#include <initializer_list>

namespace engine {
namespace {

// Box2D counts two shapes as touching when the distance search puts their cores closer than the
// sum of their radii (a polygon's skin) plus a tolerance far below a millimetre. The edge normals
// settle a pair only when it is this much (world units) clear of that border either way: far more
// than the rounding of either calculation, so both give the same answer.
constexpr float kClearance = 1e-3f;

/// A box's core placed in the world: its centre and two neighbouring sides.
struct PlacedBox {
    b2Vec2 centre, side1, side2;
};

/// The polygon as a placed box, or false when it is not one (within a tenth of the clearance).
bool AsBox(const b2PolygonShape& polygon, const b2Transform& frame, PlacedBox& box) {
    if (polygon.m_count != 4) return false;
    b2Vec2 corner[4];
    for (int i = 0; i < 4; ++i) corner[i] = b2Mul(frame, polygon.m_vertices[i]);
    const b2Vec2 skew = (corner[0] + corner[2]) - (corner[1] + corner[3]);
    if (std::abs(skew.x) + std::abs(skew.y) > kClearance / 10) return false;
    box = {0.5f * (corner[0] + corner[2]), corner[1] - corner[0], corner[3] - corner[0]};
    return true;
}

/// Half the box's extent along `axis`, in units of the axis' length.
float HalfExtent(const PlacedBox& box, const b2Vec2& axis) {
    return 0.5f * (std::abs(b2Dot(box.side1, axis)) + std::abs(b2Dot(box.side2, axis)));
}

enum class Verdict { Apart, Overlapping, Unclear };

/// What the edge normals of both boxes say. The cores lie at least the widest gap along any
/// normal apart; when every normal shows an overlap of more than the clearance, they cross.
/// Gaps are compared in units of each (unnormalised) normal's length, squared, so no root is taken.
Verdict ByEdgeNormals(const PlacedBox& a, const PlacedBox& b, float apartBeyond) {
    const b2Vec2 apart = b.centre - a.centre;
    bool crossing = true;
    for (const b2Vec2& side : {a.side1, a.side2, b.side1, b.side2}) {
        const b2Vec2 axis(side.y, -side.x);
        const float length2 = b2Dot(axis, axis);
        if (length2 < b2_epsilon * b2_epsilon) return Verdict::Unclear;
        const float gap = std::abs(b2Dot(apart, axis)) - HalfExtent(a, axis) - HalfExtent(b, axis);
        if (gap > 0 && gap * gap > apartBeyond * apartBeyond * length2) return Verdict::Apart;
        crossing = crossing && gap < 0 && gap * gap > kClearance * kClearance * length2;
    }
    return crossing ? Verdict::Overlapping : Verdict::Unclear;
}

}  // namespace

bool ShapesOverlap(const b2Shape& a, const b2Transform& frameA, const b2Shape& b, const b2Transform& frameB) {
    PlacedBox boxA, boxB;
    if (a.GetType() == b2Shape::e_polygon && b.GetType() == b2Shape::e_polygon &&
        AsBox(static_cast<const b2PolygonShape&>(a), frameA, boxA) &&
        AsBox(static_cast<const b2PolygonShape&>(b), frameB, boxB)) {
        const Verdict verdict = ByEdgeNormals(boxA, boxB, a.m_radius + b.m_radius + kClearance);
        if (verdict != Verdict::Unclear) return verdict == Verdict::Overlapping;
    }
    return b2TestOverlap(&a, 0, &b, 0, frameA, frameB);
}

}  // namespace engine
