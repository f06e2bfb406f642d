#pragma once

// A regular opponent: stats, look and weapon built from a campaign or survival level file.

#include <cstdint>
#include <string>

#include "game/combat/Entity.h"
#include "game/combat/FightServices.h"
#include "game/core/Enums.h"
#include "game/core/PlayerData.h"
#include "game/core/WeaponData.h"
#include "game/core/WeaponFamilyData.h"

namespace game {

class Enemy : public Entity {
  public:
    Enemy() { characterType = CharacterType::Enemy; }

    EnemyData data;                    ///< built from the level file
    WeaponData weaponData;             ///< the weapon skins an opponent may carry, set with the object
    IOpponentBehaviour* ai = nullptr;  ///< the behaviour on the same object, found at Awake
    const WeaponFamilyData* families = nullptr;  ///< per-family scaling of the stats; null: none
    /// When set, the weapon skin worn instead of the level's (with that skin's family scaling):
    /// the balance sweep meets each weapon family at one level.
    std::string weaponSkinInstead;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Enemy>(*this); }
    unsigned FramePasses() const override { return engine::FramePassesOf<Enemy>(*this); }
    unsigned ContactCallbacks() const override { return engine::ContactCallbacksOf<Enemy>(*this); }
    void Awake() override;

    /// Builds the opponent of level `levelIndex` (0-based) of Campaign or Survival mode and sets it
    /// up. False (logged, nothing changed) for another mode, a missing or broken level file, or a
    /// level naming no known look or weapon skin.
    bool Config(int32_t levelIndex, GameMode mode);
    /// Stats from `data`, health full, skill state reset, callbacks re-attached, bar reset.
    void SetUpData();
};

}  // namespace game
