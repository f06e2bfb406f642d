#pragma once

// The difficulty curve of the shipped opponents, as pure formulas of a level's place in its mode.
//
// It is written against a model player who keeps up with the campaign: 1000 health and 40 damage a
// strike to start, about +200 % damage and +150 % health from equipment by the last level (what the
// shop lets a career afford). Two numbers shape each fight: how many strikes the player needs to
// win, and how that compares with the strikes the opponent needs (the "pressure": 0.2 is a
// walk-over, 1 an even fight). The game evens out the opponents' weapon families at load
// (assets/tuning/EnemyAI/Families.json).

#include <cstdint>

namespace levelgen {

/// Stats written into one level file.
struct OpponentStats {
    int32_t health = 0;
    int32_t damage = 0;  ///< File value; the opponent strikes with 1.4 times this.
    float critRate = 0;
    float critDamage = 0;
    int32_t optionCount = 0;  ///< How many distinct options the opponent rolls.
    int32_t optionLevel = 0;
    int32_t coinPrize = 0;
};

inline constexpr int32_t kStages = 20;
inline constexpr int32_t kLevelsPerStage = 20;
inline constexpr int32_t kCampaignLevels = kStages * kLevelsPerStage;
inline constexpr int32_t kSurvivalOpponents = 200;
inline constexpr int32_t kBosses = 20;

/// Campaign level `index` (0..399); the last level of each stage is its stronger warden.
OpponentStats CampaignStats(int32_t index);
/// Survival opponent `index` (0..199): a steady ramp of short fights, as a run carries its damage.
OpponentStats SurvivalStats(int32_t index);
/// Boss `index` (0..19): one round against a larger fighter with an arena hazard; its stats start
/// above the campaign's at the same point and end below them.
OpponentStats BossStats(int32_t index);

}  // namespace levelgen
