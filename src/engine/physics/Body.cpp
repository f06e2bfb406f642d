/*
 * Wraps one Box2D body and owns its colliders, checking values and logging refusals before
 * anything reaches Box2D. Solid colliders become fixtures, while triggers keep their own shape for
 * the world to test. Destroying a collider detaches it at once but only marks the object, which
 * FreeDestroyedColliders releases once the delivery count has reached its stamp. Follow pulls the
 * body and its following colliders to the poses they track.
 */
#include "engine/physics/Body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

bool Finite(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

// Returns null for a usable definition, else a phrase that fits after "it has". Finiteness is
// tested first because NaN would slip past the `<= 0` comparisons. Only the chosen shape's
// dimensions must be positive, but the other shape's must still be finite.
const char* Body::DefFault(const ColliderDef& def, const PhysicsLayers& layers) {
    if (!Finite({def.size.x, def.size.y, def.radius, def.offset.x, def.offset.y, def.friction, def.density}))
        return "a non-finite number";
    if (def.shape == ShapeType::Box && (def.size.x <= 0 || def.size.y <= 0)) return "a box size not above 0";
    if (def.shape == ShapeType::Circle && def.radius <= 0) return "a circle radius not above 0";
    if (def.friction < 0 || def.density < 0) return "a negative friction or density";
    if (!layers.IsValid(def.layer)) return "an unregistered layer";
    return nullptr;
}

Body::Body(PhysicsWorld& world, std::uint32_t id, const BodyDef& def, b2Body* body)
    : world_(world),
      id_(id),
      type_(def.type),
      group_(def.group),
      tag_(def.tag),
      userData_(def.userData),
      userId_(def.userId),
      follow_(def.follow),
      body_(body) {
    // Box2D now holds this object's address, so the Body must not move while the b2Body is in use.
    body_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    const b2Rot& q = body_->GetTransform().q;
    // Starts TransformAngle's memory with the current rotation, so its first call has a matching
    // angle.
    seenSin_ = q.s;
    seenCos_ = q.c;
    seenAngle_ = q.GetAngle();
}

Body::~Body() = default;

Collider* Body::CreateCollider(const ColliderDef& def) {
    if (!Accepts("CreateCollider", {})) return nullptr;
    if (const char* fault = DefFault(def, world_.Layers())) {
        Log::Error("Body.CreateCollider: collider \"" + def.tag + "\" refused, it has " + fault + " (body " +
                   std::to_string(id_) + " \"" + tag_ + "\")");
        return nullptr;
    }
    // A trigger's shape stays out of Box2D: the world tests its overlaps itself, and it weighs nothing.
    std::unique_ptr<b2Shape> shape;
    if (def.shape == ShapeType::Box) {
        auto box = std::make_unique<b2PolygonShape>();
        // Box2D takes half extents: a size of 2 by 1 is passed as 1 and 0.5.
        box->SetAsBox(def.size.x / 2, def.size.y / 2, box2d::ToB2(def.offset), 0);
        shape = std::move(box);
    } else {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_radius = def.radius;
        circle->m_p = box2d::ToB2(def.offset);
        shape = std::move(circle);
    }
    b2Fixture* fixture = nullptr;
    if (!def.isTrigger) {
        b2FixtureDef fixtureDef;
        fixtureDef.shape = shape.get();
        fixtureDef.friction = def.friction;
        fixtureDef.density = def.density;
        fixture = body_->CreateFixture(&fixtureDef);  // copies the shape
        shape.reset();
    }
    // A solid collider gets a fixture and a null shape, a trigger the reverse. Each is held by its
    // own pointer, so addresses given out stay valid when the vector grows.
    colliders_.push_back(std::unique_ptr<Collider>(
        new Collider(*this, world_.NextColliderId(), def, fixture, std::move(shape))));
    if (def.follow) followers_.push_back(colliders_.back().get());
    // Fixtures of zero density add no mass, so a dynamic body may still be massless here.
    KeepPositiveMass();
    return colliders_.back().get();
}

void Body::DestroyCollider(Collider* collider) {
    if (collider == nullptr || collider->destroyed_ || destroyed_)
        return;  // a destroyed body takes its colliders
    if (&collider->body_ != this) {
        Log::Error("Body.DestroyCollider: collider " + std::to_string(collider->id_) +
                   " belongs to another body");
        return;
    }
    // Box2D ends the fixture's contacts here, the world its trigger contacts; the tracker reports
    // the exits after the next step.
    if (collider->fixture_ != nullptr) body_->DestroyFixture(collider->fixture_);
    // Done while the collider is still intact, as the world is handed the object itself.
    world_.EndTriggerContacts(*collider);
    world_.ShapesChanged();
    // The follower list holds plain pointers, so the entry must go before the collider is freed.
    ListFollower(*collider, false);
    // Removing a fixture makes Box2D work out the mass again from those left, which may come to 0.
    KeepPositiveMass();
    collider->fixture_ = nullptr;
    collider->destroyed_ = true;
    // With `deliveries_` at 7, the stamp is 7 when idle and 8 during a delivery.
    // FreeDestroyedColliders called with 7 frees the first and keeps the second, so callbacks
    // under way can still use the object.
    collider->freeAfterDelivery_ = world_.deliveries_ + (world_.delivering_ ? 1 : 0);
    ++world_.pendingFrees_;
}

// Takes one off `pendingFrees` for each collider freed, matching the increment in DestroyCollider.
void Body::FreeDestroyedColliders(std::uint64_t deliveries, std::size_t& pendingFrees) {
    std::erase_if(colliders_, [&](const std::unique_ptr<Collider>& c) {
        if (!c->destroyed_ || c->freeAfterDelivery_ > deliveries) return false;
        --pendingFrees;
        return true;
    });
}

// Tells a caller whether to go on. A destroyed body is only a warning and is checked first; a
// non-finite value is an error. An empty list checks just for destruction.
bool Body::Accepts(const char* operation, std::initializer_list<float> values) const {
    if (destroyed_) {
        Log::Warning(std::string("Body.") + operation + ": body " + std::to_string(id_) + " \"" + tag_ +
                     "\" is destroyed, ignored");
        return false;
    }
    if (!Finite(values)) {
        Log::Error(std::string("Body.") + operation + ": non-finite value refused (body " +
                   std::to_string(id_) + " \"" + tag_ + "\")");
        return false;
    }
    return true;
}

Vector2 Body::Position() const {
    return box2d::FromB2(body_->GetPosition());
}

void Body::SetPosition(Vector2 position) {
    SetTransform(position, Angle());
}

// Box2D's running angle, which can exceed a full turn: after setting 7 it reads 7, while
// TransformAngle gives about 0.717.
float Body::Angle() const {
    return body_->GetAngle();
}

void Body::SetAngle(float angle) {
    SetTransform(Position(), angle);
}

void Body::SetTransform(Vector2 position, float angle) {
    if (!Accepts("SetTransform", {position.x, position.y, angle})) return;
    body_->SetTransform(box2d::ToB2(position), angle);
}

Vector2 Body::Velocity() const {
    return box2d::FromB2(body_->GetLinearVelocity());
}

void Body::SetVelocity(Vector2 velocity) {
    if (!Accepts("SetVelocity", {velocity.x, velocity.y})) return;
    if (type_ == BodyType::Static) {
        Log::Warning("Body.SetVelocity: body " + std::to_string(id_) + " \"" + tag_ +
                     "\" is static, ignored");
        return;
    }
    body_->SetLinearVelocity(box2d::ToB2(velocity));
}

float Body::GravityScale() const {
    return body_->GetGravityScale();
}

void Body::SetGravityScale(float scale) {
    if (Accepts("SetGravityScale", {scale})) body_->SetGravityScale(scale);
}

bool Body::IsFixedRotation() const {
    return body_->IsFixedRotation();
}

void Body::SetFixedRotation(bool fixed) {
    if (Accepts("SetFixedRotation", {})) body_->SetFixedRotation(fixed);
}

bool Body::IsEnabled() const {
    return body_->IsEnabled();
}

void Body::SetEnabled(bool enabled) {
    if (!Accepts("SetEnabled", {})) return;
    body_->SetEnabled(enabled);
    world_.ShapesChanged();
    // Box2D drops its own contacts on disabling but knows nothing of trigger shapes, so theirs are
    // ended here.
    if (!enabled) EndTriggerContacts();
}

void Body::EndTriggerContacts() {
    for (const auto& collider : colliders_) world_.EndTriggerContacts(*collider);
}

void Body::Follow() {
    if (destroyed_ || !body_->IsEnabled()) return;
    if (follow_) {
        Pose pose = follow_();
        // A non-finite pose is logged and the body stays where it was; its following colliders are
        // still updated below.
        if (Accepts("follow", {pose.position.x, pose.position.y, pose.angle})) {
            body_->SetTransform(box2d::ToB2(pose.position), pose.angle);
            // Leftover velocity would carry the body off the followed pose during the step.
            body_->SetLinearVelocity(b2Vec2_zero);
            body_->SetAngularVelocity(0);
        }
    }
    bool moved = false;
    // The call stands left of `||` so that it runs for every follower; the other way round, those
    // after the first that moved would be skipped.
    for (Collider* collider : followers_) moved = collider->Follow() || moved;
    if (moved) RequestPairSearch();  // refreshes the moved shapes' bounds before contacts are found
}

// Adds or removes the collider by binary search on its id; asking for the state it is already in
// changes nothing.
void Body::ListFollower(Collider& collider, bool following) {
    // Ids grow with creation, so the list stays in creation order.
    const auto at = std::lower_bound(followers_.begin(), followers_.end(), collider.Id(),
                                     [](const Collider* c, std::uint32_t id) { return c->Id() < id; });
    const bool listed = at != followers_.end() && *at == &collider;
    if (following && !listed)
        followers_.insert(at, &collider);
    else if (!following && listed)
        followers_.erase(at);
}

// Gives a massless dynamic body a mass of 1 at its present centre of mass. With zero inertia,
// torques and contacts cannot spin it.
void Body::KeepPositiveMass() {
    if (type_ != BodyType::Dynamic || body_->GetMass() > 0) return;
    b2MassData unit;
    unit.mass = 1;
    unit.center = body_->GetLocalCenter();
    unit.I = 0;
    body_->SetMassData(&unit);
}

// Works out the arc tangent only when the rotation has changed. With cosine -1, a sine of +0 gives
// pi and -0 gives -pi, though `==` would call the two equal.
float Body::TransformAngle() const {
    const b2Rot& q = body_->GetTransform().q;
    // Compared bit for bit, so a zero of either sign gives back its own angle.
    if (std::bit_cast<std::uint32_t>(q.s) != std::bit_cast<std::uint32_t>(seenSin_) ||
        std::bit_cast<std::uint32_t>(q.c) != std::bit_cast<std::uint32_t>(seenCos_)) {
        seenSin_ = q.s;
        seenCos_ = q.c;
        seenAngle_ = q.GetAngle();
    }
    return seenAngle_;
}

// Passes the running angle, not TransformAngle, so full turns are kept. Box2D forbids setting a
// transform inside a step, so call this between steps.
void Body::RequestPairSearch() {
    // Box2D looks for new pairs at the start of a step only when a transform was set or a fixture
    // added; setting the current transform raises that flag so refiltered pairs begin next step.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
}

}  // namespace engine
