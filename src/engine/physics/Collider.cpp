#include "engine/physics/Collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider(Body& body, std::uint32_t id, const ColliderDef& def, b2Fixture* fixture)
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
      follow_(def.follow),
      fixture_(fixture) {
    fixture_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    Refilter();
}

Collider::~Collider() = default;

bool Collider::IsDestroyed() const {
    return body_.IsDestroyed();
}

float Collider::Friction() const {
    return fixture_->GetFriction();
}

void Collider::SetLayer(int layer) {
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
    fixture_->Refilter();
    body_.RequestPairSearch();
}

bool Collider::Follow() {
    if (!follow_) return false;
    Pose pose = follow_();
    if (!std::isfinite(pose.position.x) || !std::isfinite(pose.position.y) || !std::isfinite(pose.angle)) {
        Log::Error("Collider.follow: non-finite pose refused (collider \"" + tag_ + "\")");
        return false;
    }
    const b2Transform& frame = fixture_->GetBody()->GetTransform();
    PlaceShape(box2d::FromB2(b2MulT(frame, box2d::ToB2(pose.position))), pose.angle - frame.q.GetAngle());
    return true;
}

void Collider::PlaceShape(Vector2 offset, float angle) {
    offset_ = offset;
    if (shape_ == ShapeType::Box)
        static_cast<b2PolygonShape*>(fixture_->GetShape())
            ->SetAsBox(size_.x / 2, size_.y / 2, box2d::ToB2(offset), angle);
    else
        static_cast<b2CircleShape*>(fixture_->GetShape())->m_p = box2d::ToB2(offset);
}

Vector2 Collider::WorldCenter() const {
    b2Vec2 local = box2d::ToB2(offset_);
    return box2d::FromB2(fixture_->GetBody()->GetWorldPoint(local));
}

}  // namespace engine
