#pragma once

// One strike collider of a fighter (left or right weapon, hand or leg). While its window is open
// (`isCanAttack`, on layer "Attacker") its first touch of the opponent's hit zone or weapon is
// resolved into damage, effects, the combo count and the target's reaction.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Contact.h"

namespace game {

class Entity;

/// The four hit zones, in the order strikes look them up.
enum class HitZone : std::uint8_t { Head, Body, Hand, Leg };

/// Damage of one unblocked strike of `attacker` on `zone` of a target that reduces damage there by
/// the fraction `reduction`: the fighter's damage times the move's `rateDamage`, the zone's
/// multiplier and bonus and both weapon bonuses, times `critical` (1 for a plain strike).
float ZoneDamage(const Entity& attacker, HitZone zone, float rateDamage, float reduction, float critical = 1);

class Attack : public engine::ComponentOf<Attack> {
  public:
    Entity* character = nullptr;  ///< the fighter owning the collider, found among the parents at Start
    bool isCanAttack = false;     ///< window open; set and cleared by the animation driver
    /// Where slash effects appear: when not set, the driver's hit point on this collider's side.
    engine::GameObject* hitPoint = nullptr;

    Attack() = default;
    /// A template copy finds its owner and hit point again.
    Attack(const Attack& other) : ComponentOf(other) {}

    void Start() override;
    /// Disable hook: stops this collider's slow motion (restoring the time scale) and closes the
    /// owner's open window.
    void OnDisable() override;

    /// Contact handler: a touch of another fighter's collider while the window is open.
    void OnTriggerEnter2D(const engine::Contact2D& contact) override;
    /// Resolves a strike on `contact.other`, a collider of fighter `e`.
    void OnCollider2D(const engine::Contact2D& contact, Entity& e);
    /// The target's reaction: a stagger, or a knock-down on the third combo strike or in the air.
    void SetState(Entity& e);
    /// One of the owner's two leg colliders.
    bool IsLeg() const;
    /// Closes the owner's open window (hand or kick), if any.
    void SetNoAttack();
    /// Starts the slow-motion routine on this collider.
    void SlowMotion(float speed);
};

}  // namespace game
