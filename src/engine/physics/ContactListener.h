#pragma once

namespace engine {

class Collider;

/// Receives the contacts of a collider (or of every collider of a body). The world calls these
/// after a step, on the caller's thread; `self` is the listener's collider, `other` the one it
/// touches. A listener may disable or destroy bodies, change layers and create bodies here, but
/// must not call `PhysicsWorld::Step`. Pairs where either collider is a trigger are trigger
/// contacts; the others are collisions.
class ContactListener {
  public:
    virtual ~ContactListener() = default;

    virtual void OnTriggerEnter(Collider& /*self*/, Collider& /*other*/) {}
    /// Once per step for a pair still overlapping after its enter step.
    virtual void OnTriggerStay(Collider& /*self*/, Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*self*/, Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*self*/, Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*self*/, Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*self*/, Collider& /*other*/) {}
};

}  // namespace engine
