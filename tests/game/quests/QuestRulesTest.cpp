/*
 * Runs tables of cases through the two halves of the daily quest rules: turning the day's counters
 * into claimable quests, and repairing a stored list of states that cannot be used as it is.
 * Evaluation works on a plain vector in memory. Recovery needs a first-run progress folder,
 * because the states are read from the shared store and the repaired list is written back there.
 * In both tables a list holds ten states, and the last quest depends on the other nine.
 */
#include "game/quests/QuestRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "game/progress/ProgressFolder.h"

namespace {

using game::DailyCounters;
using game::QuestRules;
using game::QuestState;
// In the stored list these are 0, 1 and 2 in this order: the Sound case's 2, 0, 1 loads as R, G,
// C.
constexpr QuestState G = QuestState::Get;
constexpr QuestState C = QuestState::CantGet;
constexpr QuestState R = QuestState::Received;

// `before` and `after` are compared whole, so they must have the same length.
struct EvaluateCase {
    const char* name;
    DailyCounters counters;
    std::vector<QuestState> before;
    std::vector<QuestState> after;
};

// Five free rewards meet both the first and the ninth quest, four only the first. The last quest
// accepts claimed and claimable ones alike, and must see those that became claimable in the same
// pass.
class QuestEvaluation : public ::testing::TestWithParam<EvaluateCase> {};

TEST_P(QuestEvaluation, MetTargetsBecomeClaimableAndNothingElseMoves) {
    const EvaluateCase& c = GetParam();
    // Evaluate edits the list in place, and the parameter is const, so it gets a copy.
    std::vector<QuestState> states = c.before;
    QuestRules::Evaluate(states, c.counters);
    EXPECT_EQ(states, c.after);
}

// Counters: free rewards, campaign wins, upgrades, survival wins, boss fights, all-mode wins, 3-star wins.
INSTANTIATE_TEST_SUITE_P(Days, QuestEvaluation,
                         ::testing::Values(EvaluateCase{"NothingDone",
                                                        {},
                                                        {C, C, C, C, C, C, C, C, C, C},
                                                        {C, C, C, C, C, C, C, C, C, C}},
                                           EvaluateCase{"ThreeWinsAnUpgradeAndAFreeReward",
                                                        {1, 3, 1, 0, 0, 0, 0},
                                                        {C, C, C, C, C, C, C, C, C, C},
                                                        {G, G, G, G, C, C, C, C, C, C}},
                                           EvaluateCase{"TwoWinsAreNotThree",
                                                        {0, 2, 0, 0, 0, 0, 0},
                                                        {C, C, C, C, C, C, C, C, C, C},
                                                        {C, G, C, C, C, C, C, C, C, C}},
                                           EvaluateCase{"EveryTargetMetMakesTheLastClaimableInTheSamePass",
                                                        {5, 3, 1, 3, 1, 10, 1},
                                                        {R, C, C, C, C, C, C, C, C, C},
                                                        {R, G, G, G, G, G, G, G, G, G}},
                                           EvaluateCase{"NineOfTenIsNotEnoughForTheLast",
                                                        {4, 3, 1, 3, 1, 10, 1},
                                                        {C, C, C, C, C, C, C, C, C, C},
                                                        {G, G, G, G, G, G, G, G, C, C}},
                                           EvaluateCase{"ClaimedAndClaimableStay",
                                                        {0, 0, 0, 0, 0, 0, 0},
                                                        {R, G, C, C, C, C, C, C, C, C},
                                                        {R, G, C, C, C, C, C, C, C, C}}),
                         [](const auto& param) { return std::string(param.param.name); });

// `stored` is the raw text put under the quest key, and `counters` decide the states that the text
// leaves unknown.
struct RecoveryCase {
    const char* name;
    const char* stored;
    DailyCounters counters;
    std::vector<QuestState> recovered;
};

class QuestStateRecovery : public ::testing::TestWithParam<RecoveryCase> {};

// An unknown state is settled by the counters: a met target counts as received, since the reward
// may already have been paid, and an unmet one as not yet claimable. Garbage with one free reward
// and three wins therefore gives R for quests 0, 1 and 3, and C for the rest.
TEST_P(QuestStateRecovery, NeverLetsAQuestPayTwice) {
    const RecoveryCase& c = GetParam();
    // Must come before the write below: it opens the shared store and finishes the manager's
    // creation step, so the case's text is what gets loaded.
    game::test::FirstRunProgress progress;
    engine::KeyValueStore::Shared().SetString(game::GameManager::QUEST_INFOR, c.stored);
    EXPECT_EQ(QuestRules::LoadStates(*progress.manager, c.counters), c.recovered);
    EXPECT_EQ(progress.manager->DailyQuestState(), c.recovered) << "the recovered list is stored";
}

// Readable entries survive damage elsewhere in the list: the short list keeps both its 2s and is
// filled up to ten, and the long one loses its two extra entries.
INSTANTIATE_TEST_SUITE_P(
    Damage, QuestStateRecovery,
    ::testing::Values(
        RecoveryCase{"Sound", R"({"Items":[2,0,1,1,1,1,1,1,1,1]})", {1, 1}, {R, G, C, C, C, C, C, C, C, C}},
        RecoveryCase{"UnknownStateOfAMetQuestCountsAsClaimed",
                     R"({"Items":[7,1,1,1,1,1,1,1,1,1]})",
                     {1},
                     {R, C, C, C, C, C, C, C, C, C}},
        RecoveryCase{"UnknownStateOfAnUnmetQuestIsNotYetMet",
                     R"({"Items":[1,-4,1,1,1,1,1,1,1,1]})",
                     {},
                     {C, C, C, C, C, C, C, C, C, C}},
        RecoveryCase{"TooShort", R"({"Items":[2,2]})", {1, 1}, {R, R, C, C, C, C, C, C, C, C}},
        RecoveryCase{"TooLong", R"({"Items":[2,1,1,1,1,1,1,1,1,1,0,0]})", {}, {R, C, C, C, C, C, C, C, C, C}},
        RecoveryCase{"NotJson", "garbage", {1, 3}, {R, R, C, R, C, C, C, C, C, C}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
