#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <box2d/b2_collision.h>

#include "engine/core/Vector2.h"
#include "engine/physics/PhysicsDefs.h"

class b2Fixture;
class b2Shape;

namespace engine {

class Body;
class ContactListener;

/// A box or circle shape fixed to a body: a solid collider or a trigger, on one named layer,
/// with a tag and an owner's pointer and id. Created by `Body::CreateCollider`, owned by its body.
/// A solid collider is a Box2D fixture; a trigger keeps its shape here and the world finds its
/// overlaps itself (Box2D would refresh the bounds of every moving trigger twice a step).
class Collider {
  public:
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;
    ~Collider();

    /// Unique in its world, in creation order; contacts are delivered in the order of these ids.
    std::uint32_t Id() const { return id_; }
    Body& GetBody() const { return body_; }
    ShapeType Shape() const { return shape_; }
    bool IsTrigger() const { return isTrigger_; }
    /// True once it or its body was destroyed; the collider then gets no callbacks.
    bool IsDestroyed() const;

    /// A disabled collider touches nothing and is missed by ray casts; its contacts end during the
    /// next step (partners get exits after it) and begin again during the step after re-enabling.
    /// May be called from a contact callback.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    void* UserData() const { return userData_; }
    void SetUserData(void* data) { userData_ = data; }
    std::int64_t UserId() const { return userId_; }
    void SetUserId(std::int64_t id) { userId_ = id; }
    float Friction() const;

    int Layer() const { return layer_; }
    /// Moves the collider to a registered layer (refused with a log line otherwise). Contacts the
    /// new layer forbids end, and contacts it allows begin, during the next step. May be called
    /// from a contact callback.
    void SetLayer(int layer);
    /// Makes the next step re-check this collider's contacts against the layer matrix.
    void Refilter();

    /// Receives this collider's contacts (not owned; null for none). Called before the body's listener.
    void SetListener(ContactListener* listener) { listener_ = listener; }
    ContactListener* Listener() const { return listener_; }

    /// World position of the shape's centre (world units).
    Vector2 WorldCenter() const;

    /// Called at the start of every step; see `ColliderDef::follow`. Empty to stop following.
    void SetFollow(std::function<Pose()> source);
    /// Places the shape of a collider without a follow source: its centre at `offset` (world units)
    /// and its x axis along the unit vector `axis`, in the body's frame. For a component that
    /// places shapes itself; a shape already there is left alone.
    void Place(Vector2 offset, Vector2 axis);
    /// The shape's centre in the body's frame (world units).
    Vector2 Offset() const { return offset_; }
    /// The unit x axis of a box in the body's frame.
    Vector2 Axis() const { return {placedTurn_.c, placedTurn_.s}; }

    /// Changes the shape in place, keeping its contacts: box `size` or circle `radius` and the
    /// centre `offset` in the body's frame (world units; a follower's offset is replaced at the next
    /// step). The body's mass is recomputed. Refused with a log line for values `ColliderDef`
    /// refuses. Not during a step.
    void Reshape(Vector2 size, float radius, Vector2 offset);

  private:
    friend class Body;
    friend class PhysicsWorld;
    /// A solid collider on `fixture`, or a trigger (null fixture) with `ownShape`.
    Collider(Body& body, std::uint32_t id, const ColliderDef& def, b2Fixture* fixture,
             std::unique_ptr<b2Shape> ownShape);
    /// Applies the follow source's pose, if any; true when the shape was moved.
    bool Follow();
    /// The shape in its body's frame: the fixture's, or the trigger's own.
    b2Shape& Shape2D() const;
    /// Places the shape at `offset` and `angle` (radians) in the body's frame.
    void PlaceShape(Vector2 offset, float angle);
    /// Places the shape at `offset`, a box turned by `turn`, in the body's frame.
    void PlaceTurned(Vector2 offset, const b2Rot& turn);
    /// The shape with its edge normals up to date, for a ray cast (a trigger box turns them only
    /// when a ray needs them).
    const b2Shape& RayShape() const;
    /// The shape's bounds in its body's frame, worked out again only after the shape moved in it.
    const b2AABB& BodyFrameBounds();
    /// Logs and returns false once the collider is destroyed (its shape is gone).
    bool Alive(const char* operation) const;

    Body& body_;
    std::uint32_t id_;
    ShapeType shape_;
    bool isTrigger_;
    Vector2 size_;
    float radius_;
    Vector2 offset_;
    float angle_ = 0;  // radians of the last follow or reshape; not a number after a `Place`
    int layer_;
    std::string tag_;
    void* userData_;
    std::int64_t userId_;
    ContactListener* listener_ = nullptr;
    float friction_;
    std::function<Pose()> follow_;
    b2Fixture* fixture_;                 // a solid collider's; null for a trigger and once destroyed
    std::unique_ptr<b2Shape> ownShape_;  // a trigger's
    b2AABB bodyFrameBounds_{};
    bool boundsStale_ = true;
    b2Rot placedTurn_{0};                // of a box: its corners' and normals' rotation
    mutable bool normalsStale_ = false;  // a trigger box's normals lag its corners
    bool enabled_ = true;
    bool destroyed_ = false;
    /// Index of the contact delivery after which a destroyed collider is freed.
    std::uint64_t freeAfterDelivery_ = 0;
};

}  // namespace engine
