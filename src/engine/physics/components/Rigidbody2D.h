#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Body;
class Collider2D;
class Physics2D;

/// How a `Rigidbody2D` moves.
enum class RigidbodyType2D {
    /// Simulated: gravity (times `gravityScale`), velocity and collisions move it.
    Dynamic,
    /// Moved by game code through velocity or position: dynamic with gravity 0 and fixed rotation,
    /// so its contacts with other game-moved bodies are reported (solid contacts still push it).
    MovedByGame,
    /// Moves by its velocity only; Box2D reports no contact with static or kinematic bodies.
    Kinematic,
    /// Never moves by itself; placed by its object.
    Static,
};

/// Gives its scene object a physics body carrying the collider components of the object and
/// of its children (the nearest `Rigidbody2D` up the tree wins). The body is made when the
/// component first wakes, is switched off while the component is disabled or its object
/// inactive, and destroyed with the component.
///
/// Poses: after each step the body's position (and rotation unless frozen) is written to the
/// object. Game code may place the object itself: before each step the object's local position
/// and rotation are compared with what the last write left, and a changed object teleports the
/// body there (velocity kept). A body under a moving parent is simulated in world space: moving
/// the parent does not carry the body.
class Rigidbody2D : public ComponentOf<Rigidbody2D> {
  public:
    explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::Dynamic) : bodyType_(type) {}
    /// Settings only: the copy makes its own body when it wakes.
    Rigidbody2D(const Rigidbody2D& other);
    Rigidbody2D& operator=(const Rigidbody2D&) = delete;

    RigidbodyType2D bodyType() const { return bodyType_; }
    /// Only before the body is made (refused with a log line afterwards).
    void SetBodyType(RigidbodyType2D type);

    /// World units per second. Before the body exists, kept and given to it when made.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Multiplies the world's gravity on a Dynamic body (MovedByGame bodies ignore it).
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// Keeps the body from turning (fighters stand upright).
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    /// The body's world position (world units); the object's before the body exists.
    Vector2 position() const;
    /// Teleports the body and its object to a world position.
    void SetPosition(Vector2 position);

    /// The adapter body (null before it is made); owned by the world.
    Body* body() const { return body_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Physics2D;
    friend class Collider2D;

    /// Makes the body if it does not exist yet (a collider may ask before this component wakes).
    Body* EnsureBody();
    /// Drops the body: destroys it in the world, or only forgets it when the world is gone.
    void ReleaseBody(bool worldGone);
    /// The object's pose differs from what the last write left: teleport the body.
    void SyncBeforeStep();
    void WriteBack();
    void RememberPose();
    void Attach(Collider2D& collider) { attached_.push_back(&collider); }
    void Detach(Collider2D& collider);

    RigidbodyType2D bodyType_;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    Vector2 velocity_;

    Physics2D* physics_ = nullptr;
    Body* body_ = nullptr;
    std::vector<Collider2D*> attached_;
    Vector2 writtenLocalPosition_;
    float writtenLocalRotation_ = 0;
};

}  // namespace engine
