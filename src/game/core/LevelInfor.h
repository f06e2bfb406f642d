#pragma once

// The level definition record: one opponent (campaign level, survival opponent or boss) as shipped
// in a level file, and the resource path of each mode's level files.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Enums.h"

namespace game {

/// One opponent's definition. Fields keep the level files' member names and order.
struct LevelInfor {
    std::string name;              ///< Shown nowhere; helps whoever edits the files.
    std::string skinName;          ///< Weapon skin worn, and the key of the opponent's weapon.
    int32_t health = 0;            ///< Base health.
    int32_t damage = 0;            ///< Base damage; the opponent strikes with 1.4 times this.
    float critRate = 0;            ///< Critical-hit chance, fraction of 1.
    float critDamage = 0;          ///< Extra damage fraction of a critical hit.
    std::vector<int32_t> options;  ///< Option ids rolled for the opponent.
    int32_t optionLevel = 0;       ///< Position in the option range lists for those rolls.
    int32_t coinPrize = 0;         ///< Coins paid for beating this opponent.
    int32_t levelIndex = 0;        ///< 0-based index of this file in its mode; not read by the fight.
    int32_t skeletonIndex = 0;     ///< Position in the game's enemy looks (`GameConfig.enemySkins`).
    std::string environment;       ///< Boss files: arena hazard "E0".."E9".
    int32_t enviLevel = 0;         ///< Boss files: strength level of the hazard.
};

template <class V>
void VisitFields(LevelInfor& r, V& v) {
    v("name", r.name);
    v("skinName", r.skinName);
    v("health", r.health);
    v("damage", r.damage);
    v("critRate", r.critRate);
    v("critDamage", r.critDamage);
    v("options", r.options);
    v("optionLevel", r.optionLevel);
    v("coinPrize", r.coinPrize);
    v("levelIndex", r.levelIndex);
    v("skeletonIndex", r.skeletonIndex);
    v("environment", r.environment);
    v("enviLevel", r.enviLevel);
}

/// The resource folder of a mode's level files ("CampaignLevel", "SurvivalLevel", "BossLevel");
/// nothing for a value outside the enumeration.
std::optional<std::string_view> LevelFolder(GameMode mode);

/// Resource path of level `index` (0-based) of `mode`: index 0 of Campaign is "CampaignLevel/Level1".
/// Nothing for a mode outside the enumeration or a negative index.
std::optional<std::string> LevelResourcePath(GameMode mode, int32_t index);

}  // namespace game
