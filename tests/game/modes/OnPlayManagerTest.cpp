/*
 * Drives the fight screen with reported health values and the clock, and checks how a round is
 * decided, paused, left and followed by the next. An emptied bar or a clock at zero puts up a
 * caption and, a beat later, one round result is posted, after which the next round is set up or
 * the match ends. The tests step a FightWorld frame by frame and count the events it collected.
 * Those counts run on over the world's whole life, so the first release made by the Match
 * constructor is included in them.
 */
#include "game/modes/OnPlayManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/SlowMotion.h"
#include "game/input/GetCommandInput.h"
#include "game/modes/CampaignController.h"
#include "game/modes/CampaignModeManager.h"
#include "game/modes/GameController.h"
#include "game/modes/MultiTarget.h"
#include "game/modes/SurvivalController.h"
#include "scene/fight/FightTestSupport.h"
#include "support/CaseNames.h"

namespace {

using game::CharacterType;
using game::EventID;
using game::HealthInfor;
using game::test::FightWorld;

// A campaign match with the fighters released and standing still: rounds are decided by the
// health reports and the clock, as the fighters would report them.
struct Match : FightWorld {
    // Returns once the first round is released, so a test using this starts with Released() at 1
    // and the clock running.
    Match() : FightWorld(100, 10) {
        fight.campaign->PlayNewGame(0);
        RunUntil([this] { return Released() == 1; });
        // The opponent never decides: rounds end only as each test says.
        fight.campaign->e_Controller->timeWaitCombo = 1e9f;
        fight.campaign->e_Controller->timeWaitComboCount = 1e9f;
    }
    int Released() const {
        return static_cast<int>(std::count(events.begin(), events.end(), EventID::OnWaitTFightCampaign));
    }
    // Counts round results, not matches: a best of three gives two or three of them, while
    // endGames rises once.
    int Results() const {
        return static_cast<int>(std::count(events.begin(), events.end(), EventID::OnCampaignModeWin) +
                                std::count(events.begin(), events.end(), EventID::OnCampaignModeLose));
    }
    // Stops quietly after the limit, by default 200 seconds at 60 steps a second, so the caller
    // has to check the state it waited for.
    void RunUntil(const std::function<bool()>& done, long limit = 60 * 200) {
        for (long i = 0; i < limit && !done(); ++i) Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    void Report(CharacterType type, float health) { screen().OnUpdateHealth(HealthInfor{100, health, type}); }
    game::OnPlayManager& screen() { return *fight.onPlay; }
    // Ends the current round for `playerWins` and waits for the next release (or the end).
    void Round(bool playerWins) {
        // Both counts are read before the report, so the wait ends on what this round causes and
        // not on an earlier release.
        const int released = Released();
        const int ended = endGames;
        Report(playerWins ? CharacterType::Enemy : CharacterType::Player, 0);
        RunUntil([&] { return Released() > released || endGames > ended; });
    }
};

struct SequenceCase {
    std::string rounds;  // W: the player takes the round, L: the opponent
    int playerWins;
    int enemyWins;
};

class BestOfThreeTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(BestOfThreeTest, FirstToTwoWinsTakesTheMatch) {
    Match m;
    for (char r : GetParam().rounds) m.Round(r == 'W');
    EXPECT_EQ(m.endGames, 1);
    EXPECT_EQ(m.fight.campaign->playerWinCount, GetParam().playerWins);
    EXPECT_EQ(m.fight.campaign->enemyWinCount, GetParam().enemyWins);
    // The constructor's release is the first round, so WLW makes three releases and none follows
    // the deciding win.
    EXPECT_EQ(m.Released(), static_cast<int>(GetParam().rounds.size())) << "no fourth round";
    const bool won = GetParam().playerWins == 2;
    EXPECT_EQ(m.fight.campaignMode->winUI->activeSelf(), won);
    EXPECT_EQ(m.fight.campaignMode->loseUI->activeSelf(), !won);
}

INSTANTIATE_TEST_SUITE_P(Sequences, BestOfThreeTest,
                         ::testing::Values(SequenceCase{"WW", 2, 0}, SequenceCase{"WLW", 2, 1},
                                           SequenceCase{"LWW", 2, 1}, SequenceCase{"LL", 0, 2}),
                         testnames::IndexAnd([](const SequenceCase& c) { return c.rounds; }));

TEST(OnPlayManagerTest, AnEmptyBarShowsAKnockOutAndDecidesTheRoundABeatLater) {
    Match m;
    m.Report(CharacterType::Enemy, 0);
    m.Frames(16);  // the bar settles in a quarter second
    EXPECT_FLOAT_EQ(m.screen().rightHealth->fillAmount(), 0);
    ASSERT_TRUE(m.screen().roundEndCaption->gameObject().activeInHierarchy());
    EXPECT_EQ(m.screen().roundEndCaption->text, "K.O.");
    EXPECT_FALSE(m.fight.campaign->p_Controller->enabled()) << "both fighters are held for the beat";
    EXPECT_FALSE(m.fight.campaign->e_Controller->enabled());
    const std::string clock = m.screen().timeCountDown->text;
    // This makes 73 frames since the report: 15 for the bar and 60 for the beat put the result at
    // about frame 75, after this check and before the one at 78.
    m.Frames(57);
    EXPECT_EQ(m.Results(), 0) << "the knock-down is seen before the round's result";
    EXPECT_EQ(m.screen().timeCountDown->text, clock) << "the clock stops at the knock-out";
    m.Frames(5);
    EXPECT_EQ(m.Results(), 1);
    EXPECT_EQ(m.fight.campaign->playerWinCount, 1);
    // The next round's set-up clears the caption and puts the clock back.
    m.RunUntil([&] { return m.fight.waitClips->IsPlaying(); });
    EXPECT_FALSE(m.screen().roundEndCaption->gameObject().activeInHierarchy());
    EXPECT_EQ(m.screen().timeCountDown->text, "99");
}

// A survival run's next rival follows a knock-out with the player's health kept: its set-up
// clears the last rival's "K.O." as a new round's set-up does.
TEST(OnPlayManagerTest, TheNextSurvivalRivalComesWithoutTheLastKnockOut) {
    FightWorld w(100, 10);
    w.Step();  // the sequencers listen from their start on
    w.fight.gameController->mode = game::GameMode::Survival;
    w.fight.onPlayUi->SetActive(true);  // as the home page's survival button shows it
    game::EventDispatcher::Instance().PostEvent(EventID::OnPlaySurvivalMode);
    const auto runUntil = [&w](const std::function<bool()>& done) {
        for (int i = 0; i < 60 * 30 && !done(); ++i) w.Step();
        return done();
    };
    const auto fighting = [&w] {
        // The pointer may be null until the run has its fighters, so it is tested first.
        const game::GetCommandInput* input = w.fight.survival->p_Controller;
        return input != nullptr && input->enabled();
    };
    ASSERT_TRUE(runUntil(fighting)) << "the run starts";
    game::OnPlayManager& screen = *w.fight.onPlay;
    screen.OnUpdateHealth(HealthInfor{100, 0, CharacterType::Enemy});
    ASSERT_TRUE(runUntil([&] { return screen.roundEndCaption->gameObject().activeInHierarchy(); }));
    EXPECT_EQ(screen.roundEndCaption->text, "K.O.");
    // curIndex counts from 0, so 1 is the second rival and the overlay below says RIVAL 2.
    ASSERT_TRUE(runUntil([&] { return w.fight.survival->curIndex == 1; })) << "the next rival comes";
    EXPECT_FALSE(screen.roundEndCaption->gameObject().activeInHierarchy());
    ASSERT_TRUE(runUntil([&] { return w.fight.waitClips->IsPlaying(); }));
    EXPECT_EQ(w.fight.waitClips->gameObject().Find("Round")->GetComponent<engine::Text>()->text, "RIVAL 2")
        << "a run counts rivals, not rounds";
    ASSERT_TRUE(runUntil(fighting));
    EXPECT_FALSE(screen.roundEndCaption->gameObject().activeInHierarchy()) << "nor while fighting it";
}

TEST(OnPlayManagerTest, TheWaitOverlayNamesEachRoundOfTheMatch) {
    Match m;
    const engine::Text& round = *m.fight.waitClips->gameObject().Find("Round")->GetComponent<engine::Text>();
    EXPECT_EQ(round.text, "ROUND 1");
    for (const char* next : {"ROUND 2", "ROUND 3"}) {
        // next[6] is the digit of the round to come. The opponent loses the first round and the
        // player the second, so at one win each a third round is needed.
        m.Report(next[6] == '2' ? CharacterType::Enemy : CharacterType::Player, 0);
        m.RunUntil([&] { return m.fight.waitClips->IsPlaying(); });
        EXPECT_EQ(round.text, next);
        // Without this the next wait could be met at once by the overlay that is still playing.
        m.RunUntil([&] { return !m.fight.waitClips->IsPlaying(); });
    }
}

TEST(OnPlayManagerTest, PauseDuringTheBeatHoldsTheResult) {
    Match m;
    m.Report(CharacterType::Player, 0);
    // Frame 30 lies inside the beat, after the bar's 15 frames and before the result near frame
    // 75; the 60 frames after Resume carry it past that point.
    m.Frames(30);
    m.screen().Pause();
    m.Frames(60 * 5);
    EXPECT_EQ(m.Results(), 0);
    m.screen().Resume();
    m.Frames(60);
    EXPECT_EQ(m.Results(), 1);
    EXPECT_EQ(m.fight.campaign->enemyWinCount, 1);
}

TEST(OnPlayManagerTest, PauseFreezesTheCountdownAndResumeGoesOn) {
    Match m;
    // The 5 extra frames keep the pause away from the moment the number changes, so 61 frames
    // after Resume bring exactly one tick.
    m.Frames(60 * 3 + 5);
    const std::string shown = m.screen().timeCountDown->text;
    m.screen().Pause();
    m.Frames(60 * 10);
    EXPECT_EQ(m.screen().timeCountDown->text, shown);
    EXPECT_TRUE(m.screen().pauseUI->activeSelf());
    m.screen().Resume();
    m.Frames(61);
    EXPECT_EQ(m.screen().timeCountDown->text, std::to_string(std::stoi(shown) - 1));
}

TEST(OnPlayManagerTest, TimeOutLosesOnceEvenWithABarEmptyingAtTheSameTime) {
    Match m;
    // The limit of 101 seconds outlasts a clock that starts at 99; the second condition ends the
    // wait early if something else decides the round.
    m.RunUntil([&] { return m.screen().count == 0 || m.Results() > 0; }, 60 * 101);
    // The opponent's bar was emptying when the clock ran out: the round stays a loss.
    m.Report(CharacterType::Enemy, 0);
    m.Frames(30);
    EXPECT_EQ(m.screen().roundEndCaption->text, "TIME");
    EXPECT_TRUE(m.screen().roundEndCaption->gameObject().activeInHierarchy());
    EXPECT_EQ(m.Results(), 0) << "the result follows the caption's beat";
    m.Frames(60);
    EXPECT_EQ(m.screen().timeCountDown->text, "0");
    EXPECT_EQ(std::count(m.events.begin(), m.events.end(), EventID::OnCampaignModeLose), 1);
    EXPECT_EQ(std::count(m.events.begin(), m.events.end(), EventID::OnCampaignModeWin), 0);
}

TEST(OnPlayManagerTest, TimeOutDuringAPauseEndsTheRoundOnceAndTheNextStartsAfterResume) {
    Match m;
    m.RunUntil([&] { return m.screen().count == 1; }, 60 * 101);
    // Stops just short of the last second's end, where a clock that kept running in the pause
    // would soon run out.
    m.Frames(59);
    m.screen().Pause();
    m.Frames(600);
    EXPECT_EQ(m.Results(), 0) << "a paused clock does not run out";
    m.screen().Resume();
    m.RunUntil([&] { return m.Released() == 2; });
    EXPECT_EQ(m.Results(), 1);
    EXPECT_EQ(m.fight.campaign->enemyWinCount, 1);
}

TEST(OnPlayManagerTest, BothBarsEmptyingTogetherDecideTheRoundOnce) {
    Match m;
    m.Report(CharacterType::Player, 0);
    m.Report(CharacterType::Enemy, 0);
    m.Frames(120);
    EXPECT_EQ(m.Results(), 1);
    // Either side may get the round, but only one win may be counted.
    EXPECT_EQ(m.fight.campaign->playerWinCount + m.fight.campaign->enemyWinCount, 1);
}

TEST(OnPlayManagerTest, AStrikeLandingAfterTheRoundEndsDecidesNothingNow_OrNextRound) {
    Match m;
    m.Report(CharacterType::Player, 0);  // the player falls
    // Twenty frames are past the bar's 15, so the round is already decided and its result pending
    // when the second report comes.
    m.Frames(20);
    m.Report(CharacterType::Enemy, 0);  // a strike still in flight empties the opponent's bar
    m.RunUntil([&] { return m.Released() == 2; });
    // Long enough for a result wrongly carried into the new round to be posted, as bar and beat
    // together take about 75 frames.
    m.Frames(120);
    EXPECT_EQ(m.Results(), 1);
    EXPECT_EQ(m.fight.campaign->enemyWinCount, 1);
    EXPECT_FLOAT_EQ(m.screen().rightHealth->fillAmount(), 1) << "the new round starts with full bars";
}

TEST(OnPlayManagerTest, HomeMidFightLeavesNothingRunningAndTheNextMatchPlays) {
    Match m;
    m.Report(CharacterType::Player, 0);
    m.Frames(30);  // between rounds now: the next round is due in 1 s
    m.Report(CharacterType::Enemy, 50);
    m.screen().Pause();
    // Leaves without a Resume, so Home itself has to bring the time scale back to 1.
    m.screen().Home();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(m.endGames, 1);
    const size_t before = m.events.size();
    m.Frames(60 * 5);
    EXPECT_EQ(m.events.size(), before) << "no round starts or ends after leaving";
    EXPECT_FALSE(m.fight.gameController->playerCache->activeSelf());
    EXPECT_FALSE(m.fight.waitClips->gameObject().activeSelf());

    // A new match starts clean: released, with input on, and plays to its end.
    m.fight.campaign->PlayNewGame(1);
    // Two, because the constructor's release is still counted.
    m.RunUntil([&] { return m.Released() == 2; });
    EXPECT_TRUE(m.fight.campaign->p_Controller->enabled());
    EXPECT_TRUE(m.fight.campaign->e_Controller->enabled());
    EXPECT_EQ(m.fight.campaign->playerWinCount + m.fight.campaign->enemyWinCount, 0);
    m.Round(true);
    m.Round(true);
    // One end from going home and one from the two rounds won.
    EXPECT_EQ(m.endGames, 2);
}

TEST(OnPlayManagerTest, HomeDuringTheWaitOverlayDoesNotReleaseAFightLater) {
    Match m;
    m.Report(CharacterType::Enemy, 0);
    m.RunUntil([&] { return m.fight.waitClips->IsPlaying(); });
    m.screen().Home();
    m.Frames(60 * 4);
    EXPECT_EQ(m.Released(), 1);
    EXPECT_FALSE(m.fight.campaign->p_Controller->enabled() &&
                 m.fight.gameController->playerCache->activeSelf());
}

// The bar is split into five segments of 0.2, each with its own colour; the front bar shows the
// current one and the back bar the next. At 0.45 the front is segment 2, from 0.6 down to 0.4,
// filled by 0.05 / 0.2 = 0.25. Exactly 0.8 is a full segment 1 rather than an empty segment 0, and
// 0.1 is in the last segment, so the back bar is empty.
TEST(OnPlayManagerTest, BossBarSegmentsTable) {
    Match m;
    game::OnPlayManager& s = m.screen();
    struct Case {
        float p;
        int front;
        float fill;
        float backFill;
    };
    for (Case c :
         {Case{0.8f, 1, 1, 1}, Case{0.81f, 0, 0.05f, 1}, Case{0.1f, 4, 0.5f, 0}, Case{0.45f, 2, 0.25f, 1}}) {
        s.SetDefaultBossHealthBar(c.p);
        EXPECT_EQ(s.bossHealthBar1->colour(), s.bossHealthColors[static_cast<size_t>(c.front)]) << c.p;
        EXPECT_NEAR(s.bossHealthBar1->fillAmount(), c.fill, 1e-4) << c.p;
        EXPECT_NEAR(s.bossHealthBar2->fillAmount(), c.backFill, 1e-4) << c.p;
        EXPECT_FLOAT_EQ(s.GetBossHealthAmount(), c.p);
    }
}

TEST(MultiTargetTest, FollowsTheMidpointWithinTheBordersAndResetsAtTheEnd) {
    Match m;
    game::MultiTarget& cam = *m.fight.camera;
    ASSERT_EQ(cam.targets.size(), 2u);
    // The midpoint is (-3 + 5) / 2 = 1 and the distance 5 - (-3) = 8.
    cam.targets[0]->SetPosition({-3, 0});
    cam.targets[1]->SetPosition({5, 0});
    EXPECT_FLOAT_EQ(cam.GetCenterPoint().x, 1);
    EXPECT_FLOAT_EQ(cam.GetGreatDistance(), 8);
    float v = 0;
    float x = 0;
    // v carries the speed from one call to the next, so it must live outside the loop; 600 steps
    // of 1/60 are 10 seconds, far more than the smoothing time of 0.3.
    for (int i = 0; i < 600; ++i) x = game::SmoothDamp(x, 9, v, 0.3f, 1.0f / 60);
    EXPECT_FLOAT_EQ(x, 9) << "reaches the target without passing it";
    m.screen().Home();
    EXPECT_EQ(cam.camera.position, (engine::Vector2{0, 0}));
    EXPECT_FLOAT_EQ(cam.camera.orthographicSize, 3.6f);
    EXPECT_FALSE(cam.isMoveAndZoom);
}

}  // namespace
