/*
 * Runs boss fights through BossModeController in a small scene and checks where a fight starts,
 * how it is lost, continued and won, and what is left after going home mid-fight. PlayNewGame sets
 * the level and the starting fraction, OnPlayBossMode puts the fighters in place with input off,
 * and OnWaitToFightBossMode turns input on, so the calls must come in that order. The fixture's
 * hooks into FightServices record the hazard and the prize, which the tests compare with the level
 * files it wrote.
 */
#include "game/modes/BossModeController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/Boss.h"
#include "game/combat/FightServices.h"
#include "game/combat/Player.h"
#include "game/combat/SkillState.h"
#include "game/combat/SlowMotion.h"
#include "game/core/EventDispatcher.h"
#include "game/input/GetCommandInput.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeServices.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/SceneFrames.h"
#include "game/modes/SequencerFight.h"

namespace {

using game::EventID;

constexpr float kBossHealth = 800;
constexpr int kBossPrize = 500;

// A fight scene for boss fights: two boss level files, the boss sequencer with its result
// screens, and the hazard director's start and stop recorded.
class BossFight : public game::test::SequencerFight {
  public:
    // These members are public because the case tables' lambdas reach them through a BossFight
    // reference, which protected access would refuse even inside a derived test class. The level
    // files and templates are made first, and StartScene runs once the controller and the hooks
    // are in place.
    void SetUp() override {
        SetUpContent("sword1", 1000);
        std::filesystem::create_directories(assets / "BossLevel");
        for (int file = 1; file <= 2; ++file) {
            std::ofstream(assets / ("BossLevel/Level" + std::to_string(file) + ".json"))
                << R"({"skinName":"sword1","health":)" << kBossHealth << R"(,"damage":18,"coinPrize":)"
                << kBossPrize << R"(,"skeletonIndex":0,"environment":"E1","enviLevel":2})";
        }
        BuildTemplates<game::Boss>("Boss");
        BuildScene();
        bossMode = &scene->CreateGameObject("BossMode").AddComponent<game::BossModeController>();
        bossMode->playerTemplate = playerTemplate;
        bossMode->bossTemplate = opponentTemplate;
        bossMode->winUi = &scene->CreateGameObject("BossWin");
        bossMode->loseUi = &scene->CreateGameObject("BossLose");
        root->c_BossMode = bossMode;

        // FightServices::ins is shared by the whole process and these hooks hold the fixture's
        // address, so they may be called only while the fixture lives.
        game::FightServices& services = game::FightServices::ins;
        services.SetDefaultBossHealthBar = [](float p) {
            game::OnPlayManager::ins->SetDefaultBossHealthBar(p);
        };
        services.coinPrize = &bossPrize;
        // Joins both arguments, so environment E1 at enviLevel 2 from the level file is recorded
        // as "E1/2".
        services.SetEnvironment = [this](const std::string& e, int32_t level) {
            hazard = e + "/" + std::to_string(level);
        };
        services.StopEnvironment = [this] { hazard.clear(); };
        StartScene();
        HideScreens();
    }

    void HideScreens() {
        bossMode->winUi->SetActive(false);
        bossMode->loseUi->SetActive(false);
    }

    // Looked up afresh from bossCache at each call, so a boss must have been created before this
    // is used.
    game::Boss& boss() const { return *root->bossCache->GetComponent<game::Boss>(); }
    float bossFraction() const { return boss().curHealth / boss().maxHealth; }

    /// The selection screen's start (the loading overlay's end posts the start event), then the
    /// end of the wait-to-fight overlay.
    void Fight(bool continuing, float percent) {
        bossMode->PlayNewGame(0, continuing, percent);
        Post(EventID::OnPlayBossMode);
        Post(EventID::OnWaitToFightBossMode);
    }

    game::BossModeController* bossMode = nullptr;
    int32_t bossPrize = 0;
    std::string hazard;  ///< the running hazard, "" when stopped
};

TEST_F(BossFight, StartsAtTheStoredFractionOrAtFullHealthWhenItIsNotSound) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float stored;
        float start;
        bool logged;
    };
    // 0.001 leaves 0.8 of 800 health (a point, rounded); 0.0005 leaves 0.4 (nothing).
    const Case cases[] = {{1, 1, false},      {0.35f, 0.35f, false}, {0.001f, 0.001f, false},
                          {0.0005f, 1, true}, {0, 1, true},          {-0.5f, 1, true},
                          {1.5f, 1, true},    {nan, 1, true},        {INFINITY, 1, true}};
    // The cases run on one scene without going home in between, so each start must also replace
    // what the previous one left, such as percent and the bar.
    for (const Case& c : cases) {
        engine::Log::Clear();
        // Any fraction but 1 is passed as a continued fight; NaN compares unequal to 1 and so
        // takes that path too.
        bossMode->PlayNewGame(0, c.stored != 1, c.stored);
        Post(EventID::OnPlayBossMode);
        EXPECT_NEAR(bossFraction(), c.start, 1e-6) << "stored " << c.stored;
        EXPECT_NEAR(screen->GetBossHealthAmount(), c.start, 1e-6) << "stored " << c.stored;
        EXPECT_FLOAT_EQ(bossMode->percent, c.start) << "stored " << c.stored;
        EXPECT_EQ(engine::Log::Contains("the boss starts at full health"), c.logged) << "stored " << c.stored;
        EXPECT_EQ(hazard, "E1/2");
        EXPECT_EQ(bossPrize, kBossPrize);
        // The negative x mirrors the boss horizontally at 1.2 times its size.
        EXPECT_EQ(root->bossCache->localScale(), (engine::Vector2{-1.2f, 1.2f}));
        EXPECT_FALSE(bossMode->p_Controller->enabled());
        EXPECT_FALSE(bossMode->e_Controller->enabled());
    }
}

TEST_F(BossFight, ALostFightContinuesAtTheBossesHealthLeftAndAWonOneStartsFull) {
    struct Case {
        const char* how;
        std::function<void(BossFight&)> lose;
    };
    // The time-out case does nothing and lets the clock run out, so the wait for the lose screen
    // below is given the longer limit of 110.
    const Case cases[] = {
        {"knock-out", [](BossFight& f) { f.player().TakenDamageBody(f.player().curHealth); }},
        {"time-out", [](BossFight&) {}},
    };
    for (const Case& c : cases) {
        // A result screen still showing from the previous case could end the waits below at once.
        HideScreens();
        Fight(false, 1);
        // Takes 520 of the 800 health and leaves 280, which is 0.35; the bar needs some frames to
        // get there, so the test waits for it before losing.
        boss().TakenDamageBody(0.65f * boss().maxHealth);
        ASSERT_TRUE(RunUntil([&] { return std::abs(screen->GetBossHealthAmount() - 0.35f) < 1e-5f; }))
            << c.how;
        c.lose(*this);
        ASSERT_TRUE(RunUntil([&] { return bossMode->loseUi->activeSelf(); }, 110)) << c.how;
        EXPECT_EQ(hazard, "") << c.how;
        EXPECT_FALSE(root->bossCache->activeSelf()) << c.how;
        EXPECT_FALSE(root->playerCache->activeSelf()) << c.how;
        // Read before the retry, which fills the bar again.
        const float stored = screen->GetBossHealthAmount();  // what the lose screen keeps

        // Posting the event without PlayNewGame reuses the fraction of 1 given to the lost fight.
        Post(EventID::OnPlayBossMode);  // retry: the fight just lost, from its own start
        EXPECT_NEAR(bossFraction(), 1, 1e-6) << c.how;

        Fight(true, stored);  // continue after a rewarded video
        EXPECT_NEAR(bossFraction(), 0.35f, 1e-5) << c.how;
        EXPECT_TRUE(bossMode->p_Controller->enabled()) << c.how;
        boss().TakenDamageBody(boss().curHealth);
        ASSERT_TRUE(RunUntil([&] { return bossMode->winUi->activeSelf(); })) << c.how;
        EXPECT_EQ(hazard, "") << c.how;  // the boss's death stopped it
        EXPECT_FALSE(root->bossCache->activeSelf()) << c.how;

        Fight(false, 1);  // a new match after the win
        EXPECT_NEAR(bossFraction(), 1, 1e-6) << c.how;
        screen->Home();
    }
}

TEST_F(BossFight, LeavingMidFightStopsTheHazardAndLeavesNothingRunning) {
    struct Case {
        const char* when;
        std::function<void(BossFight&)> reach;
    };
    const Case cases[] = {
        {"waiting to fight",
         [](BossFight& f) {
             f.bossMode->PlayNewGame(0, false, 1);
             f.Post(EventID::OnPlayBossMode);
         }},
        {"mid-fight, boss falling",
         [](BossFight& f) {
             f.Fight(false, 1);
             // Leaves the player hurt, so the full health checked in the next fight must have been
             // restored.
             f.player().TakenDamageBody(200);
             f.boss().TakenDamageBody(f.boss().curHealth);  // slow motion starts
             f.Frames(2);
         }},
    };
    for (const Case& c : cases) {
        c.reach(*this);
        screen->Home();
        // Gives leftover routines and delayed calls time to run or show up before they are
        // counted.
        Frames(120);
        EXPECT_EQ(hazard, "") << c.when;
        EXPECT_EQ(scene->scheduler().RoutineCount(), routinesAtRest) << c.when;
        EXPECT_EQ(scene->scheduler().DelayedCallCount(), 0u) << c.when;
        EXPECT_EQ(game::ActiveSlowMotions(), 0) << c.when;
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << c.when;
        EXPECT_FALSE(root->bossCache->activeSelf()) << c.when;
        EXPECT_FALSE(root->playerCache->activeSelf()) << c.when;
        EXPECT_FALSE(bossMode->winUi->activeSelf()) << c.when;
        Post(EventID::OnWaitToFightBossMode);  // a late overlay end releases nobody
        EXPECT_FALSE(bossMode->p_Controller->enabled()) << c.when;
        EXPECT_FALSE(bossMode->e_Controller->enabled()) << c.when;
        EXPECT_EQ(scene->scheduler().RoutineCount(), routinesAtRest) << c.when;

        // After the late event was ignored, a proper start must still turn input on for both
        // fighters.
        Fight(false, 1);
        EXPECT_EQ(player().curHealth, player().maxHealth) << c.when;
        EXPECT_NEAR(bossFraction(), 1, 1e-6) << c.when;
        EXPECT_TRUE(bossMode->p_Controller->enabled()) << c.when;
        EXPECT_TRUE(bossMode->e_Controller->enabled()) << c.when;
        screen->Home();
        Frames(1);
    }
}

}  // namespace
