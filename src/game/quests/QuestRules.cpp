/*
 * Decides which daily quests are met and repairs the stored state list. Counters are read once
 * into a DailyCounters value, and the pure functions Goal, Progress and Evaluate work on that copy
 * or on the goal table. LoadStates is different: it reads the store and may write to it. Evaluate
 * changes only the list it is given, so storing the result is up to the caller.
 */
#include "game/quests/QuestRules.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/progress/GameManager.h"
#include "game/progress/JsonHelper.h"

namespace game {
namespace {

using C = DailyCounters;

// The position is the quest number, so reordering entries would attach stored states to other
// goals. Quests may share a counter: three campaign wins meet both quest 1 and quest 3.
constexpr std::array<QuestGoal, 9> GOALS = {{
    {&C::freeRewards, GameManager::GET_FREE_REWARD, 1},
    {&C::campaignWins, GameManager::WIN_CAMPAIGN_COUNT, 1},
    {&C::upgrades, GameManager::UPGRADE_COUNT, 1},
    {&C::campaignWins, GameManager::WIN_CAMPAIGN_COUNT, 3},
    {&C::survivalWins, GameManager::WIN_SURVIVAL, 3},
    {&C::bossJoins, GameManager::JOIN_ONE_BOSS_MODE, 1},
    {&C::allModeWins, GameManager::WIN_10_ALL_MODE, 10},
    {&C::threeStarWins, GameManager::WIN_CAMPAIGN_3_STAR, 1},
    {&C::freeRewards, GameManager::GET_FREE_REWARD, 5},
}};

// The span must hold exactly the quests before this one; quest 9 looks at nothing else. A
// claimable quest counts as done just like a claimed one.
bool IsMet(int32_t quest, std::span<const QuestState> before, const DailyCounters& counters) {
    if (quest == QuestRules::ALL_QUESTS)
        return std::all_of(before.begin(), before.end(),
                           [](QuestState s) { return s != QuestState::CantGet; });
    const QuestGoal goal = QuestRules::Goal(quest);
    // An unknown quest number gets an empty goal from Goal, whose null counter makes it unmet.
    return goal.counter != nullptr && counters.*goal.counter >= goal.target;
}

}  // namespace

DailyCounters DailyCounters::Read(GameManager& progress) {
    // The values are matched to the fields by position, so this order must follow the declaration
    // of DailyCounters.
    return {progress.GetFreeRewardCount(),    progress.WinCampaignCount(), progress.UpgradeCount(),
            progress.WinSurvivalCount(),      progress.JoinOneBossMode(),  progress.Win10AllMode(),
            progress.WinCampaignAndGet3Star()};
}

QuestGoal QuestRules::Goal(int32_t quest) {
    return quest >= 0 && quest < static_cast<int32_t>(GOALS.size()) ? GOALS[static_cast<size_t>(quest)]
                                                                    : QuestGoal{};
}

int32_t QuestRules::Progress(int32_t quest, const DailyCounters& counters) {
    const QuestGoal goal = Goal(quest);
    // The clamp keeps the number displayable: 5 wins towards a target of 3 give 3, and a negative
    // counter gives 0.
    return goal.counter == nullptr ? 0 : std::clamp(counters.*goal.counter, 0, goal.target);
}

bool QuestRules::Evaluate(std::vector<QuestState>& states, const DailyCounters& counters) {
    bool changed = false;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i] != QuestState::CantGet) continue;
        const auto quest = static_cast<int32_t>(i);
        if (quest == 2) engine::Log::Info("quests: upgrades today " + std::to_string(counters.upgrades));
        // Going upwards matters: when quest 9 is reached, quests 0 to 8 already carry this pass's
        // changes, so it can become claimable in the same pass as the last of them.
        if (IsMet(quest, std::span<const QuestState>(states.data(), i), counters)) {
            states[i] = QuestState::Get;
            changed = true;
        }
    }
    return changed;
}

std::vector<QuestState> QuestRules::LoadStates(GameManager& progress, const DailyCounters& counters) {
    const std::string text = engine::KeyValueStore::Shared().GetString(GameManager::QUEST_INFOR);
    const std::vector<int32_t> stored = JsonHelper::FromJson<int32_t>(text).value_or(std::vector<int32_t>{});
    std::vector<QuestState> states;
    int32_t recovered = 0;
    for (int32_t quest = 0; quest < GameManager::QUEST_COUNT; ++quest) {
        const auto at = static_cast<size_t>(quest);
        // A missing entry is treated like an unknown state. With seven stored entries, quests 7, 8
        // and 9 are recovered; with unreadable text, all of them are.
        const auto state = static_cast<QuestState>(at < stored.size() ? stored[at] : -1);
        if (IsEnumMember(state)) {
            states.push_back(state);
            continue;
        }
        ++recovered;
        // At this point states holds just the quests before this one, as IsMet needs. With two
        // campaign wins, a lost quest 1 becomes Received and a lost quest 3 becomes CantGet.
        states.push_back(IsMet(quest, states, counters) ? QuestState::Received : QuestState::CantGet);
    }
    // The size test also catches a list that is too long: twelve valid entries recover nothing,
    // yet the list is cut to ten and stored.
    if (recovered > 0 || stored.size() != states.size()) {
        engine::Log::Warning("quests: \"Quest Infor\" held " + std::to_string(stored.size()) +
                             " readable entries, " + std::to_string(recovered) +
                             " recovered (met today: claimed, else not yet met)");
        progress.DailyQuestState(states);
    }
    return states;
}

}  // namespace game
