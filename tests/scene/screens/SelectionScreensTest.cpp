/*
 * Drives the campaign stage list, its level map and the boss list, and checks both what they show
 * and what they leave in the player's progress. A test that needs a history writes it through
 * progress() first, then opens the screen through ui() and runs a frame, because the expectations
 * are about records as they stood when the screen opened. The screens are then reached through
 * their static ins pointers, so the helpers that follow those pointers are for use after opening.
 * The boss tests extend the campaign fixture and share its helpers. StageOpenTest stands apart: it
 * checks the opening rule as a plain function, with no scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/API.h"
#include "game/modes/BossModeController.h"
#include "game/modes/BossSelection.h"
#include "game/modes/CampaignController.h"
#include "game/modes/LevelMap.h"
#include "game/modes/StageSelection.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/PagedSnap.h"
#include "game/ui/UIManager.h"
#include "scene/screens/MenuSceneFixture.h"

namespace {

using game::LevelType;
using game::ShowLevel;
using game::ShowStage;
using game::StageChildUI;

// One row for StageOpenTest. maxPass is the zero-based index of the highest level passed, with -1
// for none, while stages count from 1.
struct OpenCase {
    const char* name;
    int32_t maxPass;
    int32_t lastOpenStage;  // stages 1 to this one are open, the rest closed
};

class StageOpenTest : public ::testing::TestWithParam<OpenCase> {};

// Twenty levels make a stage, so stage n opens once level 20 * (n - 1) - 1 is passed. Stage 2
// needs level 19 and stage 3 needs level 39; with 18 as the highest, stage 2 is still closed.
// Stage 1 is open even at -1. Looping over 20 stages for every case also catches a stage that
// opens too early further down the list.
TEST_P(StageOpenTest, EachStageOpensWhenTheOneBeforeIsPassed) {
    for (int32_t stage = 1; stage <= 20; ++stage)
        EXPECT_EQ(StageChildUI::IsOpen(stage, GetParam().maxPass), stage <= GetParam().lastOpenStage)
            << stage;
}

// The values sit on both sides of the first boundary (18 and 19) and on the second (39), where an
// off-by-one in the rule would show.
INSTANTIATE_TEST_SUITE_P(HighestPassed, StageOpenTest,
                         ::testing::Values(OpenCase{"NothingPassed", -1, 1}, OpenCase{"Level18", 18, 1},
                                           OpenCase{"Level19", 19, 2}, OpenCase{"Level39", 39, 3}),
                         [](const ::testing::TestParamInfo<OpenCase>& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // names in the cases are written without spaces.
                             return std::string(param.param.name);
                         });

class SelectionScreensTest : public game::testing::MenuSceneFixture {
  protected:
    // The frame after showing the screen lets the scene process the change before a test looks at
    // the items.
    void OpenCampaign() {
        ui().ShowCampaignStage();
        Frame();
    }
    // Takes a stage number from 1. A row holds two stages: child1 covers the first kRows stages
    // and child2 the next kRows, so stage 1 is row 0 child1 and stage kRows + 1 is row 0 child2.
    // Numbers below 1 or above 2 * kRows have no item.
    StageChildUI& Stage(int32_t index) {
        ShowStage& list = *ShowStage::ins;
        const int32_t row = (index - 1) % ShowStage::kRows;
        return *(index <= ShowStage::kRows ? list.items[row]->child1 : list.items[row]->child2);
    }
    // The index is the slot on the level map, from 0. It equals the campaign level only while
    // stage 1 is shown, which is how the tests here use it.
    game::CampaignLV& Level(int32_t i) { return *ShowLevel::ins->levels[static_cast<size_t>(i)]; }
    // Reads the icon's own active flag and ignores its parents, so an icon on a hidden map can
    // still count as shown.
    static bool Shown(const engine::Image* image) { return image->gameObject().activeSelf(); }
    /// Levels 0 to `last` won with `stars` each, as the results record them.
    void PassLevels(int32_t last, int32_t stars) {
        // The records and the highest-passed mark are stored separately and both must be set. A
        // mark without records is the damaged state that
        // MissingLevelRecordsAreRebuiltFromTheHighestPassedLevelAndSaid sets up on purpose.
        for (int32_t i = 0; i <= last; ++i) progress().UpdateCampaignLevel({i, LevelType::Pass, stars});
        progress().SetMaxCampaignLevelPass(last);
    }
};

// Covers the state before anything is won: one open stage with one open level, and locks on the
// other 19 of both.
TEST_F(SelectionScreensTest, FreshProgressOpensTheFirstStageAndItsFirstLevelOnly) {
    OpenCampaign();
    EXPECT_TRUE(Stage(1).isCanShowLevel);
    EXPECT_FALSE(Shown(Stage(1).lockIcon));
    EXPECT_EQ(Stage(1).stageName->text, "Stage 1");
    for (int32_t stage = 2; stage <= 20; ++stage) {
        EXPECT_FALSE(Stage(stage).isCanShowLevel) << stage;
        EXPECT_TRUE(Shown(Stage(stage).lockIcon)) << stage;
    }
    Stage(1).btnStage->Click();
    EXPECT_TRUE(ShowLevel::ins->levelMap->activeSelf());
    EXPECT_EQ(ShowLevel::ins->stageTitle->text, "STAGE 1") << "the map says which stage it shows";
    EXPECT_FALSE(ShowStage::ins->stageMap->activeSelf());
    EXPECT_TRUE(Level(0).isCanPlay);
    EXPECT_FALSE(Shown(Level(0).lockImage));
    // An open level that has not been won has no stars, so being playable and having stars are
    // checked apart.
    for (engine::Image* star : {Level(0).star1, Level(0).star2, Level(0).star3}) EXPECT_FALSE(Shown(star));
    for (int32_t i = 1; i < 20; ++i) {
        EXPECT_FALSE(Level(i).isCanPlay) << i;
        EXPECT_TRUE(Shown(Level(i).lockImage)) << i;
    }
    // curStage counts from 0, so 0 still means stage 1, opened above. Had the click on stage 2
    // been accepted, the value would have moved on.
    Stage(2).btnStage->Click();
    EXPECT_EQ(ShowStage::ins->curStage, 0) << "a closed stage opens nothing";
}

TEST_F(SelectionScreensTest, TheLevelMapIsTitledWithItsStage) {
    // A highest level of 45 lies in stage 3, which spans levels 40 to 59 and opened with level 39.
    PassLevels(45, 3);
    OpenCampaign();
    Stage(3).btnStage->Click();
    EXPECT_EQ(ShowLevel::ins->stageTitle->text, "STAGE 3");
}

// The stars are not filled from left to right: one star lights the middle image, two light the
// outer pair, and three light them all. Level 3 has no win and lights none.
TEST_F(SelectionScreensTest, LevelsShowTheStarsOfTheirRecord) {
    PassLevels(2, 1);
    // PassLevels gives the three levels one star each; these calls raise levels 1 and 2, leaving
    // 1, 2 and 3 stars on levels 0 to 2.
    progress().UpgradeStarCampaignLevel({1, LevelType::Pass, 2});
    progress().UpgradeStarCampaignLevel({2, LevelType::Pass, 3});
    OpenCampaign();
    // Calls the map directly with a zero-based stage, so 0 is stage 1.
    ShowLevel::ins->ShowLevelMap(0);
    const struct {
        int32_t level;
        bool left, middle, right;
    } cases[] = {
        {0, false, true, false}, {1, true, false, true}, {2, true, true, true}, {3, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(Level(c.level).star1), c.left) << c.level;
        EXPECT_EQ(Shown(Level(c.level).star2), c.middle) << c.level;
        EXPECT_EQ(Shown(Level(c.level).star3), c.right) << c.level;
    }
    EXPECT_TRUE(Level(3).isCanPlay);
    // The total is 1 + 2 + 3 = 6, set against the 45 stars the reward asks for, not against the 60
    // that twenty levels could give.
    EXPECT_EQ(ShowLevel::ins->stageStarText->text, "6/45\nstage reward");
}

TEST_F(SelectionScreensTest, AStageRewardIsPaidOnceWhenItsStarsAreEnough) {
    PassLevels(14, 3);  // 45 stars in stage 1
    OpenCampaign();
    Stage(1).btnStage->Click();
    ShowLevel& map = *ShowLevel::ins;
    ASSERT_EQ(map.stageRewardCount, 45);
    // If the two colours were equal, the colour checks below would pass without telling a payable
    // reward from a taken one.
    ASSERT_NE(map.claimColour, map.greyedColour);
    EXPECT_EQ(map.rewardFace->colour(), map.claimColour) << "a reward that pays looks pressable";
    EXPECT_EQ(map.rewardCaption->text, "CLAIM");
    // Calls the handler directly instead of clicking the button, so the handler's own guard is
    // what the second call further down relies on.
    map.Reward();
    EXPECT_EQ(map.rewardFace->colour(), map.greyedColour) << "a taken reward no longer does";
    EXPECT_EQ(map.rewardCaption->text, "CLAIMED");
    EXPECT_TRUE(map.rewardPopup->activeSelf());
    EXPECT_EQ(progress().GetCoin(), 500);
    EXPECT_EQ(progress().GetGem(), 5);
    // Rewards taken are kept by zero-based stage; entry 0 is stage 1, and this flag is what has to
    // outlast the popup.
    EXPECT_TRUE(progress().GetStageReward()[0]);
    EXPECT_EQ(map.rewardPopup->GetComponent<game::StageReward>()->coinValue->text, "500");
    Frame();
    map.rewardPopup->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(map.rewardPopup->activeSelf());
    // The stars still add up to 45 here, so only the record of the reward being taken can stop a
    // second payment.
    map.Reward();
    EXPECT_FALSE(map.rewardPopup->activeSelf());
    EXPECT_EQ(progress().GetCoin(), 500) << "a second press pays nothing";
}

TEST_F(SelectionScreensTest, TooFewStarsPayNoStageReward) {
    // Fourteen levels at 3 stars give 42, one level short of the 45 needed.
    PassLevels(13, 3);  // 42 stars
    OpenCampaign();
    Stage(1).btnStage->Click();
    EXPECT_EQ(ShowLevel::ins->rewardFace->colour(), ShowLevel::ins->greyedColour) << "nothing to claim yet";
    // The caption stays CLAIM because nothing has been taken; only the grey face tells the player
    // that the reward is out of reach.
    EXPECT_EQ(ShowLevel::ins->rewardCaption->text, "CLAIM");
    ShowLevel::ins->Reward();
    EXPECT_FALSE(ShowLevel::ins->rewardPopup->activeSelf());
    EXPECT_EQ(progress().GetCoin(), 0);
    EXPECT_FALSE(progress().GetStageReward()[0]);
}

TEST_F(SelectionScreensTest, TheKeysFocusOnlyWhatCanBePressed) {
    // Runs a frame before reading the targets, so the answer reflects the clicks and progress
    // changes made just before the call.
    const auto reachable = [this](const engine::Button* button) {
        Frame();
        const std::vector<game::FocusNavigator::Target>& targets = game->screens().navigator->Targets();
        return std::any_of(targets.begin(), targets.end(),
                           [button](const game::FocusNavigator::Target& t) { return t.button == button; });
    };
    PassLevels(13, 3);  // stage 1 open with 42 stars, short of its reward; stage 2 locked
    OpenCampaign();
    EXPECT_TRUE(reachable(Stage(1).btnStage));
    for (int32_t stage = 2; stage <= 20; ++stage) EXPECT_FALSE(reachable(Stage(stage).btnStage)) << stage;

    Stage(1).btnStage->Click();
    ShowLevel& map = *ShowLevel::ins;
    // Level 13 is the highest passed, so 14 is the next one open and 15 is the first one locked.
    EXPECT_TRUE(reachable(Level(14).playBtn));
    EXPECT_FALSE(reachable(Level(15).playBtn)) << "a locked level";
    EXPECT_FALSE(reachable(map.reward)) << "a reward short of its stars";

    // Brings the total from 42 to 45 while the highest-passed mark stays at 13. The map is then
    // shown again so that it counts the new stars.
    progress().UpgradeStarCampaignLevel({14, LevelType::Pass, 3});  // 45 stars
    map.ShowLevelMap(0);
    EXPECT_TRUE(reachable(map.reward));
    map.Reward();
    map.rewardPopup->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(reachable(map.reward)) << "a reward taken";
    EXPECT_EQ(progress().GetCoin(), 500);
}

TEST_F(SelectionScreensTest, AStageRewardTableTooShortPaysNothingAndSaysSo) {
    OpenCampaign();
    auto* popup = ShowLevel::ins->rewardPopup->GetComponent<game::StageReward>();
    // Three entries leave indexes 0 to 2, so paying for index 7 must be refused by a bounds check
    // instead of reading past the end.
    popup->data.data.resize(3);
    engine::Log::Clear();
    popup->Pay(7);
    EXPECT_EQ(progress().GetCoin(), 0);
    EXPECT_TRUE(engine::Log::Contains("StageReward.json: no entry data[7]"));
}

TEST_F(SelectionScreensTest, MissingLevelRecordsAreRebuiltFromTheHighestPassedLevelAndSaid) {
    // An older build moved "Max pass campaign" on and kept the save file at its first entry.
    progress().SetMaxCampaignLevelPass(4);
    // Clearing the log ties the message checked below to opening the screens, not to earlier
    // setup.
    engine::Log::Clear();
    OpenCampaign();
    Stage(1).btnStage->Click();
    EXPECT_TRUE(engine::Log::Contains("Campaign Level.txt has no record of level 1"));
    for (int32_t i = 0; i <= 4; ++i) {
        EXPECT_TRUE(Level(i).isCanPlay) << i;
        // star2 is the middle image, the one that stands for a single star. The real star count is
        // lost with the record, so a rebuilt level gets the lowest passing result.
        EXPECT_TRUE(Shown(Level(i).star2)) << i << ": passed at one star";
    }
    EXPECT_TRUE(Level(5).isCanPlay);
    EXPECT_FALSE(Shown(Level(5).lockImage));
    EXPECT_FALSE(Level(6).isCanPlay);
    // Five passed levels, 0 to 4, and the open level 5 make six records.
    EXPECT_EQ(progress().GetCampaignLevel().data.size(), 6u) << "the rebuilt records are kept";
}

TEST_F(SelectionScreensTest, PlayingAnOpenLevelStartsItsMatch) {
    OpenCampaign();
    Stage(1).btnStage->Click();
    Frame();  // the map's buttons are wired as it starts
    // Goes past the button to the method itself, which has to refuse a locked level on its own.
    Level(1).PlayCampaignGame();
    EXPECT_NE(game->fight().campaign->curIndex, 1) << "a locked level does not start";
    Level(0).playBtn->Click();
    EXPECT_EQ(game->fight().campaign->curIndex, 0);
    // Checks the parents too, so the fight's interface must really be on display and not merely
    // enabled under a hidden object.
    EXPECT_TRUE(game->fight().onPlayUi->activeInHierarchy());
}

class BossListTest : public SelectionScreensTest {
  protected:
    // The returned reference is the current list screen. Records have to be stored before this
    // call for the opening page to follow them.
    game::ShowBossUI& Open() {
        ui().ShowBossStage();
        Frame();
        return *game::ShowBossUI::ins;
    }
    // Edits a copy of the boss table and writes the whole table back. The index must already
    // exist, since operator[] does not check it. percent is the share of health left, from 0 to 1.
    void StoreBoss(int32_t index, LevelType type, float percent) {
        game::PlayerBossLevelData bosses = progress().BossInfor();
        bosses.data[static_cast<size_t>(index)] = {index, type, percent, false};
        progress().BossInfor(bosses);
    }
};

TEST_F(BossListTest, ShowsTheBossOfThePageWithItsHealthLeftAndBadges) {
    StoreBoss(0, LevelType::Pass, 0);
    // 0.355 separates the two displays: the text drops the fraction and reads 35%, where rounding
    // 35.5 would give 36%, while the bar keeps the exact value.
    StoreBoss(1, LevelType::Unlock, 0.355f);
    game::ShowBossUI& list = Open();
    EXPECT_TRUE(Shown(list.items[0]->killIm));
    EXPECT_FALSE(Shown(list.items[0]->lockIm));
    EXPECT_TRUE(Shown(list.items[2]->lockIm));
    // Boss 0 is beaten, so the list opens on boss 1 and one step back reaches boss 0.
    list.snapScroll->PreviousScreen();
    EXPECT_EQ(list.curIndex, 0);
    EXPECT_EQ(list.percentText->text, "0%");
    list.snapScroll->NextScreen();
    EXPECT_EQ(list.curIndex, 1);
    EXPECT_EQ(list.percentText->text, "35%");
    EXPECT_FLOAT_EQ(list.foreIm->fillAmount(), 0.355f);
    EXPECT_FALSE(list.bossName->text.empty());
    EXPECT_TRUE(list.startNewMatchBtn->gameObject().activeSelf());
    // Selects a boss through its item instead of by paging; the details and buttons must follow in
    // the same way.
    list.items[2]->Show();
    EXPECT_EQ(list.curIndex, 2);
    EXPECT_FALSE(list.startNewMatchBtn->gameObject().activeSelf()) << "a locked boss cannot be fought";
    EXPECT_FALSE(list.continueBtn->gameObject().activeSelf());
}

// The arguments of one StoreBoss call, kept as data so that a case can list several.
struct BossRecord {
    int32_t index;
    LevelType type;
    float percent;
};

struct OpeningCase {
    const char* name;
    std::vector<BossRecord> records;  // over the first-run records
    int32_t page;                     // the boss the list opens on
    bool continues;                   // CONTINUE (AD) beside FIGHT
};

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class BossListOpeningTest : public BossListTest, public ::testing::WithParamInterface<OpeningCase> {};

// The rectangle's x is its left edge, so a button at 800 with a width of 320 has its centre at
// 960.
float CentreX(const engine::Button* button) {
    const engine::CanvasRect r = button->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
    return r.x + r.width / 2;
}

// The list opens on the boss a player fights next, and its buttons stand centred on the screen
// whether CONTINUE shows or not.
TEST_P(BossListOpeningTest, OpensOnTheFirstBossNotBeatenWithItsButtonsCentred) {
    const OpeningCase& c = GetParam();
    // Stored before opening, because the opening page is chosen from these records.
    for (const BossRecord& r : c.records) StoreBoss(r.index, r.type, r.percent);
    game::ShowBossUI& list = Open();
    EXPECT_EQ(list.curIndex, c.page);
    EXPECT_EQ(list.snapScroll->CurrentPage(), c.page);
    ASSERT_TRUE(list.startNewMatchBtn->gameObject().activeSelf());
    ASSERT_EQ(list.continueBtn->gameObject().activeSelf(), c.continues);
    const float middle = 1920.0f / 2;
    // A lone FIGHT button must take the middle itself, not keep the place it has beside CONTINUE.
    if (!c.continues) {
        EXPECT_FLOAT_EQ(CentreX(list.startNewMatchBtn), middle);
        return;
    }
    // With both buttons the pair is centred, not either one: centres at 700 and 1220 average 960
    // and lie 520 apart, which passes both checks.
    const float fight = CentreX(list.startNewMatchBtn), more = CentreX(list.continueBtn);
    EXPECT_FLOAT_EQ((fight + more) / 2, middle);
    EXPECT_GT(more - fight, 460) << "the two buttons apart, FIGHT first";
}

std::vector<BossRecord> AllBeaten() {
    std::vector<BossRecord> records;
    for (int32_t i = 0; i < 20; ++i) records.push_back({i, LevelType::Pass, 0});
    return records;
}

// CONTINUE depends on a fight already begun: an unlocked boss at 0.4 or 0.25 health offers it,
// while one at full health does not. With every boss beaten there is no next one, and the list
// falls back to page 0.
INSTANTIATE_TEST_SUITE_P(
    Bosses, BossListOpeningTest,
    ::testing::Values(OpeningCase{"NewPlayer", {}, 0, false},
                      OpeningCase{"LostToTheFirst", {{0, LevelType::Unlock, 0.4f}}, 0, true},
                      OpeningCase{
                          "FirstBeaten", {{0, LevelType::Pass, 0}, {1, LevelType::Unlock, 1}}, 1, false},
                      OpeningCase{"ThreeBeatenLostToTheFourth",
                                  {{0, LevelType::Pass, 0},
                                   {1, LevelType::Pass, 0},
                                   {2, LevelType::Pass, 0},
                                   {3, LevelType::Unlock, 0.25f}},
                                  3,
                                  true},
                      OpeningCase{"AllBeaten", AllBeaten(), 0, false}),
    [](const ::testing::TestParamInfo<OpeningCase>& param) { return std::string(param.param.name); });

TEST_F(BossListTest, ABossFileOfTheWrongSizeOrABossOutsideTheListShowsSoundAndSaysSo) {
    // Written straight to disk, past progress(), because StoreBoss could not leave a table with
    // one entry.
    engine::FileSystem::WriteTextAtomic(
        folder.Path() + "/saveBoss Level.txt",
        R"({"data":[{"index":0,"lvType":2,"percent":0.0,"isMaxHealth":false}]})");
    engine::Log::Clear();
    game::ShowBossUI& list = Open();
    EXPECT_TRUE(engine::Log::Contains("Boss Level.txt"));
    EXPECT_EQ(list.bossData.data.size(), 20u);
    EXPECT_TRUE(list.startNewMatchBtn->gameObject().activeSelf()) << "boss 0 can be fought";
    engine::Log::Clear();
    // Valid indexes run from 0 to 19, so 20 is the first one outside. The buttons must go and the
    // health must read 0% instead of keeping boss 0's details.
    list.ShowInfor(20);
    EXPECT_TRUE(engine::Log::Contains("Boss Level.txt has no entry 20"));
    EXPECT_FALSE(list.startNewMatchBtn->gameObject().activeSelf());
    EXPECT_EQ(list.percentText->text, "0%");
}

// A new fight is marked by isNext being false and percent being 1, whereas continuing sets isNext
// and carries the stored health over.
TEST_F(BossListTest, StartingAFightCountsTheDayAndFightsAtFullHealth) {
    game::ShowBossUI& list = Open();
    list.startNewMatchBtn->Click();
    EXPECT_EQ(progress().JoinOneBossMode(), 1);
    EXPECT_EQ(game->fight().bossMode->curIndex, 0);
    EXPECT_FALSE(game->fight().bossMode->isNext);
    EXPECT_FLOAT_EQ(game->fight().bossMode->percent, 1);
    EXPECT_TRUE(game->fight().onPlayUi->activeInHierarchy());
}

TEST_F(BossListTest, ContinuingALostFightStartsTheBossAtTheHealthItHadLeft) {
    StoreBoss(0, LevelType::Unlock, 0.3f);
    game::ShowBossUI& list = Open();
    list.OnCompelete();  // as after a watched video
    EXPECT_TRUE(game->fight().bossMode->isNext);
    EXPECT_FLOAT_EQ(game->fight().bossMode->percent, 0.3f);
    // Continuing counts as a join for the day just as a new fight does.
    EXPECT_EQ(progress().JoinOneBossMode(), 1);
}

// Calls the same completion handler as the test above, but on a beaten boss: no join is counted
// and no fight opens.
TEST_F(BossListTest, ABeatenBossHasNothingToContinue) {
    StoreBoss(0, LevelType::Pass, 0);
    game::ShowBossUI& list = Open();
    list.OnCompelete();
    EXPECT_EQ(progress().JoinOneBossMode(), 0);
    EXPECT_FALSE(game->fight().onPlayUi->activeInHierarchy());
}

}  // namespace
