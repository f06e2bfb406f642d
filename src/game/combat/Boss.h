#pragma once

// A boss: an opponent from the boss level files that may start below full health and brings an
// arena hazard, stopped when it dies.

#include <cstdint>

#include "game/combat/Entity.h"
#include "game/combat/FightServices.h"
#include "game/core/PlayerData.h"
#include "game/core/WeaponData.h"
#include "game/core/WeaponFamilyData.h"

namespace game {

class Boss : public Entity {
  public:
    Boss() { characterType = CharacterType::Boss; }

    EnemyData data;                              ///< built from the level file
    WeaponData weaponData;                       ///< the weapon skins a boss may carry, set with the object
    IOpponentBehaviour* ai = nullptr;            ///< the behaviour on the same object, found at Awake
    const WeaponFamilyData* families = nullptr;  ///< per-family scaling of the stats; null: none
    float percent = 1;                           ///< fraction of maximum health the boss starts with

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Boss>(*this); }
    unsigned FramePasses() const override { return engine::FramePassesOf<Boss>(*this); }
    unsigned ContactCallbacks() const override { return engine::ContactCallbacksOf<Boss>(*this); }
    void Awake() override;

    /// Builds boss `levelIndex` (0-based) starting at `percent` of its health (clamped to [0, 1]);
    /// `isNext` is not read. False (logged, nothing changed) on a missing or broken level file or
    /// one naming no known look or weapon skin.
    bool Config(int32_t levelIndex, bool isNext, float percent);
    /// The opponent's set-up with curHealth = maxHealth x percent and the boss bar at `percent`.
    void SetUpData();
    /// The death step, then every hazard stops.
    void Dead() override;
};

}  // namespace game
