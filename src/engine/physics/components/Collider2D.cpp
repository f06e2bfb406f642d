/*
 * Ties a shape component to a collider in the physics world. `Build` picks a carrier, the nearest
 * live rigidbody or else a body made here, creates the collider on it and registers with the
 * scene's `Physics2D`; `Release` undoes that, and a null `collider_` means not built.
 * `SyncBeforeStep` compares the object's layer, scale and pose with cached values and passes on
 * what changed. A shape on a child of its rigidbody's object takes its place from `FollowPose`,
 * unless a placer has taken that over.
 */
#include "engine/physics/components/Collider2D.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/components/Angles.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/scene/Scene.h"

namespace engine {

// The placer is left out as well as the world pointers, so a copy of a placed collider follows its
// object until it is given a placer of its own.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      friction(other.friction),
      density(other.density),
      isTrigger_(other.isTrigger_),
      offset_(other.offset_) {}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (collider_ == nullptr) return;
    // Release comes first because `Build` returns at once while `collider_` is set. When the
    // component is off, the collider stays unbuilt until `OnEnable`.
    Release(false);
    if (isActiveAndEnabled()) Build();
}

void Collider2D::SetOffset(Vector2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        Log::Error("Collider2D.SetOffset: non-finite offset refused on object '" + gameObject().name() + "'");
        return;
    }
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetPlacer(ShapePlacer* placer) {
    const bool followed = placer_ == nullptr;
    placer_ = placer;
    // The last test holds when following stays as it was: swapping one placer for another, or null
    // for null, leaves the callback alone.
    if (collider_ == nullptr || !follows_ || followed == (placer == nullptr)) return;
    if (placer == nullptr)
        collider_->SetFollow([this] { return FollowPose(); });
    else
        collider_->SetFollow({});
}

void Collider2D::ShapeChanged() {
    if (collider_ == nullptr) return;
    const ColliderDef shape = Shape(builtScale_);
    // A shape placed by another component keeps its place until that component moves it.
    const Vector2 offset = follows_ && placer_ != nullptr ? collider_->Offset() : PlacedOffset(shape);
    collider_->Reshape(shape.size, shape.radius, offset);
}

void Collider2D::OnEnable() {
    if (collider_ != nullptr && NearestRigidbody() != rigidbody_) Release(false);  // re-parented
    if (collider_ == nullptr)
        Build();
    else
        collider_->SetEnabled(true);
}

void Collider2D::OnDisable() {
    if (collider_ != nullptr) collider_->SetEnabled(false);
}

void Collider2D::OnDestroy() {
    // The placer hears of this before the release, while `collider()` still returns the built
    // collider.
    if (placer_ != nullptr) placer_->ColliderGone(*this);
    placer_ = nullptr;
    Release(false);
}

Rigidbody2D* Collider2D::NearestRigidbody() const {
    // The walk starts at the object itself. Objects being destroyed are passed over, so a rebuild
    // from `RigidbodyGone` does not pick a dying carrier again.
    for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent())
        if (auto* rigidbody = o->GetComponent<Rigidbody2D>(); rigidbody != nullptr && !o->isDestroyed())
            return rigidbody;
    return nullptr;
}

void Collider2D::Build() {
    if (collider_ != nullptr || !scene().isLive()) return;
    GameObject& object = gameObject();
    physics_ = &Physics2D::Of(scene());
    PhysicsWorld& world = physics_->world();

    rigidbody_ = NearestRigidbody();
    Body* body = rigidbody_ != nullptr ? rigidbody_->EnsureBody() : nullptr;
    // No rigidbody, or one that yields no body, leads to a body of this collider's own. The pose
    // is cached as it is set, so `CatchUpOwnBody` acts only on later moves.
    if (body == nullptr) {
        rigidbody_ = nullptr;
        BodyDef own;
        own.position = ownBodyPosition_ = object.position();
        ownBodyRotation_ = object.rotation();
        own.angle = angles::Radians(ownBodyRotation_);
        own.tag = object.name();
        body = ownBody_ = world.CreateBody(own);
    }
    follows_ = rigidbody_ != nullptr && &rigidbody_->gameObject() != &object;

    // The order matters here: `Shape` needs the scale, and `PlacedOffset` needs `follows_` and
    // `rigidbody_`, since with `collider_` still null it takes the body from the rigidbody.
    builtScale_ = object.lossyScale();
    ColliderDef def = Shape(builtScale_);
    if (follows_) {
        if (placer_ == nullptr) def.follow = [this] { return FollowPose(); };
        def.offset = PlacedOffset(def);  // placed now, so ray casts before the first step see it
    }
    def.isTrigger = isTrigger_;
    def.friction = friction;
    def.density = isTrigger_ ? 0.0f : density;
    def.tag = object.tag();
    def.userData = this;
    // Keeps the object's real layer even when it is unregistered and the collider falls back to 0;
    // otherwise `SyncBeforeStep` would see a change and log an error at every step.
    seenLayer_ = object.layer();
    def.layer = seenLayer_;
    if (!world.Layers().IsValid(def.layer)) {
        Log::Error("Collider2D: object '" + object.name() + "' has unregistered layer " +
                   std::to_string(def.layer) + ", its collider uses layer 0 (\"Default\")");
        def.layer = 0;
    }
    collider_ = body->CreateCollider(def);
    if (collider_ == nullptr) {
        Log::Error("Collider2D: object '" + object.name() + "' gets no collider, its shape was refused");
        // A body made for this collider would be left in the world empty, so it goes too. With
        // `collider_` null, the next `OnEnable` tries again.
        if (ownBody_ != nullptr) world.DestroyBody(ownBody_);
        ownBody_ = nullptr;
        rigidbody_ = nullptr;
        return;
    }
    collider_->SetListener(physics_->dispatcher());
    collider_->SetEnabled(isActiveAndEnabled());
    // Registration waits until the collider exists, because `SyncBeforeStep` uses `collider_`
    // without a null check.
    physics_->Register(*this);
    if (rigidbody_ != nullptr) rigidbody_->Attach(*this);
}

void Collider2D::Release(bool worldGone) {
    if (collider_ == nullptr) return;
    if (!worldGone) {
        collider_->SetUserData(nullptr);  // partners' exits after this come with no component
        // Destroying the own body takes its collider along; on a rigidbody's body just this one
        // collider is removed, and the others stay.
        if (ownBody_ != nullptr)
            physics_->world().DestroyBody(ownBody_);
        else
            collider_->GetBody().DestroyCollider(collider_);
        physics_->Unregister(*this);
    }
    if (rigidbody_ != nullptr) rigidbody_->Detach(*this);
    collider_ = nullptr;
    ownBody_ = nullptr;
    rigidbody_ = nullptr;
    physics_ = nullptr;
}

// Differs from `Release` in that it neither destroys the collider nor calls `Detach`, as both
// belong to the rigidbody's own teardown. The pointers are cleared before `Build`, which would
// otherwise return early.
void Collider2D::RigidbodyGone() {
    collider_->SetUserData(nullptr);
    physics_->Unregister(*this);
    collider_ = nullptr;
    rigidbody_ = nullptr;
    if (!gameObject().isDestroyed() && isActiveAndEnabled()) Build();
}

void Collider2D::SyncBeforeStep() {
    // Every collider passes here before every step, and almost none has anything to catch up
    // with: the rare work stays out of line, so the common path costs a few compares.
    if (!collider_->IsEnabled()) return;
    const GameObject& object = gameObject();
    if (object.layer() != seenLayer_) CatchUpLayer();
    if (const Vector2 scale = object.lossyScale(); scale != builtScale_) CatchUpScale(scale);
    if (ownBody_ != nullptr) CatchUpOwnBody();
}

void Collider2D::CatchUpLayer() {
    const GameObject& object = gameObject();
    // Stored before the check, so a move to an unregistered layer is logged once and not at every
    // step.
    seenLayer_ = object.layer();
    if (physics_->world().Layers().IsValid(seenLayer_))
        collider_->SetLayer(seenLayer_);
    else
        Log::Error("Collider2D: object '" + object.name() + "' moved to unregistered layer " +
                   std::to_string(seenLayer_) + ", its collider stays on layer " +
                   std::to_string(collider_->Layer()));
}

void Collider2D::CatchUpScale(Vector2 scale) {
    builtScale_ = scale;
    ShapeChanged();
}

void Collider2D::CatchUpOwnBody() {
    const GameObject& object = gameObject();
    const Vector2 position = object.position();
    const float rotation = object.rotation();
    if (position != ownBodyPosition_ || rotation != ownBodyRotation_) {
        ownBodyPosition_ = position;
        ownBodyRotation_ = rotation;
        ownBody_->SetTransform(position, angles::Radians(rotation));
    }
}

// Example: offset (1, 0) on an unscaled, unturned child at (2, 0), under a parent at (5, 0) with
// scale (-1, 1). The parent turns the offset into (-1, 0) and the position into (-2, 0) + (5, 0) =
// (3, 0), so the centre is at (2, 0) and the angle is 180 degrees.
Pose Collider2D::FollowPose() const {
    // The offset goes up the tree as a child object at that local position would (each level's
    // scale, then its rotation), and the angle is the world direction of the object's x axis, so
    // a parent's mirror turns both: a zone on a bone of a fighter facing left lies along the bone.
    // The object's own position rides up in the same walk, as `GameObject::position` carries it.
    const GameObject& object = gameObject();
    Vector2 scale = object.localScale();
    Vector2 offset = angles::Rotate({offset_.x * scale.x, offset_.y * scale.y}, object.localRotation());
    float degrees = angles::Mirrored(0, scale) + object.localRotation();
    Vector2 position = object.localPosition();
    for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
        scale = o->localScale();
        offset = angles::Rotate({offset.x * scale.x, offset.y * scale.y}, o->localRotation());
        position = angles::Rotate({position.x * scale.x, position.y * scale.y}, o->localRotation()) +
                   o->localPosition();
        degrees = angles::Mirrored(degrees, scale) + o->localRotation();
    }
    return {position + offset, angles::Radians(degrees)};
}

Vector2 Collider2D::PlacedOffset(const ColliderDef& shape) const {
    if (!follows_) return shape.offset;
    const Body& body = collider_ != nullptr ? collider_->GetBody() : *rigidbody_->body();
    // Undoes the body's pose: with the body at (3, 0) turned by 90 degrees, a centre at (3, 2) is
    // (0, 2) away and becomes (2, 0) in the body's frame.
    return angles::Rotate(FollowPose().position - body.Position(), -angles::Degrees(body.Angle()));
}

}  // namespace engine
