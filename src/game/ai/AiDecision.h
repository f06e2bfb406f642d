#pragma once

// The opponent's choice of what to do next, as plain functions of what it sees: which weighted
// table applies at a distance and after the last exchange, and which command sequence to play.

#include <vector>

#include "engine/platform/Random.h"
#include "game/core/DistanceData.h"
#include "game/core/EnemyAIData.h"
#include "game/core/Enums.h"

namespace game {

/// How the opponent's last exchange went (its own skill-state flags); a decision clears
/// `isLastGetHit` when it reacts to it.
struct LastExchange {
    bool isLastGetHit = false;
    bool isLastATHit = false;
    bool isLastATMiss = false;
    bool isLastATBlock = false;
};

/// Commands forced on the next play step instead of a table pick.
struct ForcedCommands {
    bool isNextBlock = false;
    bool isNextBW = false;
    bool isIdle = false;
};

/// What the opponent watches of the other fighter.
struct WatchedFighter {
    bool isAttack = false;    ///< a strike window is open
    bool isFallOver = false;  ///< knocked down
};

/// The design's chance of blocking a strike of the watched fighter nearby.
inline constexpr float kDesignBlockChance = 0.3f;

/// The table for distance `d` (world units), or null when the decision is a forced command only
/// and the previous table stays. Far bands pick by distance alone; the middle band reacts to the
/// last exchange, then to the watched fighter; the close band reacts to the watched fighter only.
/// While the watched fighter strikes, the opponent blocks with `blockChance` (the level band's)
/// and steps back with 0.05 (middle) or 0.2 (close) more.
const AiData* ChooseTable(float d, const DistanceInfor& ranges, const EnemyAIData& tables, LastExchange& last,
                          ForcedCommands& forced, WatchedFighter watched, float blockChance,
                          engine::Random& random);

/// The sequence to play: a forced command (consumed), else `WeightedPick` of `table` with a
/// uniform draw. Empty when `table` is null or empty.
std::vector<Command> PickSequence(ForcedCommands& forced, const AiData* table, engine::Random& random);

/// The entry of `table` that draw `x` (in [0, 1]) selects: the first whose running sum of rates
/// is at least `x`, the last one when rounding leaves the sum short. Empty for an empty table.
const std::vector<Command>& WeightedPick(const AiData& table, float x);

}  // namespace game
