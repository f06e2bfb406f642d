#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_shape.h>
#include <box2d/b2_timer.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/ShapeOverlap.h"

namespace engine {

namespace {

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// A fight's solid contacts are few and frictionless (a fighter box on the floor, against a wall or
// the other fighter): four velocity iterations settle them as well as eight did.
constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 3;

/// `value` itself, or `fallback` with a log line naming the body and field when it is not finite.
float Checked(float value, float fallback, const BodyDef& def, const char* field) {
    if (std::isfinite(value)) return value;
    Log::Error("PhysicsWorld.CreateBody: body \"" + def.tag + "\" field " + field + " is not finite, " +
               std::to_string(fallback) + " used");
    return fallback;
}

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    return b2_staticBody;
}

/// The shape's bounds at `frame`, as its own `ComputeAABB` gives them, without the virtual call.
b2AABB BoundsOf(const b2Shape& shape, const b2Transform& frame) {
    b2AABB bounds;
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        b2Vec2 lower = b2Mul(frame, polygon.m_vertices[0]);
        b2Vec2 upper = lower;
        for (int i = 1; i < polygon.m_count; ++i) {
            const b2Vec2 v = b2Mul(frame, polygon.m_vertices[i]);
            lower = b2Min(lower, v);
            upper = b2Max(upper, v);
        }
        const b2Vec2 r(polygon.m_radius, polygon.m_radius);
        bounds.lowerBound = lower - r;
        bounds.upperBound = upper + r;
    } else {
        shape.ComputeAABB(&bounds, frame, 0);
    }
    return bounds;
}

}  // namespace

/// Box2D's side: records contact begin/end pairs during the step and applies the layer matrix.
class PhysicsWorld::Bridge : public b2ContactListener, public b2ContactFilter {
  public:
    Bridge(ContactTracker& tracker, const PhysicsWorld& world) : tracker_(tracker), world_(world) {}

    void BeginContact(b2Contact* contact) override {
        tracker_.Begin(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    }
    void EndContact(b2Contact* contact) override {
        tracker_.End(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return world_.MayTouch(*ColliderOf(a), *ColliderOf(b));
    }

  private:
    ContactTracker& tracker_;
    const PhysicsWorld& world_;
};

struct PhysicsWorld::PlacedShape {
    Collider* collider;
    std::uint32_t layerBit;
    std::uint32_t touchesMask;  // the layers its layer touches
    bool trigger;
    std::uint64_t boundedIn = 0;  // the search its bounds were worked out for
    b2AABB bounds{};
};

struct PhysicsWorld::BodyShapes {
    Body* body;
    std::size_t begin, end;  // its run in placed_
    std::uint32_t triggerLayers, triggerTouches, solidLayers;
};

struct PhysicsWorld::BodyPair {
    Body* first;
    Body* second;
    // Runs in pairShapes_: first's shapes that may touch a layer of second, then second's.
    std::size_t begin, middle, end;
};

bool PhysicsWorld::MayTouch(const Collider& a, const Collider& b) const {
    if (!a.IsEnabled() || !b.IsEnabled()) return false;
    const Body& first = a.GetBody();
    const Body& second = b.GetBody();
    return &first != &second && BodiesMayTouch(first, second) && layers_.Collides(a.Layer(), b.Layer());
}

bool PhysicsWorld::BodiesMayTouch(const Body& a, const Body& b) {
    if (a.Type() != BodyType::Dynamic && b.Type() != BodyType::Dynamic) return false;
    return a.Group() == 0 || a.Group() != b.Group();
}

void PhysicsWorld::ListTriggerPairs() {
    placed_.clear();
    bodyShapes_.clear();
    for (const auto& body : bodies_) {
        if (body->destroyed_ || !body->body_->IsEnabled()) continue;
        BodyShapes shapes{body.get(), placed_.size(), placed_.size(), 0, 0, 0};
        for (const auto& collider : body->Colliders()) {
            if (collider->destroyed_ || !collider->IsEnabled()) continue;
            const PlacedShape placed{collider.get(), layers_.Bit(collider->Layer()),
                                     layers_.Mask(collider->Layer()), collider->IsTrigger()};
            (placed.trigger ? shapes.triggerLayers : shapes.solidLayers) |= placed.layerBit;
            if (placed.trigger) shapes.triggerTouches |= placed.touchesMask;
            placed_.push_back(placed);
        }
        shapes.end = placed_.size();
        if (shapes.end > shapes.begin) bodyShapes_.push_back(shapes);
    }
    // The shapes of `own` that may touch a layer of `other`, onto pairShapes_.
    const auto candidates = [this](const BodyShapes& own, const BodyShapes& other) {
        for (std::size_t k = own.begin; k < own.end; ++k) {
            const PlacedShape& shape = placed_[k];
            const std::uint32_t partners =
                shape.trigger ? other.triggerLayers | other.solidLayers : other.triggerLayers;
            if ((shape.touchesMask & partners) != 0) pairShapes_.push_back(static_cast<std::uint32_t>(k));
        }
    };
    bodyPairs_.clear();
    pairShapes_.clear();
    for (std::size_t i = 0; i < bodyShapes_.size(); ++i) {
        const BodyShapes& first = bodyShapes_[i];
        for (std::size_t j = i + 1; j < bodyShapes_.size(); ++j) {
            const BodyShapes& second = bodyShapes_[j];
            // Some trigger of either must touch some layer of the other.
            const bool layersMeet =
                (first.triggerTouches & (second.triggerLayers | second.solidLayers)) != 0 ||
                (second.triggerTouches & (first.triggerLayers | first.solidLayers)) != 0;
            if (!layersMeet || !BodiesMayTouch(*first.body, *second.body)) continue;
            BodyPair pair{first.body, second.body, pairShapes_.size(), 0, 0};
            candidates(first, second);
            pair.middle = pairShapes_.size();
            candidates(second, first);
            pair.end = pairShapes_.size();
            if (pair.begin < pair.middle && pair.middle < pair.end)
                bodyPairs_.push_back(pair);
            else
                pairShapes_.resize(pair.begin);
        }
    }
    shapesChanged_ = false;
}

void PhysicsWorld::FindTriggerContacts() {
    // The shapes that may meet by layer and body change only with layers, switches and new or
    // destroyed colliders; in most steps only the bounds of those few are worked out (a hit zone
    // meets only strikes, so most zones are on no list most of the time).
    if (shapesChanged_) ListTriggerPairs();
    ++searches_;
    touching_.clear();
    for (const BodyPair& pair : bodyPairs_) {
        const b2AABB firstBounds = BoundsOfRun(*pair.first, pair.begin, pair.middle);
        const b2AABB secondBounds = BoundsOfRun(*pair.second, pair.middle, pair.end);
        if (!b2TestOverlap(firstBounds, secondBounds)) continue;
        const b2Transform& frameA = pair.first->body_->GetTransform();
        const b2Transform& frameB = pair.second->body_->GetTransform();
        for (std::size_t a = pair.begin; a < pair.middle; ++a) {
            const PlacedShape& pa = placed_[pairShapes_[a]];
            for (std::size_t b = pair.middle; b < pair.end; ++b) {
                const PlacedShape& pb = placed_[pairShapes_[b]];
                if ((!pa.trigger && !pb.trigger) || (pa.touchesMask & pb.layerBit) == 0 ||
                    !b2TestOverlap(pa.bounds, pb.bounds))
                    continue;
                if (ShapesOverlap(pa.collider->Shape2D(), frameA, pb.collider->Shape2D(), frameB))
                    touching_.emplace_back(pa.collider, pb.collider);
            }
        }
    }
    tracker_.SetTouchingTriggers(touching_);
}

b2AABB PhysicsWorld::BoundsOfRun(const Body& body, std::size_t begin, std::size_t end) {
    const b2Transform& frame = body.body_->GetTransform();
    // A body that does not turn (every fighter) only carries its shapes' bounds along.
    const bool unturned = frame.q.s == 0 && frame.q.c == 1;
    b2AABB bounds;
    for (std::size_t k = begin; k < end; ++k) {
        PlacedShape& shape = placed_[pairShapes_[k]];
        if (shape.boundedIn != searches_) {
            // Bounds grow a little so that shapes Box2D counts as touching (closer than its
            // tolerance) are never cut by the bounds test.
            constexpr float kMargin = 1e-3f;
            b2AABB& box = shape.bounds;
            if (unturned) {
                box = shape.collider->BodyFrameBounds();
                box.lowerBound += frame.p;
                box.upperBound += frame.p;
            } else {
                box = BoundsOf(shape.collider->Shape2D(), frame);
            }
            box.lowerBound -= b2Vec2(kMargin, kMargin);
            box.upperBound += b2Vec2(kMargin, kMargin);
            shape.boundedIn = searches_;
        }
        if (k == begin)
            bounds = shape.bounds;
        else
            bounds.Combine(shape.bounds);
    }
    return bounds;
}

std::optional<RayHit> PhysicsWorld::RayCastTriggers(Vector2 from, Vector2 to, std::uint32_t layerMask) const {
    std::optional<RayHit> closest;
    b2RayCastInput input;
    input.p1 = box2d::ToB2(from);
    input.p2 = box2d::ToB2(to);
    input.maxFraction = 1;
    for (const auto& body : bodies_) {
        if (body->destroyed_ || !body->body_->IsEnabled()) continue;
        for (const auto& collider : body->Colliders()) {
            if (!collider->IsTrigger() || collider->destroyed_ || !collider->IsEnabled() ||
                (layers_.Bit(collider->Layer()) & layerMask) == 0)
                continue;
            b2RayCastOutput output;
            if (!collider->RayShape().RayCast(&output, input, body->body_->GetTransform(), 0)) continue;
            const float f = output.fraction;
            if (closest && (f > closest->fraction ||
                            (f == closest->fraction && collider->Id() > closest->collider->Id())))
                continue;
            closest = RayHit{box2d::FromB2((1.0f - f) * input.p1 + f * input.p2),
                             box2d::FromB2(output.normal), f, collider.get()};
        }
    }
    return closest;
}

PhysicsWorld::PhysicsWorld(Vector2 gravity)
    : bridge_(std::make_unique<Bridge>(tracker_, *this)), world_(std::make_unique<b2World>(b2Vec2_zero)) {
    SetGravity(gravity);
    // Followers and game-moved bodies are placed by transform, which does not wake a sleeping
    // body; with a handful of bodies, never sleeping costs little and keeps contacts exact.
    world_->SetAllowSleeping(false);
    // Nothing moves far enough in a step to pass through anything solid (a fighter at most about
    // 0.3 units against floors and walls 1 unit thick), so the time-of-impact pass, about a
    // tenth of a fight's physics, is not needed.
    world_->SetContinuousPhysics(false);
    world_->SetContactListener(bridge_.get());
    world_->SetContactFilter(bridge_.get());
}

PhysicsWorld::~PhysicsWorld() {
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
}

Vector2 PhysicsWorld::Gravity() const {
    return box2d::FromB2(world_->GetGravity());
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        Log::Error("PhysicsWorld.SetGravity: non-finite gravity refused");
        return;
    }
    world_->SetGravity(box2d::ToB2(gravity));
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!layers_.SetCollision(a, b, collide)) return;
    for (const auto& body : bodies_)
        for (const auto& collider : body->Colliders())
            if (collider->Layer() == a || collider->Layer() == b) collider->Refilter();
}

Body* PhysicsWorld::CreateBody(const BodyDef& def) {
    b2BodyDef bodyDef;
    bodyDef.type = ToB2(def.type);
    bodyDef.position.Set(Checked(def.position.x, 0, def, "position.x"),
                         Checked(def.position.y, 0, def, "position.y"));
    bodyDef.angle = Checked(def.angle, 0, def, "angle");
    bodyDef.linearVelocity.Set(Checked(def.velocity.x, 0, def, "velocity.x"),
                               Checked(def.velocity.y, 0, def, "velocity.y"));
    bodyDef.gravityScale = Checked(def.gravityScale, 1, def, "gravityScale");
    bodyDef.fixedRotation = def.fixedRotation;
    bodyDef.enabled = def.enabled;
    b2Body* body = world_->CreateBody(&bodyDef);
    bodies_.push_back(std::unique_ptr<Body>(new Body(*this, nextBodyId_++, def, body)));
    bodies_.back()->KeepPositiveMass();
    return bodies_.back().get();
}

void PhysicsWorld::DestroyBody(Body* body) {
    if (body == nullptr || body->destroyed_) return;
    if (&body->world_ != this) {
        Log::Error("PhysicsWorld.DestroyBody: body " + std::to_string(body->id_) +
                   " belongs to another world");
        return;
    }
    body->body_->SetEnabled(false);
    body->EndTriggerContacts();
    shapesChanged_ = true;
    body->destroyed_ = true;
    body->freeAfterDelivery_ = deliveries_ + (delivering_ ? 1 : 0);
    ++pendingFrees_;
}

void PhysicsWorld::Step(float dt, const std::function<void()>& beforeContacts) {
    if (inStep_) {
        Log::Error("PhysicsWorld.Step: called during a step or a contact callback, refused");
        return;
    }
    if (!std::isfinite(dt) || dt <= 0) {
        Log::Error("PhysicsWorld.Step: step of " + std::to_string(dt) +
                   " s refused, not a positive finite time");
        return;
    }
    inStep_ = true;
    // By index: a follow source may create bodies.
    for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->Follow();
    FindTriggerContacts();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    if (beforeContacts) beforeContacts();
    DeliverContacts();
    inStep_ = false;
}

void PhysicsWorld::DeliverContacts() {
    delivering_ = true;
    for (const ContactTracker::Event& event : tracker_.Collect()) {
        // Asked for each contact: a callback may add a listener that acts on more.
        if (heard_ && !heard_(event.trigger, event.phase)) continue;
        // A pair whose collider was destroyed by an earlier callback only reports its exit.
        if (event.phase != ContactTracker::Phase::Exit && (event.a->IsDestroyed() || event.b->IsDestroyed()))
            continue;
        Notify(*event.a, *event.b, event);
        Notify(*event.b, *event.a, event);
    }
    delivering_ = false;
    FreeDestroyed();
    ++deliveries_;
}

void PhysicsWorld::Notify(Collider& self, Collider& other, const ContactTracker::Event& event) {
    using Handler = void (ContactListener::*)(Collider&, Collider&);
    // [trigger][phase], phases in ContactTracker::Phase order.
    static constexpr Handler kHandlers[2][3] = {
        {&ContactListener::OnCollisionExit, &ContactListener::OnCollisionEnter,
         &ContactListener::OnCollisionStay},
        {&ContactListener::OnTriggerExit, &ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay},
    };
    Handler handler = kHandlers[event.trigger ? 1 : 0][static_cast<int>(event.phase)];
    ContactListener* own = self.Listener();
    if (own != nullptr && !self.IsDestroyed()) (own->*handler)(self, other);
    ContactListener* body = self.GetBody().Listener();
    if (body != nullptr && body != own && !self.IsDestroyed()) (body->*handler)(self, other);
}

void PhysicsWorld::FreeDestroyed() {
    if (pendingFrees_ == 0) return;
    for (const auto& body : bodies_) {
        // A body being freed takes its destroyed colliders with it, whatever their own delivery.
        const bool bodyGoes = body->destroyed_ && body->freeAfterDelivery_ <= deliveries_;
        body->FreeDestroyedColliders(bodyGoes ? std::numeric_limits<std::uint64_t>::max() : deliveries_,
                                     pendingFrees_);
    }
    std::erase_if(bodies_, [this](const std::unique_ptr<Body>& body) {
        if (!body->destroyed_ || body->freeAfterDelivery_ > deliveries_) return false;
        world_->DestroyBody(body->body_);
        --pendingFrees_;
        return true;
    });
}

std::optional<RayHit> PhysicsWorld::RayCast(Vector2 from, Vector2 to, std::uint32_t layerMask,
                                            bool hitTriggers) const {
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y)) {
        Log::Error("PhysicsWorld.RayCast: non-finite ray refused");
        return std::nullopt;
    }
    if (from == to) return std::nullopt;

    struct Closest : b2RayCastCallback {
        const PhysicsLayers* layers;
        std::uint32_t mask;
        std::optional<RayHit> hit;

        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider* collider = ColliderOf(fixture);
            if (!collider->IsEnabled() || (layers->Bit(collider->Layer()) & mask) == 0) return -1;
            // Equal fractions go to the lower id, so the answer does not depend on tree order.
            if (!hit || fraction < hit->fraction ||
                (fraction == hit->fraction && collider->Id() < hit->collider->Id()))
                hit = RayHit{box2d::FromB2(point), box2d::FromB2(normal), fraction, collider};
            return fraction;
        }
    } closest;
    closest.layers = &layers_;
    closest.mask = layerMask;
    world_->RayCast(&closest, box2d::ToB2(from), box2d::ToB2(to));
    if (!hitTriggers) return closest.hit;
    std::optional<RayHit> trigger = RayCastTriggers(from, to, layerMask);
    // Equal fractions go to the lower id, so the answer does not depend on which was found first.
    if (trigger && (!closest.hit || trigger->fraction < closest.hit->fraction ||
                    (trigger->fraction == closest.hit->fraction &&
                     trigger->collider->Id() < closest.hit->collider->Id())))
        return trigger;
    return closest.hit;
}

}  // namespace engine

// Box2D times every step of its own for a profile nothing here reads, and its clock reads cost
// about a tenth of a fight's physics. The library calls its timer through the dynamic linker, so
// these definitions take the place of its own: the profile stays at zero, nothing else changes.
b2Timer::b2Timer() {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0;
}
