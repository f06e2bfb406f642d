#pragma once

// What a fighter's health offers to whoever hurts it: one operation per hit zone and the death
// step. Hit resolution and arena hazards talk to fighters only through this.

namespace game {

class IHealth {
  public:
    virtual ~IHealth() = default;

    /// Does nothing; kept so every fighter answers the same set of calls.
    virtual void TakenDamage() = 0;
    /// Applies `damage` (health points, clamped at 0 from below) struck on the named zone.
    virtual void TakenDamageBody(float damage) = 0;
    virtual void TakenDamageHead(float damage) = 0;
    virtual void TakenDamageHand(float damage) = 0;
    virtual void TakenDamageLeg(float damage) = 0;
    /// The death step: sound, fall-over animation and slow motion.
    virtual void Dead() = 0;
};

}  // namespace game
