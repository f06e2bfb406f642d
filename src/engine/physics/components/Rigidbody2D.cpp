/*
 * Keeps one physics body in step with one scene object. Settings sit in the component's fields
 * until EnsureBody copies them into a BodyDef; after that the setters work on the body too.
 * SyncBeforeStep carries an object moved by game code into the body, and WriteBack carries the
 * simulated pose out again. Both end in RememberPose, whose stored local pose tells the game's
 * changes from the component's own writes. Colliders are linked through attached_, which
 * ReleaseBody empties before the body goes.
 */
#include "engine/physics/components/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/components/Angles.h"
#include "engine/physics/components/Collider2D.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// MovedByGame shares the Dynamic type here; EnsureBody sets it apart with gravity 0 and fixed
// rotation.
BodyType ToBodyType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
        case RigidbodyType2D::MovedByGame:
            return BodyType::Dynamic;
        case RigidbodyType2D::Kinematic:
            return BodyType::Kinematic;
        case RigidbodyType2D::Static:
            return BodyType::Static;
    }
    return BodyType::Dynamic;
}

}  // namespace

// The body, physics and collider links keep their null or empty defaults, so two components never
// share a body. The copied velocity_ is the stored starting value, not the current speed of the
// source's body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : ComponentOf(other),
      bodyType_(other.bodyType_),
      gravityScale_(other.gravityScale_),
      freezeRotation_(other.freezeRotation_),
      velocity_(other.velocity_) {}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // WriteBack and the setters branch on bodyType_, so it must keep matching the type the body
    // was created with.
    if (body_ != nullptr) {
        Log::Error("Rigidbody2D.SetBodyType: object '" + gameObject().name() +
                   "' already has its body, the type stays");
        return;
    }
    bodyType_ = type;
}

Vector2 Rigidbody2D::velocity() const {
    return body_ != nullptr ? body_->Velocity() : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (body_ != nullptr) {
        body_->SetVelocity(velocity);  // refuses non-finite values itself
        return;
    }
    // This value reaches the body later through EnsureBody, so it is checked while it is still
    // only stored.
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) {
        Log::Error("Rigidbody2D.SetVelocity: non-finite velocity refused on object '" + gameObject().name() +
                   "'");
        return;
    }
    velocity_ = velocity;
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::Error("Rigidbody2D.SetGravityScale: non-finite scale refused on object '" + gameObject().name() +
                   "'");
        return;
    }
    gravityScale_ = scale;
    // The scale is stored for every type, but a MovedByGame body keeps the 0 it was created with.
    if (body_ != nullptr && bodyType_ == RigidbodyType2D::Dynamic) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    // Unfreezing a MovedByGame body changes only the stored flag: false || true still fixes the
    // rotation.
    if (body_ != nullptr) body_->SetFixedRotation(freeze || bodyType_ == RigidbodyType2D::MovedByGame);
}

Vector2 Rigidbody2D::position() const {
    return body_ != nullptr ? body_->Position() : gameObject().position();
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        Log::Error("Rigidbody2D.SetPosition: non-finite position refused on object '" + gameObject().name() +
                   "'");
        return;
    }
    if (body_ != nullptr) body_->SetPosition(position);
    gameObject().SetPosition(position);
    // Without this, the next SyncBeforeStep would take the move for a change by game code and
    // teleport the body again.
    RememberPose();
}

void Rigidbody2D::Awake() {
    if (EnsureBody() == nullptr) return;
    // Colliders that woke before this component sit on bodies of their own: move them here.
    for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>(true)) {
        // Skips colliders with nothing built, those already on this body, and those that belong to
        // a nearer Rigidbody2D further down the tree.
        if (collider->collider_ == nullptr || collider->rigidbody_ == this ||
            collider->NearestRigidbody() != this)
            continue;
        // The old shape goes before Build makes one on this body; a disabled collider is only
        // released.
        collider->Release(false);
        if (collider->isActiveAndEnabled()) collider->Build();
    }
}

void Rigidbody2D::OnEnable() {
    if (EnsureBody() != nullptr) body_->SetEnabled(true);  // made again if the physics was destroyed
}

void Rigidbody2D::OnDisable() {
    if (body_ != nullptr) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    ReleaseBody(false);
}

Body* Rigidbody2D::EnsureBody() {
    // Returns null while the scene is not live, so callers must check the result.
    if (body_ != nullptr || !scene().isLive()) return body_;
    const GameObject& object = gameObject();
    physics_ = &Physics2D::Of(scene());
    BodyDef def;
    def.type = ToBodyType(bodyType_);
    def.position = object.position();
    def.angle = angles::Radians(object.rotation());
    if (bodyType_ != RigidbodyType2D::Static) def.velocity = velocity_;
    def.gravityScale = bodyType_ == RigidbodyType2D::Dynamic ? gravityScale_ : 0.0f;
    def.fixedRotation = freezeRotation_ || bodyType_ == RigidbodyType2D::MovedByGame;
    def.enabled = isActiveAndEnabled();
    def.tag = object.name();
    // The body points back at this component, so it must not outlive it; OnDestroy releases it.
    def.userData = this;
    body_ = physics_->world().CreateBody(def);
    physics_->Register(*this);
    RememberPose();
    return body_;
}

void Rigidbody2D::ReleaseBody(bool worldGone) {
    if (body_ == nullptr) return;
    // Moved out first, so a Detach during the loop edits the emptied attached_ and not the list
    // being walked.
    const std::vector<Collider2D*> attached = std::move(attached_);
    attached_.clear();
    if (!worldGone) {
        for (Collider2D* collider : attached) collider->RigidbodyGone();
        physics_->world().DestroyBody(body_);
        physics_->Unregister(*this);
    }
    body_ = nullptr;
    physics_ = nullptr;
}

void Rigidbody2D::SyncBeforeStep() {
    // Needs a body: EnsureBody registers the component with the physics only after body_ is set.
    if (!body_->IsEnabled()) return;
    const GameObject& object = gameObject();
    // Exact comparison works because RememberPose stores what the object itself returned, not a
    // computed pose.
    if (object.localPosition() == writtenLocalPosition_ && object.localRotation() == writtenLocalRotation_)
        return;
    body_->SetTransform(object.position(), angles::Radians(object.rotation()));
    RememberPose();
}

void Rigidbody2D::WriteBack() {
    if (!body_->IsEnabled() || bodyType_ == RigidbodyType2D::Static) return;
    GameObject& object = gameObject();
    object.SetPosition(body_->Position());
    if (!body_->IsFixedRotation()) {
        // The body's angle is in world space, so the parent's share comes off: a body at 90
        // degrees under a parent at 30 gives a local rotation of 60. With fixed rotation the
        // object's own rotation is left alone.
        const float parentRotation = object.parent() != nullptr ? object.parent()->rotation() : 0.0f;
        object.SetLocalRotation(angles::Degrees(body_->Angle()) - parentRotation);
    }
    RememberPose();
}

void Rigidbody2D::RememberPose() {
    writtenLocalPosition_ = gameObject().localPosition();
    writtenLocalRotation_ = gameObject().localRotation();
}

void Rigidbody2D::Detach(Collider2D& collider) {
    std::erase(attached_, &collider);
}

}  // namespace engine
