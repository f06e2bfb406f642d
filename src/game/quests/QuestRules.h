#pragma once

// What each daily quest watches and when it becomes claimable, and the evaluation the panel runs
// at every opening. Quest i watches one of the store's daily counters (quest 9 watches the other
// nine quests).

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/Enums.h"

namespace game {

class GameManager;

/// The daily counters the quests watch, as read from the store at one moment.
struct DailyCounters {
    int32_t freeRewards = 0;    ///< "Get Free Reward"
    int32_t campaignWins = 0;   ///< "Win Campaign count"
    int32_t upgrades = 0;       ///< "Upgrade Count"
    int32_t survivalWins = 0;   ///< "Win survival"
    int32_t bossJoins = 0;      ///< "Join one boss mode"
    int32_t allModeWins = 0;    ///< "Win 10 all mode"
    int32_t threeStarWins = 0;  ///< "Win campaign 3s"

    static DailyCounters Read(GameManager& progress);
};

/// A quest's watched counter and target; quest 9 (every other quest done) has none.
struct QuestGoal {
    int32_t DailyCounters::*counter = nullptr;
    std::string_view key;  ///< the counter's store key, for log lines
    int32_t target = 0;
};

struct QuestRules {
    /// The quest whose target is every other quest being claimable or claimed.
    static constexpr int32_t ALL_QUESTS = 9;
    /// The goal of quests 0 to 8 (quest 9 has no counter).
    static QuestGoal Goal(int32_t quest);
    /// How far the counters take quest `quest` (0 to 8), capped at its target.
    static int32_t Progress(int32_t quest, const DailyCounters& counters);
    /// The opening's evaluation: every `CantGet` quest whose target is met becomes `Get`; quest 9
    /// looks at the states of the quests before it as this pass leaves them. `Get` and `Received`
    /// stay. Returns whether any state changed.
    static bool Evaluate(std::vector<QuestState>& states, const DailyCounters& counters);
    /// The stored states ("Quest Infor"), ten of them. A damaged text, a list of another length or
    /// an unknown state is logged and recovered without ever paying a quest twice: an entry that
    /// cannot be read becomes `CantGet` when today's counters do not reach its target (it cannot
    /// have been claimed yet) and `Received` when they do. A recovered list is stored again.
    static std::vector<QuestState> LoadStates(GameManager& progress, const DailyCounters& counters);
};

}  // namespace game
