#pragma once

// The player's fighter: stats from the base record, the worn skin's rolled options and the worn
// equipment (read through `FightServices::ins.progress`), plus hazard damage and the survival heal.

#include "game/combat/Entity.h"
#include "game/core/PlayerData.h"
#include "game/core/WeaponData.h"

namespace game {

class Player : public Entity {
  public:
    Player() { characterType = CharacterType::Player; }

    PlayerData data;      ///< base stats, taken from the configuration at set-up
    WeaponData skins;     ///< the weapon skin catalogue, set with the object
    PlayerData addData;   ///< bonus accumulator, rebuilt at every set-up
    float maxDamage = 0;  ///< damage as set up: what hazards scale and restore

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Player>(*this); }
    unsigned FramePasses() const override { return engine::FramePassesOf<Player>(*this); }
    unsigned ContactCallbacks() const override { return engine::ContactCallbacksOf<Player>(*this); }

    /// Builds the fight's stats from progress; false (logged, nothing changed) without progress
    /// or with a worn skin index outside `skins`.
    bool SetUpData();
    /// Hazard damage of `x` x maxHealth (x clamped at 0), ignored while invulnerable or dead.
    void TakenDamageFromEnvironment(float x);
    /// damage = (1 - x) x maxDamage.
    void AbateDamage(float x);
    /// damage = maxDamage.
    void ResumeDamage();
    /// Heals 10 % of maxHealth (never above it) and reports the health.
    void AddHealthAfterSurvival();
};

}  // namespace game
