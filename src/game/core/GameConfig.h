#pragma once

// The game's main tuning record: enemy looks, the weapon skin catalogue, the player's base stats
// and the option definitions.

#include <vector>

#include "game/core/EnemySkin.h"
#include "game/core/OptionData.h"
#include "game/core/PlayerData.h"
#include "game/core/WeaponData.h"

namespace game {

struct GameConfig {
    std::vector<EnemySkin> enemySkins;  ///< indexed by a level file's `skeletonIndex`
    WeaponData skinData;                ///< weapon skin catalogue of the inventory and shop
    PlayerData basePlayerData;          ///< the player's base stats
    OptionData optionData;              ///< bonus option definitions
};

template <class V>
void VisitFields(GameConfig& r, V& v) {
    v("enemySkins", r.enemySkins);
    v("skinData", r.skinData);
    v("basePlayerData", r.basePlayerData);
    v("optionData", r.optionData);
}

}  // namespace game
