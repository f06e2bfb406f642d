#pragma once

// A fighter's entity: combat stats, health, how health changes are applied and reported on the
// event bus (`OnUpdateHealth` with a pointer to the fighter's own `HealthInfor`), and the death
// step. `Player`, `Enemy` and `Boss` derive from it and set the stats up for a fight.

#include <memory>

#include "engine/scene/Component.h"
#include "game/combat/IHealth.h"
#include "game/core/DamageCharacterDamage.h"
#include "game/core/Enums.h"
#include "game/core/HealthInfor.h"

namespace game {

class AnimationDelegate;
class SkillState;

class Entity : public engine::Component, public IHealth {
  public:
    float damage = 0;      ///< damage of one strike before move, zone and critical multipliers
    float critRate = 0;    ///< critical-hit chance, fraction of 1
    float critDamage = 0;  ///< extra damage fraction of a critical hit
    float curHealth = 0;   ///< current health; may fall below 0 (<= 0 is dead)
    float maxHealth = 0;
    float headDamagePlus = 0;  ///< extra damage fraction of this fighter's strikes per zone
    float bodyDamagePlus = 0;
    float handDamagePlus = 0;
    float legDamagePlus = 0;
    float headDamageAbate = 0;  ///< fraction by which damage taken on each zone is reduced
    float bodyDamageAbate = 0;
    float handDamageAbate = 0;
    float legDamageAbate = 0;
    float oneWeaponPlus = 0;  ///< two further extra-damage fractions of this fighter's strikes
    float twoWeaponPlus = 0;
    CharacterType characterType = CharacterType::Player;  ///< set with the object
    DamageCharacterDamage damageCharater;                 ///< zone multipliers, set with the object
    AnimationDelegate* anim = nullptr;  ///< the fighter's driver; looked up on the object at Awake
    /// Reported on every health change; `curHealth` there is clamped to [0, maxHealth].
    HealthInfor healthInfor;

    /// Creation hook: builds `healthInfor` and finds `anim`.
    void Awake() override;

    void TakenDamage() override {}
    void TakenDamageBody(float damage) override;
    void TakenDamageHead(float damage) override;
    void TakenDamageHand(float damage) override;
    void TakenDamageLeg(float damage) override;
    /// Sound `Died`, trigger "IsFallOverDie", slow motion at speed 3.
    void Dead() override;

    /// Starts the slow-motion routine on this fighter (see SlowMotion.h).
    void SlowMotion(float speed);

    /// The fighter's skill state (on the same object), or null.
    SkillState* skillState() const;

    /// Health back to the maximum, reported on the bus (the training room's refill).
    void RestoreHealth();

  protected:
    Entity() = default;
    Entity(const Entity&) = default;

    /// Copies the health into `healthInfor` (clamped for display) and posts `OnUpdateHealth`.
    void ReportHealth();
    /// Lowers the health by `amount` (negative and non-finite amounts count as 0), reports it, and
    /// runs the death step when the health reaches 0 or less.
    void ApplyDamage(float amount);
    /// Fires a trigger on the fighter's state machine (through the driver), if there is one.
    void FireTrigger(std::string_view trigger) const;
};

}  // namespace game
