#pragma once

// The steps an enemy and a boss share when a level file becomes an opponent: checking the level
// against the content it names, building its stats, dressing it in its look and weapon, and
// computing the fight's stats.

#include <optional>
#include <string>
#include <string_view>

#include "game/combat/FightServices.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelInfor.h"
#include "game/core/PlayerData.h"
#include "game/core/WeaponData.h"
#include "game/core/WeaponFamilyData.h"

namespace game {

class Entity;

/// A level checked against the content it names.
struct OpponentPlan {
    const LevelInfor* level = nullptr;
    const Weapon* weapon = nullptr;  ///< the first skin of the catalogue with the level's `skinName`
    const Weapon* strikes =
        nullptr;           ///< its family's plain skin, whose damage rates the opponent strikes with
    std::string skeleton;  ///< resource path of the look's skeleton data
    std::string icon;      ///< the look's portrait (sprite name)
};

/// The plan, or nothing (logged naming `file`) when the level names no enemy look or weapon skin.
std::optional<OpponentPlan> PlanOpponent(const LevelInfor& level, const GameConfig& config,
                                         const WeaponData& weapons, std::string_view file);

/// Stats from the level (damage x 1.4, health and damage scaled for the weapon's family by
/// `families` when given) with its options rolled, then the look and weapon applied to `fighter`
/// through its driver (strikes at the rates of the family's plain skin), the behaviour told the weapon's
/// reach class, and the fight screen the look's portrait.
EnemyData DressOpponent(Entity& fighter, const OpponentPlan& plan, const GameConfig& config,
                        const WeaponFamilyData* families, IOpponentBehaviour* ai, std::string_view file);

/// "IsIdle", the fight's stats from `data` with full health, the skill state reset and the
/// animation callbacks attached again.
void SetUpOpponentStats(Entity& fighter, const EnemyData& data);

/// The saved progress's configuration, or null (logged naming `who`) when no progress is set.
const GameConfig* FightConfig(std::string_view who);

}  // namespace game
