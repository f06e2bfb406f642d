/*
 * Checks what a finished match pays and what it writes to the saved progress. Award works out the
 * lines, total, stars and new-level flag from the match, heSo and the highest levels passed so
 * far; Record pays the award and updates the level records, counters and best runs in a
 * GameManager. The helpers Match, Boss and LostRound build the results, and a first-run progress
 * folder backs the storing tests, so their coins start from zero and the highest campaign pass
 * from -1.
 */
#include "game/modes/MatchResults.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/modes/CampaignRecords.h"
#include "game/progress/GameManager.h"
#include "game/progress/ProgressFolder.h"

namespace {

using game::FinishedMatch;
using game::GameManager;
using game::LevelType;
using game::MatchAward;
using game::MatchOutcome;
using game::MatchResults;

// maxCampaignPass and maxSurvivalPass are the highest index passed before the match, with -1 for
// none. A campaign win above that index is a new level: index 3 is new after 2 and a replay after
// 3.
struct AwardCase {
    const char* name;
    FinishedMatch match;
    int32_t heSo;
    int32_t maxCampaignPass;
    int32_t maxSurvivalPass;
    MatchAward expected;  // lines and total; stars and newLevel too
};

FinishedMatch Match(MatchOutcome outcome, int32_t index, int32_t coins, int32_t combo,
                    bool firstStrike = false) {
    FinishedMatch m;
    m.outcome = outcome;
    m.index = index;
    m.coinGetInLevel = coins;
    m.maxCombo = combo;
    m.isFirstStrike = firstStrike;
    m.secondsLeft = 40;
    m.percentHealth = 0.8f;
    return m;
}

FinishedMatch Boss(MatchOutcome outcome, int32_t prize, bool firstStrike) {
    FinishedMatch m = Match(outcome, 4, 0, 2, firstStrike);
    m.bossCoinPrize = prize;
    return m;
}

// Works on a copy. One round lost takes away the prize of 25 that a campaign win without a lost
// round gets.
FinishedMatch LostRound(FinishedMatch m) {
    m.enemyWinCount = 1;
    return m;
}

class AwardTest : public ::testing::TestWithParam<AwardCase> {};

// In the rows, a heSo of 2 doubles the mission line and nothing else: NewLevelVip gets 200 for 100
// coins but 10 for the first strike, as BossWin does with a heSo of 1. A replayed campaign level
// pays three tenths: 55 coins make 16.5, cut to 16 before doubling to 32, where doubling first
// would give 33. A first strike is worth 10 in a win and 20 in a loss.
TEST_P(AwardTest, LinesAndTotal) {
    // The survival prize works out at 10 for each index past the best: from -1 to 3 is four steps
    // and 40, a run to 2 after a best of 3 gives 0, and index 200 stops at 600 instead of 2010.
    const AwardCase& c = GetParam();
    const MatchAward a = MatchResults::Award(c.match, c.heSo, c.maxCampaignPass, c.maxSurvivalPass);
    EXPECT_EQ(a.mission, c.expected.mission);
    EXPECT_EQ(a.prize, c.expected.prize);
    EXPECT_EQ(a.perfect, c.expected.perfect);
    EXPECT_EQ(a.firstStrike, c.expected.firstStrike);
    EXPECT_EQ(a.maxCombo, c.expected.maxCombo);
    EXPECT_EQ(a.total, c.expected.mission + c.expected.prize + c.expected.perfect + c.expected.firstStrike +
                           c.expected.maxCombo);
    EXPECT_EQ(a.stars, c.expected.stars);
    EXPECT_EQ(a.newLevel, c.expected.newLevel);
}

// Worked out by hand from the award table: mission, prize, perfect, first strike, combo x 3.
INSTANTIATE_TEST_SUITE_P(
    Table, AwardTest,
    ::testing::Values(
        AwardCase{"NewLevelTwoNil",
                  Match(MatchOutcome::CampaignWin, 3, 100, 5),
                  1,
                  2,
                  -1,
                  {100, 25, 40, 0, 15, 180, 3, true}},
        AwardCase{"NewLevelVip",
                  Match(MatchOutcome::CampaignWin, 0, 100, 0, true),
                  2,
                  -1,
                  -1,
                  {200, 25, 40, 10, 0, 275, 3, true}},
        AwardCase{"ReplayedLevel100",
                  Match(MatchOutcome::CampaignWin, 3, 100, 5),
                  1,
                  3,
                  -1,
                  {30, 25, 40, 0, 15, 110, 3, false}},
        AwardCase{"ReplayedLevel55Vip",
                  LostRound(Match(MatchOutcome::CampaignWin, 3, 55, 0)),
                  2,
                  9,
                  -1,
                  {32, 0, 40, 0, 0, 72, 3, false}},
        AwardCase{"CampaignLose",
                  Match(MatchOutcome::CampaignLose, 3, 100, 2, true),
                  1,
                  -1,
                  -1,
                  {0, 0, 0, 20, 6, 26, 0, false}},
        AwardCase{
            "BossWin", Boss(MatchOutcome::BossWin, 300, true), 1, -1, -1, {300, 25, 0, 10, 6, 341, 0, false}},
        AwardCase{
            "BossLose", Boss(MatchOutcome::BossLose, 300, true), 2, -1, -1, {0, 0, 0, 20, 6, 26, 0, false}},
        AwardCase{"SurvivalFirstRunToThree",
                  Match(MatchOutcome::SurvivalLose, 3, 120, 1),
                  1,
                  -1,
                  -1,
                  {120, 40, 0, 0, 3, 163, 0, false}},
        AwardCase{"SurvivalBelowBest",
                  Match(MatchOutcome::SurvivalLose, 2, 50, 0),
                  1,
                  -1,
                  3,
                  {50, 0, 0, 0, 0, 50, 0, false}},
        AwardCase{"SurvivalProgressClamped",
                  Match(MatchOutcome::SurvivalLose, 200, 0, 0),
                  1,
                  -1,
                  -1,
                  {0, 600, 0, 0, 0, 600, 0, false}}),
    [](const ::testing::TestParamInfo<AwardCase>& param) { return std::string(param.param.name); });

struct StarCase {
    const char* name;
    float health;
    int32_t stars;
};

class StarTest : public ::testing::TestWithParam<StarCase> {};

// Both thresholds belong to the higher rating: 0.5 already gives two stars and 0.7 three, while
// 0.49 leaves one.
TEST_P(StarTest, ByHealthLeft) {
    EXPECT_EQ(MatchResults::Stars(GetParam().health), GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, StarTest,
                         ::testing::Values(StarCase{"Health049", 0.49f, 1}, StarCase{"Health050", 0.5f, 2},
                                           StarCase{"Health069", 0.69f, 2}, StarCase{"Health070", 0.7f, 3}),
                         [](const ::testing::TestParamInfo<StarCase>& param) {
                             return std::string(param.param.name);
                         });

class MatchRecordTest : public ::testing::Test {
  protected:
    game::test::FirstRunProgress progress;
    GameManager& saved() { return *progress.manager; }
};

TEST_F(MatchRecordTest, ANewLevelWonIsPaidOnceStoredWithItsStarsAndOpensTheNext) {
    FinishedMatch won = Match(MatchOutcome::CampaignWin, 0, 100, 5);
    won.percentHealth = 0.6f;
    const MatchAward award = MatchResults::Record(won, saved());
    // 100 for the mission, 25 with no round lost, 40 for the perfect line and 5 x 3 for the combo;
    // 0.6 health lowers only the stars, to 2.
    EXPECT_EQ(award.total, 180);
    EXPECT_EQ(saved().GetCoin(), 180);
    EXPECT_EQ(saved().GetMaxCampaignLevelPass(), 0);
    const game::PlayerCampaignLevelData records = saved().GetCampaignLevel();
    // Level 0 becomes Pass and an Unlock entry for level 1 is added to the single first-run
    // record.
    ASSERT_EQ(records.data.size(), 2u);
    EXPECT_EQ(records.data[0].lvType, LevelType::Pass);
    EXPECT_EQ(records.data[0].star, 2);
    EXPECT_EQ(records.data[1].lvType, LevelType::Unlock);
    EXPECT_EQ(saved().WinNewCampaign(), 1);
    EXPECT_EQ(saved().WinCampaignCount(), 1);
    EXPECT_EQ(saved().Win10AllMode(), 1);
    EXPECT_EQ(saved().WinCampaignAndGet3Star(), 0);
}

TEST_F(MatchRecordTest, AReplayedLevelKeepsItsStarsUnlessTheNewResultIsBetter) {
    FinishedMatch first = Match(MatchOutcome::CampaignWin, 0, 100, 0);
    first.percentHealth = 0.6f;
    MatchResults::Record(first, saved());
    FinishedMatch worse = first;
    worse.percentHealth = 0.3f;
    // 0.3 health would be one star, so the stored 2 must stay; level 0 is already passed, so 100
    // coins pay only 30.
    EXPECT_EQ(MatchResults::Record(worse, saved()).mission, 30);
    EXPECT_EQ(saved().GetCampaignLevel().data[0].star, 2);
    FinishedMatch better = first;
    better.percentHealth = 0.9f;
    MatchResults::Record(better, saved());
    EXPECT_EQ(saved().GetCampaignLevel().data[0].star, 3);
    EXPECT_EQ(saved().WinNewCampaign(), 1);
    EXPECT_EQ(saved().WinCampaignCount(), 3);
    EXPECT_EQ(saved().WinCampaignAndGet3Star(), 1);
    EXPECT_EQ(saved().GetMaxCampaignLevelPass(), 0);
}

TEST_F(MatchRecordTest, ALostCampaignMatchPaysItsLinesAndRecordsNothingElse) {
    MatchResults::Record(Match(MatchOutcome::CampaignLose, 0, 100, 2, true), saved());
    // 20 for a first strike in a lost match and 2 x 3 for the combo; the 100 coins collected are
    // not paid.
    EXPECT_EQ(saved().GetCoin(), 26);
    EXPECT_EQ(saved().GetMaxCampaignLevelPass(), -1);
    EXPECT_EQ(saved().Win10AllMode(), 0);
    EXPECT_EQ(saved().GetCampaignLevel().data.size(), 1u);
}

TEST_F(MatchRecordTest, SurvivalKeepsTheBestRunAndPaysOnlyForProgressPastIt) {
    EXPECT_EQ(MatchResults::Record(Match(MatchOutcome::SurvivalLose, 3, 0, 0), saved()).prize, 40);
    EXPECT_EQ(saved().GetMaxSurvivalLevelPass(), 3);
    // Falling short of the best run neither pays a prize nor lowers the stored 3.
    EXPECT_EQ(MatchResults::Record(Match(MatchOutcome::SurvivalLose, 2, 0, 0), saved()).prize, 0);
    EXPECT_EQ(saved().GetMaxSurvivalLevelPass(), 3);
    EXPECT_EQ(saved().GetCoin(), 40);
}

TEST_F(MatchRecordTest, BeatingTheLastBossOpensNothing) {
    MatchResults::Record(Boss(MatchOutcome::BossWin, 100, false), saved());  // boss 4 first
    FinishedMatch last = Boss(MatchOutcome::BossWin, 100, false);
    last.index = 19;
    const game::PlayerBossLevelData before = saved().BossInfor();
    MatchResults::Record(last, saved());
    const game::PlayerBossLevelData after = saved().BossInfor();
    // The list holds bosses 0 to 19, so the last one has no next entry to unlock.
    ASSERT_EQ(after.data.size(), 20u);
    EXPECT_EQ(after.data[19].lvType, LevelType::Pass);
    EXPECT_EQ(after.data[19].percent, 0.0f);
    EXPECT_FALSE(after.data[19].isMaxHealth);
    for (size_t i = 0; i < 19; ++i) EXPECT_EQ(after.data[i].lvType, before.data[i].lvType) << i;
}

TEST_F(MatchRecordTest, BeatingABossOpensTheNextUnlessItIsAlreadyBeaten) {
    game::PlayerBossLevelData bosses = saved().BossInfor();
    // Boss 6 is marked beaten before boss 5, so winning against 5 must not set it back to Unlock.
    bosses.data[6] = {6, LevelType::Pass, 0, false};
    saved().BossInfor(bosses);
    FinishedMatch five = Boss(MatchOutcome::BossWin, 100, false);
    five.index = 5;
    MatchResults::Record(five, saved());
    EXPECT_EQ(saved().BossInfor().data[6].lvType, LevelType::Pass);
    FinishedMatch seven = five;
    seven.index = 7;
    MatchResults::Record(seven, saved());
    EXPECT_EQ(saved().BossInfor().data[8].lvType, LevelType::Unlock);
    EXPECT_EQ(saved().Win10AllMode(), 2);
}

TEST_F(MatchRecordTest, ALostBossFightKeepsTheHealthTheBossHadLeft) {
    FinishedMatch lost = Boss(MatchOutcome::BossLose, 100, false);
    lost.bossHealthAmount = 0.3f;
    MatchResults::Record(lost, saved());
    // The helper's index is 4. The boss stays open to be fought again, and with 0.3 of its health
    // left it no longer counts as being at full health.
    const game::BossLevelInfor boss = saved().BossInfor().data[4];
    EXPECT_EQ(boss.lvType, LevelType::Unlock);
    EXPECT_FLOAT_EQ(boss.percent, 0.3f);
    EXPECT_FALSE(boss.isMaxHealth);
    EXPECT_EQ(saved().Win10AllMode(), 0);
}

TEST_F(MatchRecordTest, ABossOutsideTheListIsLoggedAndNeitherPaidNorRecorded) {
    for (int32_t index : {-1, 20}) {
        FinishedMatch m = Boss(MatchOutcome::BossWin, 100, false);
        m.index = index;
        engine::Log::Clear();
        EXPECT_EQ(MatchResults::Record(m, saved()).total, 0);
        EXPECT_TRUE(engine::Log::Contains("Boss Level.txt has no boss " + std::to_string(index)));
    }
    EXPECT_EQ(saved().GetCoin(), 0);
    EXPECT_EQ(saved().Win10AllMode(), 0);
}

TEST_F(MatchRecordTest, MissingCampaignRecordsAreRebuiltFromTheHighestPassedLevel) {
    // An older build moved "Max pass campaign" on and left the save file at its first entry.
    saved().SetMaxCampaignLevelPass(4);
    // Level 2 is below the stored pass of 4, so this is a replay and pays 30 instead of 100.
    FinishedMatch replay = Match(MatchOutcome::CampaignWin, 2, 100, 0);
    replay.percentHealth = 0.9f;
    MatchResults::Record(replay, saved());
    const game::PlayerCampaignLevelData records = saved().GetCampaignLevel();
    // Levels 0 to 4 plus the newly open level 5. A rebuilt entry gets one star, as level 3 shows,
    // while level 2 takes the three stars just won.
    ASSERT_EQ(records.data.size(), 6u);
    EXPECT_EQ(records.data[2].star, 3);
    EXPECT_EQ(records.data[3].lvType, LevelType::Pass);
    EXPECT_EQ(records.data[3].star, 1);
    EXPECT_EQ(records.data[5].lvType, LevelType::Unlock);
    EXPECT_TRUE(engine::Log::Contains("Campaign Level.txt has no record of level 1"));
    EXPECT_EQ(saved().GetCoin(), 30 + 25 + 40);
}

}  // namespace
