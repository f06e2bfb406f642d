/*
 * Fights matches to their end and checks the result screens that follow: what they pay, where
 * their buttons lead and when a full-screen ad may appear. A test starts a fight, waits until the
 * fighters are released, fells one side with a single huge blow and lets the round end; a campaign
 * match takes two such rounds, a boss fight one. The award is paid when the result appears, so
 * leaving it or showing it again must not change the coins, while a video watched to its end adds
 * the award once more. The last suite runs one ad check over many ways to finish and leave a
 * fight.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/API.h"
#include "game/ads/LocalAds.h"
#include "game/combat/Entity.h"
#include "game/modes/BossModeController.h"
#include "game/modes/CampaignController.h"
#include "game/modes/CampaignModeManager.h"
#include "game/modes/GameController.h"
#include "game/modes/LevelMap.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/ResultScreen.h"
#include "game/modes/SurvivalModeManager.h"
#include "game/ui/UIManager.h"
#include "scene/screens/MenuSceneFixture.h"

namespace {

// Frames counts frames, not seconds, and one frame lasts 1/60 s, so 4 * kSecond runs four seconds
// of the fight. The calendar clock stands still meanwhile.
constexpr int kSecond = 60;

class ResultScreensTest : public game::testing::MenuSceneFixture {
  protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // A boss is held in a different field from other enemies, so the mode decides which one to
    // strike. The object may exist while inactive; whether it is active tells if the fight has
    // begun.
    engine::GameObject* Opponent() const {
        const game::GameController& root = *game->fight().gameController;
        return root.mode == game::GameMode::BossMode ? root.bossCache : root.enemyCache;
    }
    /// The opponent struck down once the fighters are released, and the round left to end.
    void WinRound() {
        Frames(4 * kSecond);
        // The damage is far above any fighter's health, so one blow ends the round.
        Opponent()->GetComponent<game::Entity>()->TakenDamageBody(1e9f);
        Frames(2 * kSecond);
    }
    engine::GameObject& CampaignWin() { return *game->fight().campaignMode->winUI; }
};

TEST_F(ResultScreensTest, AWonCampaignMatchShowsItsLinesAndPaysThemOnce) {
    game->StartCampaign(0);
    WinRound();
    // A campaign match needs two rounds won, so the same helper is called again below.
    EXPECT_FALSE(CampaignWin().activeInHierarchy()) << "one round does not decide the match";
    WinRound();
    ASSERT_TRUE(CampaignWin().activeInHierarchy());
    const game::OnCampaignWinUI& screen = *game::OnCampaignWinUI::ins;
    // The run starts with no coins, so the whole purse equals the award.
    const int32_t paid = progress().GetCoin();
    EXPECT_EQ(paid, screen.award.total);
    EXPECT_EQ(screen.totalText->text, std::to_string(paid));
    EXPECT_EQ(screen.prizeText->text, "25");
    EXPECT_GT(screen.award.mission, 0);
    // This is the index of the highest level passed. It is -1 before the first win, so 0 means
    // that the first level is recorded.
    EXPECT_EQ(progress().GetMaxCampaignLevelPass(), 0);

    // The panel stands below the fight's clock and the rounds won, inside the picture.
    const engine::CanvasRect panel = CampaignWin().GetComponent<engine::RectTransform>()->canvasRect();
    const auto rectOf = [](const engine::GameObject& o) {
        return o.GetComponent<engine::RectTransform>()->canvasRect();
    };
    EXPECT_TRUE(
        engine::CanvasRect::Intersect(panel, rectOf(game->fight().onPlay->timeCountDown->gameObject()))
            .empty());
    const game::CampaignModeManager& rounds = *game->fight().campaignMode;
    // Goes through the round markers of both sides; an empty intersection with the panel means
    // that the marker stays visible.
    for (const auto* markers : {&rounds.playerIm, &rounds.enemyIm})
        for (const engine::Image* marker : *markers)
            EXPECT_TRUE(engine::CanvasRect::Intersect(panel, rectOf(marker->gameObject())).empty());
    EXPECT_LE(panel.yMax(), 1080);

    // The fight screen hidden and shown again with the result on it: nothing is paid twice.
    game->fight().onPlayUi->SetActive(false);
    // Showing the parent again makes the result active a second time, which must not count as a
    // second win. The frame after it lets delayed work run before the coins are read.
    game->fight().onPlayUi->SetActive(true);
    Frame();
    EXPECT_TRUE(CampaignWin().activeInHierarchy());
    EXPECT_EQ(progress().GetCoin(), paid);
    EXPECT_EQ(progress().WinCampaignCount(), 1);

    // The next match takes the result away.
    game->StartCampaign(1);
    Frames(3 * kSecond);
    EXPECT_FALSE(CampaignWin().activeInHierarchy());
    EXPECT_FALSE(game->fight().campaignMode->loseUI->activeInHierarchy());
    EXPECT_EQ(progress().GetCoin(), paid);
}

TEST_F(ResultScreensTest, ContinuingAfterAWinShowsTheStagesLevelMapWithTheNextLevelOpen) {
    // Starts the level directly, with none of the earlier ones played. Winning 20 is enough to
    // open 21, while 22 stays shut.
    game->StartCampaign(20);
    WinRound();
    WinRound();
    ASSERT_TRUE(CampaignWin().activeInHierarchy());
    game::OnCampaignWinUI::ins->continueBtn->Click();
    EXPECT_FALSE(CampaignWin().activeSelf());
    EXPECT_FALSE(game->fight().onPlayUi->activeInHierarchy());
    EXPECT_FALSE(game->fight().campaignMode->campaignUI->activeSelf());
    ASSERT_TRUE(game::ShowLevel::ins->levelMap->activeInHierarchy());
    // The map's first button carries level 20, so the buttons after it stand for 21 and 22.
    EXPECT_EQ(game::ShowLevel::ins->levels[0]->levelIndex, 20);
    EXPECT_TRUE(game::ShowLevel::ins->levels[1]->isCanPlay) << "level 21 is open now";
    EXPECT_FALSE(game::ShowLevel::ins->levels[2]->isCanPlay);
}

TEST_F(ResultScreensTest, AWatchedVideoDoublesTheAwardOnceAndASkippedOnePaysNothingMore) {
    game->StartBoss(0);
    WinRound();
    ASSERT_TRUE(game->fight().bossMode->winUi->activeInHierarchy());
    const int32_t total = game::OnBossWin::ins->total;
    // The plain award is already paid at this point, which is why a watched video brings the purse
    // to 2 * total and not to 3 * total.
    ASSERT_EQ(progress().GetCoin(), total);
    game::OnBossWin::ins->rewardVideoBtn->Click();
    Frame();
    // Skipping must leave the screen and its video button in use, because the second half of the
    // test presses the same button again.
    game::LocalAds::ins->SkipVideo();
    Frames(kSecond);
    EXPECT_EQ(progress().GetCoin(), total) << "a skipped video pays nothing";
    EXPECT_TRUE(game->fight().bossMode->winUi->activeInHierarchy()) << "the screen stays";
    game::OnBossWin::ins->rewardVideoBtn->Click();
    Frame();
    game::LocalAds::ins->FinishVideo();
    Frames(kSecond);
    EXPECT_EQ(progress().GetCoin(), 2 * total);
    EXPECT_FALSE(game->fight().bossMode->winUi->activeSelf());
    EXPECT_TRUE(ui().bossMode->activeInHierarchy()) << "on to the boss list";
}

TEST_F(ResultScreensTest, ALostCampaignMatchRetriesTheSameLevel) {
    game->StartCampaign(3);
    // The player is struck down in both rounds, which loses the match without a third one.
    for (int round = 0; round < 2; ++round) {
        Frames(4 * kSecond);
        game->fight().gameController->playerCache->GetComponent<game::Entity>()->TakenDamageBody(1e9f);
        Frames(2 * kSecond);
    }
    engine::GameObject& lose = *game->fight().campaignMode->loseUI;
    ASSERT_TRUE(lose.activeInHierarchy());
    EXPECT_FALSE(CampaignWin().activeInHierarchy());
    // -1 shows that the lost level 3 was not recorded as passed.
    EXPECT_EQ(progress().GetMaxCampaignLevelPass(), -1);
    game::OnCampaignLoseUI::ins->retryBtn->Click();
    EXPECT_FALSE(lose.activeSelf());
    game::LocalAds::ins->CloseFull();  // the fight's full-screen ad comes before the next fight
    Frames(4 * kSecond);
    EXPECT_EQ(game->fight().campaign->curIndex, 3);
    EXPECT_TRUE(Opponent()->activeInHierarchy()) << "the same level is fought again";
}

TEST_F(ResultScreensTest, ABeatenBossIsRecordedAtNoHealthLeftAndTheScreenLeavesForTheBossList) {
    game->StartBoss(0);
    WinRound();
    ASSERT_TRUE(game->fight().bossMode->winUi->activeInHierarchy());
    // A copy taken before the screen is left. A beaten boss is stored with 0 percent left and the
    // full-health mark cleared, and the boss after it is unlocked.
    const game::BossLevelInfor beaten = progress().BossInfor().data[0];
    EXPECT_EQ(beaten.lvType, game::LevelType::Pass);
    EXPECT_EQ(beaten.percent, 0.0f);
    EXPECT_FALSE(beaten.isMaxHealth);
    EXPECT_EQ(progress().BossInfor().data[1].lvType, game::LevelType::Unlock);
    EXPECT_EQ(progress().Win10AllMode(), 1);
    const int32_t paid = progress().GetCoin();
    EXPECT_GE(paid, 25);
    game::OnBossWin::ins->continueBtn->Click();
    EXPECT_FALSE(game->fight().bossMode->winUi->activeSelf());
    EXPECT_FALSE(game->fight().onPlayUi->activeInHierarchy());
    EXPECT_TRUE(ui().bossMode->activeInHierarchy());
    EXPECT_EQ(progress().GetCoin(), paid);
}

// Plain function pointers are enough because the steps are lambdas without captures. `owesCard`
// comes last and has a default, so only the training case spells it out.
struct EndOfFightAdCase {
    const char* name;
    void (*play)(ResultScreensTest&);   // a fight to its end, its result screen up (or none)
    void (*leave)(ResultScreensTest&);  // how the player goes on from it
    bool adsRemoved;
    bool retries;          // the next fight waits for the card
    bool owesCard = true;  // the fight left owes a card (training does not)
};

class EndOfFightAd : public ResultScreensTest, public ::testing::WithParamInterface<EndOfFightAdCase> {
  public:
    // Both rounds go to the same side, so the match is decided after two. The loser is looked up
    // anew in each round, once the fighters are released.
    void PlayCampaign(bool win) {
        game->StartCampaign(2);
        for (int round = 0; round < 2; ++round) {
            Frames(4 * kSecond);
            engine::GameObject* loser = win ? Opponent() : game->fight().gameController->playerCache;
            loser->GetComponent<game::Entity>()->TakenDamageBody(1e9f);
            Frames(2 * kSecond);
        }
    }
    // Stops with the fight still running. The leaving itself is done by LeaveFromPause, so that
    // the ad can be checked before and after it.
    void QuitMidFight() {
        game->StartCampaign(2);
        Frames(4 * kSecond);
    }
    void LeaveFromPause() {
        game->fight().onPlay->Pause();
        game->fight().onPlay->Home();
    }
    void Train() {
        game->StartTraining(2, game::DummyBehaviour::Random);
        Frames(4 * kSecond);
    }
    // True while a full-screen ad is on show; it turns false once CloseFull has closed it.
    bool Card() const { return game::LocalAds::ins->admob.InterstitialShowing(); }
};

TEST_P(EndOfFightAd, ShowsOnlyOnceTheResultIsLeftAndNeverWithAdsRemoved) {
    const EndOfFightAdCase& c = GetParam();
    // Must come before the fight is played, so that the whole run happens with ads removed.
    if (c.adsRemoved) game::API::Instance->SetRemoveAds();
    c.play(*this);
    Frames(3 * kSecond);
    EXPECT_FALSE(Card()) << "no card over the result's buttons";
    // The count is taken after the fight and before leaving, so only an ad shown by the leaving
    // itself can raise it by one.
    const int32_t shown = game::LocalAds::ins->admob.interstitialsShown();
    c.leave(*this);
    Frame();
    const bool owed = c.owesCard && !c.adsRemoved;
    EXPECT_EQ(Card(), owed);
    EXPECT_EQ(game::LocalAds::ins->admob.interstitialsShown(), shown + (owed ? 1 : 0));
    if (c.retries) {
        Frames(4 * kSecond);
        // With ads removed there is nothing to wait for and the opponent is already on stage after
        // four seconds. Otherwise the retry is held back until the card is closed.
        EXPECT_EQ(Opponent()->activeInHierarchy(), c.adsRemoved) << "the next fight waits for the card";
        game::LocalAds::ins->CloseFull();
        Frames(4 * kSecond);
        EXPECT_TRUE(Opponent()->activeInHierarchy()) << "closing the card starts it";
    }
    // Runs in every case, with or without a card up. The three seconds that follow would reveal a
    // second card for the same fight.
    game::LocalAds::ins->CloseFull();
    Frames(3 * kSecond);
    EXPECT_FALSE(Card()) << "one card per fight";
}

// These take the base class because the case struct is declared before EndOfFightAd. The downcast
// holds since the test passes itself, and it is an EndOfFightAd.
auto kWin = [](ResultScreensTest& t) { static_cast<EndOfFightAd&>(t).PlayCampaign(true); };
auto kLoss = [](ResultScreensTest& t) { static_cast<EndOfFightAd&>(t).PlayCampaign(false); };
auto kQuitMidFight = [](ResultScreensTest& t) { static_cast<EndOfFightAd&>(t).QuitMidFight(); };
auto kContinue = [](ResultScreensTest&) { game::OnCampaignWinUI::ins->continueBtn->Click(); };
auto kRetry = [](ResultScreensTest&) { game::OnCampaignLoseUI::ins->retryBtn->Click(); };
auto kLeaveFromPause = [](ResultScreensTest& t) { static_cast<EndOfFightAd&>(t).LeaveFromPause(); };
auto kTrain = [](ResultScreensTest& t) { static_cast<EndOfFightAd&>(t).Train(); };
// A training fight left, then a campaign fight: the campaign fight's card is owed as ever.
auto kTrainThenQuitMidFight = [](ResultScreensTest& t) {
    // Training is left inside the play step, before the ad count is taken. The check that no card
    // is up then covers the training fight, and the one card expected later belongs to the
    // campaign fight.
    auto& test = static_cast<EndOfFightAd&>(t);
    test.Train();
    test.LeaveFromPause();
    test.QuitMidFight();
};

// Most ways of leaving are run with ads and with ads removed. Training needs just one row, since
// it owes no card even with ads on.
INSTANTIATE_TEST_SUITE_P(
    Results, EndOfFightAd,
    ::testing::Values(
        EndOfFightAdCase{"Continue", kWin, kContinue, false, false},
        EndOfFightAdCase{"ContinueAdsRemoved", kWin, kContinue, true, false},
        EndOfFightAdCase{"Retry", kLoss, kRetry, false, true},
        EndOfFightAdCase{"RetryAdsRemoved", kLoss, kRetry, true, true},
        EndOfFightAdCase{"LeftFromPause", kQuitMidFight, kLeaveFromPause, false, false},
        EndOfFightAdCase{"LeftFromPauseAdsRemoved", kQuitMidFight, kLeaveFromPause, true, false},
        EndOfFightAdCase{"TrainingLeft", kTrain, kLeaveFromPause, false, false, false},
        EndOfFightAdCase{"FightAfterTrainingLeft", kTrainThenQuitMidFight, kLeaveFromPause, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
