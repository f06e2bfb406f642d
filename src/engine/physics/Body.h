#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsDefs.h"

class b2Body;

namespace engine {

class PhysicsWorld;
class PhysicsLayers;
class ContactListener;

/// A rigid body of the physics world carrying colliders: its pose, velocity and gravity scale,
/// an enabled flag, a tag and an owner's pointer and id. Created by `PhysicsWorld::CreateBody`,
/// owned by the world. Setters refuse non-finite values with a log line.
class Body {
  public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    /// Adds a collider (owned by this body). Null, with a log line, when the definition has a
    /// non-positive or non-finite size, an unregistered layer, or the body is destroyed.
    Collider* CreateCollider(const ColliderDef& def);
    /// Ends the collider's contacts at once (partners get exits after the next step; it gets no
    /// more callbacks) and frees it after the next step's delivery. Safe in a callback. The
    /// colliders of a destroyed body go with it.
    void DestroyCollider(Collider* collider);
    /// Colliders not yet freed, destroyed ones included, in creation order.
    const std::vector<std::unique_ptr<Collider>>& Colliders() const { return colliders_; }

    /// Unique in its world, in creation order.
    std::uint32_t Id() const { return id_; }
    PhysicsWorld& World() const { return world_; }
    BodyType Type() const { return type_; }
    /// True once `PhysicsWorld::DestroyBody` was called; the object stays readable until the end of
    /// the next step, and its setters do nothing.
    bool IsDestroyed() const { return destroyed_; }

    /// World units.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    /// Radians, counter-clockwise.
    float Angle() const;
    void SetAngle(float angle);
    /// Places the body at once (a teleport: no contacts are swept on the way).
    void SetTransform(Vector2 position, float angle);
    /// World units per second; a static body has none.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float GravityScale() const;
    void SetGravityScale(float scale);
    bool IsFixedRotation() const;
    void SetFixedRotation(bool fixed);
    /// A disabled body takes no part in the simulation, ray casts or contacts; disabling ends its
    /// contacts (exits are delivered after the next step).
    bool IsEnabled() const;
    void SetEnabled(bool enabled);

    /// Called at the start of every step while enabled; see `BodyDef::follow`. Empty to stop following.
    void SetFollow(std::function<Pose()> source) { follow_ = std::move(source); }

    /// See `BodyDef::group`.
    int Group() const { return group_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    void* UserData() const { return userData_; }
    void SetUserData(void* data) { userData_ = data; }
    std::int64_t UserId() const { return userId_; }
    void SetUserId(std::int64_t id) { userId_ = id; }

    /// Receives the contacts of all of this body's colliders, after each collider's own listener
    /// (not owned; null for none).
    void SetListener(ContactListener* listener) { listener_ = listener; }
    ContactListener* Listener() const { return listener_; }

  private:
    friend class PhysicsWorld;
    friend class Collider;
    Body(PhysicsWorld& world, std::uint32_t id, const BodyDef& def, b2Body* body);

    /// Logs and returns false when the body is destroyed or `values` holds a non-finite number.
    bool Accepts(const char* operation, std::initializer_list<float> values) const;
    /// Why a collider definition is refused, or null when it is sound.
    static const char* DefFault(const ColliderDef& def, const PhysicsLayers& layers);
    /// Applies the follow source's pose, if any, then its following colliders' poses.
    void Follow();
    /// Puts `collider` on the list of following colliders, or takes it off.
    void ListFollower(Collider& collider, bool following);
    /// Frees the destroyed colliders whose delivery has passed, counting them off `pendingFrees`.
    void FreeDestroyedColliders(std::uint64_t deliveries, std::size_t& pendingFrees);
    /// Gives a dynamic body without mass (no colliders, or only triggers) a unit mass: Box2D 2.4
    /// scales gravity by mass, so such a body would float.
    void KeepPositiveMass();
    /// Ends its colliders' trigger contacts at once, as Box2D ends a disabled body's own contacts.
    void EndTriggerContacts();
    /// Makes the next step look for new pairs (Box2D does so only after bodies moved or fixtures changed).
    void RequestPairSearch();
    /// The angle of the body's transform as Box2D gives it back (radians), worked out once per rotation:
    /// every follower collider needs it every step.
    float TransformAngle() const;

    PhysicsWorld& world_;
    std::uint32_t id_;
    BodyType type_;
    int group_;
    std::string tag_;
    void* userData_;
    std::int64_t userId_;
    std::function<Pose()> follow_;
    ContactListener* listener_ = nullptr;
    std::vector<std::unique_ptr<Collider>> colliders_;
    /// The colliders with a follow source, in creation order: most have none (a fighter's zones are
    /// placed by its own pass), and every step visits these only.
    std::vector<Collider*> followers_;
    b2Body* body_;
    // The rotation (sine, cosine) TransformAngle last worked on, and its angle.
    mutable float seenSin_ = 0, seenCos_ = 1, seenAngle_ = 0;
    bool destroyed_ = false;
    /// Index of the contact delivery after which a destroyed body is freed.
    std::uint64_t freeAfterDelivery_ = 0;
};

}  // namespace engine
