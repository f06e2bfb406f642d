/*
 * Keeps a collider's Box2D shape in step with its settings and its pose in the body's frame.
 * Follow and Place compare the wanted pose with the stored one; when it differs they, like
 * Reshape, go through PlaceTurned, which writes corners or centre straight into the shape and
 * marks derived data stale. RayShape and BodyFrameBounds work that data out when asked. Layer and
 * enabled changes go through Refilter, which tells the world and requests a pair search.
 */
#include "engine/physics/Collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/TrigCache.h"
#include "engine/physics/Body.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// The rotation `b2PolygonShape::SetAsBox` makes of `angle`, with the sine and cosine from the
/// shared cache: followers come back to the same angles over and over.
b2Rot TurnOf(float angle) {
    const trig::SinCos r = trig::SinCosOf(angle);
    b2Rot q;
    q.s = r.sin;
    q.c = r.cos;
    return q;
}

/// The corners `b2PolygonShape::SetAsBox(hx, hy, centre, angle)` makes for the rotation `q` of
/// that angle, with the same arithmetic.
void PlaceBoxCorners(b2PolygonShape& box, float hx, float hy, const b2Vec2& centre, const b2Rot& q) {
    box.m_count = 4;
    box.m_centroid = centre;
    const b2Transform frame(centre, q);
    // Counter-clockwise from the lower left, as Box2D polygons need. An unturned 4 by 2 box
    // centred on (1, 0) gets (-1, -1), (3, -1), (3, 1) and (-1, 1).
    box.m_vertices[0] = b2Mul(frame, b2Vec2(-hx, -hy));
    box.m_vertices[1] = b2Mul(frame, b2Vec2(hx, -hy));
    box.m_vertices[2] = b2Mul(frame, b2Vec2(hx, hy));
    box.m_vertices[3] = b2Mul(frame, b2Vec2(-hx, hy));
}

// Compares bits, not values: 0 and -0 count as different, and a NaN equals itself, so a match
// means the rebuilt shape would be identical.
bool Same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

/// The edge normals `SetAsBox` gives a box turned by `q`.
void TurnBoxNormals(b2PolygonShape& box, const b2Rot& q) {
    // Normal i belongs to the edge from corner i to corner i + 1, so this order must match
    // PlaceBoxCorners: the first is the bottom edge's.
    box.m_normals[0] = b2Mul(q, b2Vec2(0.0f, -1.0f));
    box.m_normals[1] = b2Mul(q, b2Vec2(1.0f, 0.0f));
    box.m_normals[2] = b2Mul(q, b2Vec2(0.0f, 1.0f));
    box.m_normals[3] = b2Mul(q, b2Vec2(-1.0f, 0.0f));
}

}  // namespace

Collider::Collider(Body& body, std::uint32_t id, const ColliderDef& def, b2Fixture* fixture,
                   std::unique_ptr<b2Shape> ownShape)
    : body_(body),
      id_(id),
      shape_(def.shape),
      isTrigger_(def.isTrigger),
      size_(def.size),
      radius_(def.radius),
      offset_(def.offset),
      layer_(def.layer),
      tag_(def.tag),
      userData_(def.userData),
      userId_(def.userId),
      friction_(def.friction),
      follow_(def.follow),
      fixture_(fixture),
      ownShape_(std::move(ownShape)) {
    // Leads from a Box2D fixture back to its collider. The address stays good because the collider
    // cannot be copied and is held by pointer.
    if (fixture_ != nullptr) fixture_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    Refilter();
}

// Defined here because freeing `ownShape_` needs the complete b2Shape, which the header only
// declares.
Collider::~Collider() = default;

bool Collider::IsDestroyed() const {
    return destroyed_ || body_.IsDestroyed();
}

bool Collider::Alive(const char* operation) const {
    if (!destroyed_) return true;
    Log::Warning(std::string("Collider.") + operation + ": collider " + std::to_string(id_) + " \"" + tag_ +
                 "\" is destroyed, ignored");
    return false;
}

float Collider::Friction() const {
    return destroyed_ ? 0.0f : friction_;
}

// Callers must rule out a destroyed collider first: a solid one then has neither a fixture nor a
// shape of its own.
b2Shape& Collider::Shape2D() const {
    return fixture_ != nullptr ? *fixture_->GetShape() : *ownShape_;
}

void Collider::SetEnabled(bool enabled) {
    if (!Alive("SetEnabled") || enabled == enabled_) return;
    enabled_ = enabled;
    Refilter();
}

void Collider::Reshape(Vector2 size, float radius, Vector2 offset) {
    if (!Alive("Reshape")) return;
    // A throwaway definition lets DefFault apply the same checks as for a new collider, layer
    // included. No member changes before it passes, so a refusal leaves the old shape whole.
    ColliderDef def =
        shape_ == ShapeType::Box ? ColliderDef::Box(size, offset) : ColliderDef::Circle(radius, offset);
    def.layer = layer_;
    if (const char* fault = Body::DefFault(def, body_.World().Layers())) {
        Log::Error("Collider.Reshape: collider \"" + tag_ + "\" refused, it has " + fault);
        return;
    }
    size_ = size;
    radius_ = radius;
    // Circles only: a polygon's `m_radius` is Box2D's own skin around the corners, not a size.
    if (shape_ == ShapeType::Circle) Shape2D().m_radius = radius;
    PlaceTurned(offset, placedTurn_);
    // Must follow the shape change, as the mass comes from the fixtures' shapes. It also discards
    // a unit mass given earlier, so KeepPositiveMass has to come after it.
    body_.body_->ResetMassData();
    body_.KeepPositiveMass();
    body_.RequestPairSearch();  // refreshes the shape's bounds
}

void Collider::SetLayer(int layer) {
    if (!Alive("SetLayer")) return;
    if (!body_.World().Layers().IsValid(layer)) {
        Log::Error("Collider.SetLayer: layer index " + std::to_string(layer) +
                   " is not registered (collider \"" + tag_ + "\")");
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    Refilter();
}

void Collider::Refilter() {
    if (destroyed_) return;
    if (fixture_ != nullptr) fixture_->Refilter();
    body_.World().ShapesChanged();
    // A trigger needs no pair search, but the body's transform is re-set all the same: that
    // rounds the body's centre, and the fights' results are pinned to that arithmetic.
    body_.RequestPairSearch();
}

void Collider::SetFollow(std::function<Pose()> source) {
    follow_ = std::move(source);
    if (!destroyed_) body_.ListFollower(*this, static_cast<bool>(follow_));
}

bool Collider::Follow() {
    if (!follow_ || !enabled_ || destroyed_) return false;
    // A refused pose leaves the shape where it last was. True means a pose was accepted, even if
    // the shape already stood there.
    Pose pose = follow_();
    if (!std::isfinite(pose.position.x) || !std::isfinite(pose.position.y) || !std::isfinite(pose.angle)) {
        Log::Error("Collider.follow: non-finite pose refused (collider \"" + tag_ + "\")");
        return false;
    }
    const b2Transform& frame = body_.body_->GetTransform();
    // Turns the world pose into the body's frame. With the body at (10, 0) turned a quarter turn,
    // a source pose at (10, 3) with the same angle gives offset (3, 0) and angle 0.
    const Vector2 offset = box2d::FromB2(b2MulT(frame, box2d::ToB2(pose.position)));
    const float angle = pose.angle - body_.TransformAngle();
    // A shape already in place (bit for bit) is left alone: rebuilding it would give the same shape.
    if (!Same(offset.x, offset_.x) || !Same(offset.y, offset_.y) || !Same(angle, angle_))
        PlaceShape(offset, angle);
    return true;
}

// Takes `axis` directly as cosine and sine, so (0, 1) is a quarter turn. It is not normalised: a
// longer vector would enlarge the box. The NaN left in `angle_` matches no finite angle, which
// makes the next Follow place the shape anew.
void Collider::Place(Vector2 offset, Vector2 axis) {
    if (destroyed_) return;
    if (Same(offset.x, offset_.x) && Same(offset.y, offset_.y) && Same(axis.x, placedTurn_.c) &&
        Same(axis.y, placedTurn_.s))
        return;
    b2Rot turn;
    turn.s = axis.y;
    turn.c = axis.x;
    angle_ = std::numeric_limits<float>::quiet_NaN();  // unknown until asked: a follow source places again
    PlaceTurned(offset, turn);
    if (fixture_ != nullptr) body_.RequestPairSearch();  // Box2D refreshes a solid shape's bounds
}

void Collider::PlaceShape(Vector2 offset, float angle) {
    angle_ = angle;
    // A circle looks the same at every angle, so it keeps its old turn and saves the sine lookup.
    PlaceTurned(offset, shape_ == ShapeType::Box ? TurnOf(angle) : placedTurn_);
}

void Collider::PlaceTurned(Vector2 offset, const b2Rot& turn) {
    offset_ = offset;
    // Kept for later use: RayShape turns overdue normals by it, and Reshape passes it back in to
    // keep a box's orientation.
    placedTurn_ = turn;
    boundsStale_ = true;
    if (shape_ == ShapeType::Box) {
        auto& box = static_cast<b2PolygonShape&>(Shape2D());
        PlaceBoxCorners(box, size_.x / 2, size_.y / 2, box2d::ToB2(offset), turn);
        // Only the solver and ray casts read the normals, and triggers never meet the solver.
        if (fixture_ != nullptr)
            TurnBoxNormals(box, turn);
        else
            normalsStale_ = true;
    } else
        static_cast<b2CircleShape&>(Shape2D()).m_p = box2d::ToB2(offset);
}

// Several moves between two rays cost one turning of the normals. The cast holds because
// PlaceTurned raises the flag for boxes only.
const b2Shape& Collider::RayShape() const {
    if (normalsStale_) {
        TurnBoxNormals(static_cast<b2PolygonShape&>(Shape2D()), placedTurn_);
        normalsStale_ = false;
    }
    return Shape2D();
}

const b2AABB& Collider::BodyFrameBounds() {
    if (!boundsStale_) return bodyFrameBounds_;
    boundsStale_ = false;
    const b2Shape& shape = Shape2D();
    b2Vec2 lower, upper;
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        lower = upper = polygon.m_vertices[0];
        for (int i = 1; i < polygon.m_count; ++i) {
            lower = b2Min(lower, polygon.m_vertices[i]);
            upper = b2Max(upper, polygon.m_vertices[i]);
        }
    } else {
        lower = upper = static_cast<const b2CircleShape&>(shape).m_p;
    }
    // Widens the box by the radius: a circle of radius 2 at (1, 0) gets (-1, -2) to (3, 2). For a
    // polygon this adds Box2D's skin.
    const b2Vec2 r(shape.m_radius, shape.m_radius);
    bodyFrameBounds_.lowerBound = lower - r;
    bodyFrameBounds_.upperBound = upper + r;
    return bodyFrameBounds_;
}

Vector2 Collider::WorldCenter() const {
    return box2d::FromB2(body_.body_->GetWorldPoint(box2d::ToB2(offset_)));
}

}  // namespace engine
