#include "engine/physics/Collider.h"

#include <box2d/b2_fixture.h>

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
      offset_(def.offset),
      layer_(def.layer),
      tag_(def.tag),
      userData_(def.userData),
      userId_(def.userId),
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

Vector2 Collider::WorldCenter() const {
    b2Vec2 local = box2d::ToB2(offset_);
    return box2d::FromB2(fixture_->GetBody()->GetWorldPoint(local));
}

}  // namespace engine
