/*
 * Runs one physics world per scene and links it to the components. `Of` finds or creates the
 * component, hooks `Step` to the scene's physics stage and enters it in a registry that `Find`
 * searches. A step first brings bodies and colliders up to date, then solves, writes poses back
 * and lets the dispatcher turn contacts into component callbacks. `Shutdown` unhooks the scene and
 * makes the registered components forget the world before it is freed.
 */
#include "engine/physics/components/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/components/Collider2D.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// The physics of every scene that has one (one each).
std::vector<Physics2D*>& Registry() {
    static std::vector<Physics2D*> registry;
    return registry;
}

/// The bit in `Component::ContactCallbacks` of the callback a contact of `phase` calls.
unsigned CallbackBit(bool trigger, ContactTracker::Phase phase) {
    switch (phase) {
        case ContactTracker::Phase::Enter:
            return trigger ? Component::kTriggerEnter : Component::kCollisionEnter;
        case ContactTracker::Phase::Stay:
            return trigger ? Component::kTriggerStay : Component::kCollisionStay;
        case ContactTracker::Phase::Exit:
            return trigger ? Component::kTriggerExit : Component::kCollisionExit;
    }
    // Reached only by a value outside the enum; all bits set means such a contact is heard if the
    // scene listens to any.
    return Component::kAllContacts;
}

/// A contact callback and its bit in `Component::ContactCallbacks`.
struct Callback {
    void (Component::*call)(const Contact2D&);
    Component::ContactCallback bit;
};

void CallComponents(const GameObject& object, Callback callback, const Contact2D& contact) {
    // By index: a callback may add components.
    const auto& components = object.components();
    // The size is read again on each pass, so a component added by a callback is reached by this
    // same contact.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.HandlesContact(callback.bit) && component.isActiveAndEnabled())
            (component.*callback.call)(contact);
    }
}

/// Hands one side of a contact to the components of the collider's object, then to those of its
/// rigidbody's object when that is another. Enters and stays need both colliders active and
/// enabled (a callback earlier in the same delivery may have switched one off); exits always go.
void Deliver(Callback callback, bool exit, const Collider& self, const Collider& other) {
    auto* mine = static_cast<Collider2D*>(self.UserData());
    // A released collider has its user data cleared, so its side of the contact is dropped. The
    // surviving side still gets its exit, with a null collider and object for the partner.
    if (mine == nullptr) return;
    auto* theirs = static_cast<Collider2D*>(other.UserData());
    if (!exit && (!mine->isActiveAndEnabled() || theirs == nullptr || !theirs->isActiveAndEnabled())) return;
    const Contact2D contact{mine, theirs, theirs != nullptr ? &theirs->gameObject() : nullptr};
    const GameObject& own = mine->gameObject();
    // Read before any callback runs: one that calls `SetIsTrigger` rebuilds the collider and may
    // change its rigidbody, yet this contact still goes to the one it began with.
    const Rigidbody2D* rigidbody = mine->attachedRigidbody();
    CallComponents(own, callback, contact);
    if (rigidbody != nullptr && &rigidbody->gameObject() != &own)
        CallComponents(rigidbody->gameObject(), callback, contact);
}

}  // namespace

void Physics2D::Dispatcher::OnTriggerEnter(Collider& self, Collider& other) {
    Deliver({&Component::OnTriggerEnter2D, Component::kTriggerEnter}, false, self, other);
}
void Physics2D::Dispatcher::OnTriggerStay(Collider& self, Collider& other) {
    Deliver({&Component::OnTriggerStay2D, Component::kTriggerStay}, false, self, other);
}
void Physics2D::Dispatcher::OnTriggerExit(Collider& self, Collider& other) {
    Deliver({&Component::OnTriggerExit2D, Component::kTriggerExit}, true, self, other);
}
void Physics2D::Dispatcher::OnCollisionEnter(Collider& self, Collider& other) {
    Deliver({&Component::OnCollisionEnter2D, Component::kCollisionEnter}, false, self, other);
}
void Physics2D::Dispatcher::OnCollisionStay(Collider& self, Collider& other) {
    Deliver({&Component::OnCollisionStay2D, Component::kCollisionStay}, false, self, other);
}
void Physics2D::Dispatcher::OnCollisionExit(Collider& self, Collider& other) {
    Deliver({&Component::OnCollisionExit2D, Component::kCollisionExit}, true, self, other);
}

Physics2D::Physics2D() : world_(std::make_unique<PhysicsWorld>()) {
    HearOnlyTheScene();
}

// `hookedScene_` stays null and both lists start empty, so destroying a copy leaves the original's
// hook and registry entry alone.
Physics2D::Physics2D(const Physics2D& other)
    : ComponentOf(other), world_(std::make_unique<PhysicsWorld>(other.gravity())) {
    HearOnlyTheScene();
}

void Physics2D::HearOnlyTheScene() {
    // Every listener of the world is the dispatcher, which hands a callback only to components that
    // act on it: a callback no component of the scene acts on need not reach it at all.
    world_->SetHeardContacts([this](bool trigger, ContactTracker::Phase phase) {
        // The scene is asked each time the world calls this, so the answer follows the scene's
        // current mask and not the one at construction.
        return (scene().contactCallbacksHeard() & CallbackBit(trigger, phase)) != 0;
    });
}

Physics2D::~Physics2D() {
    // After `OnDestroy` this second call does nothing: the scene pointer is null and the lists are
    // empty.
    Shutdown();
}

Physics2D& Physics2D::Of(Scene& scene) {
    if (Physics2D* found = Find(scene)) return *found;
    Physics2D& created = scene.CreateGameObject(kObjectName).AddComponent<Physics2D>();
    created.hookedScene_ = &scene;
    // The hook holds a reference to the component, so `Shutdown` must remove it before the
    // component dies.
    created.hookId_ =
        scene.AddStageHook(Scene::Stage::Physics, [&created](float seconds) { created.Step(seconds); });
    Registry().push_back(&created);
    return created;
}

Physics2D* Physics2D::Find(const Scene& scene) {
    for (Physics2D* physics : Registry())
        if (physics->hookedScene_ == &scene) return physics;
    return nullptr;
}

void Physics2D::SetLayerCollision(std::string_view a, std::string_view b, bool collide) {
    // Both names are looked up before either is tested, so two unknown names give two log lines.
    const int first = NameToLayer(a);
    const int second = NameToLayer(b);
    if (first >= 0 && second >= 0) world_->SetLayerCollision(first, second, collide);
}

std::optional<RaycastHit2D> Physics2D::RayCast(Vector2 origin, Vector2 direction, float distance,
                                               std::uint32_t layerMask, bool hitTriggers) const {
    const float length = direction.Length();
    if (!std::isfinite(length) || length == 0 || !std::isfinite(distance) || distance <= 0)
        return std::nullopt;
    // Dividing by the length saves normalising first: direction (3, 4) and distance 10 end the ray
    // at origin + (6, 8). A hit at fraction 0.5 is then 5 units away.
    const std::optional<RayHit> hit =
        world_->RayCast(origin, origin + direction * (distance / length), layerMask, hitTriggers);
    if (!hit) return std::nullopt;
    return RaycastHit2D{hit->point, hit->normal, hit->fraction * distance,
                        static_cast<Collider2D*>(hit->collider->UserData())};
}

void Physics2D::Step(float seconds) {
    if (!isActiveAndEnabled()) return;
    SyncBeforeStep();
    // Handing `WriteBack` to the world lets it run between the solve and the contact callbacks, so
    // those read the objects' new positions.
    world_->Step(seconds, [this] { WriteBack(); });
}

void Physics2D::SyncBeforeStep() {
    // Bodies go first: a collider that catches up with a new scale computes its offset from its
    // body's pose, which must already include a teleport.
    for (Rigidbody2D* body : rigidbodies_) body->SyncBeforeStep();
    for (Collider2D* collider : colliders_) collider->SyncBeforeStep();
}

void Physics2D::WriteBack() {
    for (Rigidbody2D* body : rigidbodies_) body->WriteBack();
}

void Physics2D::OnDestroy() {
    Shutdown();
}

void Physics2D::Unregister(Rigidbody2D& body) {
    std::erase(rigidbodies_, &body);
}

void Physics2D::Unregister(Collider2D& collider) {
    std::erase(colliders_, &collider);
}

void Physics2D::Shutdown() {
    if (hookedScene_ != nullptr) {
        hookedScene_->RemoveStageHook(hookId_);
        std::erase(Registry(), this);
        hookedScene_ = nullptr;
    }
    // The lists are moved out so that calls made during the release cannot change what is being
    // looped over; the clears are there because a moved-from vector has no guaranteed content.
    const std::vector<Collider2D*> colliders = std::move(colliders_);
    const std::vector<Rigidbody2D*> rigidbodies = std::move(rigidbodies_);
    colliders_.clear();
    rigidbodies_.clear();
    // Colliders go before bodies, as each one detaches from its rigidbody. True means the world's
    // objects are only forgotten, since the world frees them itself.
    for (Collider2D* collider : colliders) collider->Release(true);
    for (Rigidbody2D* body : rigidbodies) body->ReleaseBody(true);
}

}  // namespace engine
