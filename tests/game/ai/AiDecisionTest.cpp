/*
 * Checks the two steps of an AI decision: choosing a table of command sequences, then taking a
 * sequence from it. ChooseTable works from distance, the last exchange and what the watched
 * fighter is doing, and it may set a forced command instead of, or ahead of, a table. PickSequence
 * serves forced commands first and otherwise draws from the table by weight. Both steps write to
 * the state they are given, so a test that reuses that state either clears it between calls or
 * checks that it was consumed.
 */
#include "game/ai/AiDecision.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include "support/CaseNames.h"

namespace {

using game::AiData;
using game::Command;
using game::EnemyAIData;
using game::ForcedCommands;
using game::LastExchange;
using game::WatchedFighter;

// Each table holds one sequence naming it, so a decision shows which table it took.
EnemyAIData Tables() {
    EnemyAIData t;
    // The sequence length is the mark: comboRange1 gets one command, comboRange2 two, and so on up
    // to ten for NearCombo. Reordering the list changes the lengths, and the forced command test
    // relies on NearCombo having ten.
    int n = 0;
    for (AiData* table :
         {&t.comboRange1, &t.comboRange2, &t.comboRange3, &t.comboRange4, &t.comboInATMiss, &t.comboInATHit,
          &t.comboInATBlock, &t.comboInATGetHit, &t.comboInATNormal, &t.NearCombo})
        table->data.push_back({std::vector<Command>(static_cast<size_t>(++n), Command::Attack), 1.0f});
    return t;
}

// Descending limits. The band cases below place 10.5 beyond the first limit, 9, 7 and 5 between
// neighbouring limits, and 3 in the band between 4 and 2 where the last exchange matters. Exactly
// 2 already counts as near.
const game::DistanceInfor kRanges{10, 8, 6, 4, 2};

// Flags and random state carry over from one Decide call to the next, as they would during a
// fight. The fixed seed makes each run draw the same numbers.
struct Fixture {
    EnemyAIData tables = Tables();
    LastExchange last;
    ForcedCommands forced;
    engine::Random random{42};

    // The table's name, "none" when the decision only forced a command.
    std::string Decide(float d, WatchedFighter watched = {}, float blockChance = game::kDesignBlockChance) {
        // ChooseTable gets the fixture's own `last` and `forced`, so its changes to them can be
        // read after the call.
        const AiData* t = game::ChooseTable(d, kRanges, tables, last, forced, watched, blockChance, random);
        // The match is by address, so NamedTables must look at the same `tables` object that was
        // passed to ChooseTable; a copy would match nothing and give "none".
        for (const auto& [name, table] : game::NamedTables(tables))
            if (table == t) return name;
        return "none";
    }
};

struct BandCase {
    float distance;
    LastExchange last;
    const char* table;
};

class DistanceBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(DistanceBandTest, DistanceAndLastExchangePickTheTable) {
    Fixture f;
    f.last = GetParam().last;
    EXPECT_EQ(f.Decide(GetParam().distance), GetParam().table) << "distance " << GetParam().distance;
}

// Every flag set at once: outside the 2 to 4 band this must make no difference, and inside it
// shows which flag wins.
constexpr LastExchange kStruck{true, true, true, true};
// At distance 3 the flags are cleared one at a time from the front, which proves their precedence:
// being hit, then having hit, then a miss, then a block, then the normal table. At 10.5, 9, 7, 5
// and 2 the same full set of flags is ignored and distance alone decides.
INSTANTIATE_TEST_SUITE_P(Bands, DistanceBandTest,
                         ::testing::Values(BandCase{10.5f, kStruck, "comboRange1"},
                                           BandCase{9, kStruck, "comboRange2"},
                                           BandCase{7, kStruck, "comboRange3"},
                                           BandCase{5, kStruck, "comboRange4"},
                                           BandCase{3, kStruck, "comboInATGetHit"},
                                           BandCase{3, {false, true, true, true}, "comboInATHit"},
                                           BandCase{3, {false, false, true, true}, "comboInATMiss"},
                                           BandCase{3, {false, false, false, true}, "comboInATBlock"},
                                           BandCase{3, {}, "comboInATNormal"},
                                           BandCase{2, kStruck, "NearCombo"}, BandCase{0, {}, "NearCombo"}),
                         testnames::IndexAnd([](const BandCase& c) {
                             return std::string(c.table) + " at " + testnames::Number(c.distance);
                         }));

// ChooseTable clears isLastGetHit when it acts on it. The second call, at the same distance and
// with no other flag set, therefore falls through to the normal table; without the clearing, one
// blow would steer every later decision.
TEST(AiDecisionTest, BeingStruckIsReactedToOnce) {
    Fixture f;
    f.last.isLastGetHit = true;
    EXPECT_EQ(f.Decide(3), "comboInATGetHit");
    EXPECT_FALSE(f.last.isLastGetHit);
    EXPECT_EQ(f.Decide(3), "comboInATNormal");
}

// Over many seeded draws: how often each outcome comes while the watched fighter does something.
std::map<std::string, double> Outcomes(float distance, WatchedFighter watched, float blockChance, int draws) {
    // One fixture serves all draws, so the random stream moves on; a new one per draw would repeat
    // the first draw of the seed.
    Fixture f;
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) {
        // Nothing here consumes the forced commands, so a flag left from an earlier draw would be
        // counted again in each later one.
        f.forced = {};
        const std::string table = f.Decide(distance, watched, blockChance);
        // A forced command outranks the table in the count, because PickSequence would play it
        // first.
        const std::string forced = f.forced.isNextBlock ? "block"
                                   : f.forced.isNextBW  ? "back"
                                   : f.forced.isIdle    ? "idle"
                                                        : "";
        ++counts[forced.empty() ? table : forced];
    }
    std::map<std::string, double> shares;
    // An outcome that never came up has no entry at all, not a share of zero.
    for (const auto& [k, n] : counts) shares[k] = static_cast<double>(n) / draws;
    return shares;
}

// The two `watched` flags are, in order, attacking and being down, as the case names show.
// `expected` must list each outcome that can occur and leave out those that cannot.
struct ChanceCase {
    const char* what;
    float distance;
    WatchedFighter watched;
    std::map<std::string, double> expected;
    float blockChance = game::kDesignBlockChance;  // a later level band's blocks more
};

class ChanceTest : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(ChanceTest, SharesMatchTheBehaviourChances) {
    const ChanceCase& c = GetParam();
    // With 20000 draws the standard deviation of a share is at most about 0.0035, so the tolerance
    // of 0.015 leaves more than four deviations of room.
    const auto shares = Outcomes(c.distance, c.watched, c.blockChance, 20000);
    // Comparing sizes catches an outcome that should not occur, which the loop over the expected
    // ones would miss.
    ASSERT_EQ(shares.size(), c.expected.size()) << c.what;
    for (const auto& [outcome, p] : c.expected) {
        // Stops here when the outcome is missing, since `at` would throw on the next line.
        ASSERT_TRUE(shares.count(outcome)) << c.what << ": " << outcome;
        EXPECT_NEAR(shares.at(outcome), p, 0.015) << c.what << ": " << outcome;
    }
}

// The table gets what the forced commands leave: close and attacked, 1 - 0.3 - 0.2 = 0.5. Raising
// the block chance to 0.5 takes only from the table, giving 0.3, while stepping back stays at 0.2.
// A watched fighter who is down is considered before one who attacks: with both flags set, only
// idling competes with the table. A block chance of 0 must remove "block" from the outcomes
// entirely.
INSTANTIATE_TEST_SUITE_P(
    Chances, ChanceTest,
    ::testing::Values(
        ChanceCase{"close, attacked", 1, {true, false}, {{"block", 0.3}, {"back", 0.2}, {"NearCombo", 0.5}}},
        ChanceCase{"middle, attacked",
                   3,
                   {true, false},
                   {{"block", 0.3}, {"back", 0.05}, {"comboInATNormal", 0.65}}},
        ChanceCase{"close, watched one down", 1, {false, true}, {{"idle", 0.3}, {"NearCombo", 0.7}}},
        ChanceCase{"middle, watched one down", 3, {true, true}, {{"idle", 0.3}, {"comboInATNormal", 0.7}}},
        ChanceCase{"close, attacked, warier band",
                   1,
                   {true, false},
                   {{"block", 0.5}, {"back", 0.2}, {"NearCombo", 0.3}},
                   0.5f},
        ChanceCase{"middle, attacked, unwary band",
                   3,
                   {true, false},
                   {{"back", 0.05}, {"comboInATNormal", 0.95}},
                   0.0f}),
    testnames::IndexAnd([](const ChanceCase& c) { return c.what; }));

// Each call consumes one flag, in the order block, back, idle. Only the fourth call reaches the
// table, recognised by NearCombo's ten commands.
TEST(AiDecisionTest, ForcedCommandsComeBeforeTheTableAndAreConsumed) {
    Fixture f;
    f.forced = {true, true, true};
    EXPECT_EQ(game::PickSequence(f.forced, &f.tables.NearCombo, f.random),
              std::vector<Command>{Command::Block});
    EXPECT_EQ(game::PickSequence(f.forced, &f.tables.NearCombo, f.random),
              std::vector<Command>{Command::BackWard});
    EXPECT_EQ(game::PickSequence(f.forced, &f.tables.NearCombo, f.random),
              std::vector<Command>{Command::Idle});
    EXPECT_EQ(game::PickSequence(f.forced, &f.tables.NearCombo, f.random).size(), 10u);
}

TEST(AiDecisionTest, WeightedPickTakesTheFirstRunningSumReachingTheDraw) {
    AiData table;
    table.data = {{{Command::Up}, 0.25f}, {{Command::Kick}, 0.25f}, {{Command::Attack}, 0.5f}};
    // The running sums are 0.25, 0.5 and 1. A draw of 0.5 equals the second sum and takes it, so
    // the comparison includes equality; 0.51 passes it and takes the third, and 0 takes the first.
    EXPECT_EQ(game::WeightedPick(table, 0.5f), std::vector<Command>{Command::Kick});
    EXPECT_EQ(game::WeightedPick(table, 0.0f), std::vector<Command>{Command::Up});
    EXPECT_EQ(game::WeightedPick(table, 0.51f), std::vector<Command>{Command::Attack});
    AiData tenths;
    // After nine entries the sum is only about 0.9, so the highest draw has to end on the tenth.
    // Float rates need not add up to exactly 1, and a pick must still come out.
    for (int i = 0; i < 10; ++i) tenths.data.push_back({{static_cast<Command>(i)}, 0.1f});
    EXPECT_EQ(game::WeightedPick(tenths, 1.0f), std::vector<Command>{static_cast<Command>(9)})
        << "a sum a rounding step short of 1 still picks";
}

TEST(AiDecisionTest, WeightedPickFollowsTheRatesOverManyDraws) {
    AiData table;
    table.data = {{{Command::Up}, 0.2f}, {{Command::Kick}, 0.8f}};
    engine::Random random(7);
    ForcedCommands none;
    int ups = 0;
    // The comparison adds 1 or 0. No flag in `none` is ever set, so each draw goes to the table,
    // and one command per sequence is enough to tell them apart.
    for (int i = 0; i < 20000; ++i) ups += game::PickSequence(none, &table, random)[0] == Command::Up;
    EXPECT_NEAR(ups / 20000.0, 0.2, 0.015);
}

}  // namespace
