/*
 * Plays whole survival runs in a live scene: starting, beating opponents, healing between them,
 * losing, and leaving midway. Tests drive a run as the game does, by posting events on the bus and
 * dealing damage, then step frames until the sequencer reacts. `OnPlaySurvivalMode` sets up an
 * opponent and `OnWaitToFightSurvival` releases the fighters, so the two have to be posted in that
 * order. Results are read from the sequencer, the scene root's caches and coin counter, the
 * overlay and the saved progress.
 */
#include "game/modes/SurvivalController.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/Enemy.h"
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
#include "game/modes/SurvivalLadder.h"
#include "game/modes/SurvivalModeManager.h"
#include "game/progress/GameManager.h"

namespace {

using game::EventID;

// Few enough that a best index of 70 and a run of 250 opponents both go past the last file.
constexpr int kFiles = 12;
constexpr float kPlayerHealth = 1000;

// Differs from file to file, so an opponent's maximum health tells which file it came from: 100
// for file 0, 210 for file 11.
int FileHealth(int file) {
    return 100 + 10 * file;
}
// Also distinct by file, so a sum of prizes shows which opponents were paid for: files 0 to 3 give
// 10 + 11 + 12 + 13 = 46.
int FilePrize(int file) {
    return 10 + file;
}

// A fight scene for survival runs: saved progress in a temporary folder, twelve survival level
// files of known health and prize, and the survival sequencer and overlay.
class SurvivalRun : public game::test::SequencerFight {
  public:
    // The order matters: the store and the clock are in place before the scene creates the
    // manager, the templates exist before the sequencer is given them, and `StartScene` comes last
    // because its single frame starts everything and its routine count is the baseline for later
    // checks.
    void SetUp() override {
        SetUpContent("fist1", kPlayerHealth);
        ::setenv("CLASHBORN_DATA_DIR", data.Path().c_str(), 1);
        engine::Application::ResetForTests();
        auto store = std::make_unique<engine::KeyValueStore>();
        ASSERT_TRUE(store->Open(data / "progress.db"));
        engine::KeyValueStore::SetShared(std::move(store));
        engine::Clock::SetCurrent(
            std::make_shared<engine::ManualClock>(engine::DateTime{2025, 3, 10, 12, 0, 0}));
        WriteLevels();
        BuildTemplates<game::Enemy>("Enemy");
        BuildScene([this](engine::Scene& live) {
            engine::GameObject& managerObject = live.CreateGameObject("GameManager");
            // Kept inactive until `weaponData` is set, so the manager's creation step does not run
            // before it has its skins.
            managerObject.SetActive(false);
            managerObject.AddComponent<game::GameManager>().weaponData = &skins;
            managerObject.SetActive(true);
        });
        survival = &scene->CreateGameObject("Survival").AddComponent<game::SurvivalController>();
        survival->playerTemplate = playerTemplate;
        survival->enemyTemplate = opponentTemplate;
        root->c_Survival = survival;
        overlay = &scene->CreateGameObject("SurvivalOverlay").AddComponent<game::SurvivalModeManager>();
        overlay->survivalMode = &scene->CreateGameObject("SurvivalPanel");
        overlay->loseUI = &scene->CreateGameObject("SurvivalLose");
        // The tests take this panel becoming active as the sign of a lost run, so it has to begin
        // hidden.
        overlay->loseUI->SetActive(false);

        game::FightServices& services = game::FightServices::ins;
        services.SetDefaultEnemyHealthBar = [] { game::OnPlayManager::ins->SetDefaultEnemyHealthBar(); };
        // Shares the root's own counter with the fight services. The base `TearDown` resets the
        // services before it destroys the scene, so this pointer does not outlive the root.
        services.coinGetInLevel = &root->coinGetInLevel;
        StartScene();
    }

    // The base class goes first: it destroys the scene, and with it the manager, before the shared
    // store and the clock are taken away.
    void TearDown() override {
        SequencerFight::TearDown();
        engine::KeyValueStore::SetShared(nullptr);
        engine::Clock::SetCurrent(nullptr);
        engine::Application::ResetForTests();
        ::unsetenv("CLASHBORN_DATA_DIR");
    }

    // Indexes start at 0 but file names at 1: index 0 is written as Level1.json and index 11 as
    // Level12.json.
    void WriteLevels() const {
        std::filesystem::create_directories(assets / "SurvivalLevel");
        for (int file = 0; file < kFiles; ++file) {
            std::ofstream(assets / ("SurvivalLevel/Level" + std::to_string(file + 1) + ".json"))
                << R"({"skinName":"fist1","health":)" << FileHealth(file) << R"(,"damage":10,"coinPrize":)"
                << FilePrize(file) << R"(,"skeletonIndex":0})";
        }
    }

    // Looked up through the root on each call, so it needs a run to have put an opponent in
    // `enemyCache` first.
    game::Enemy& enemy() const { return *root->enemyCache->GetComponent<game::Enemy>(); }
    game::GameManager& saved() const { return *game::GameManager::ins; }

    /// The home page's survival button, then the end of the wait-to-fight overlay.
    void StartRun() {
        Post(EventID::OnPlaySurvivalMode);
        Post(EventID::OnWaitToFightSurvival);
    }
    /// Knocks the current opponent out and plays on until the next one is released.
    void BeatOpponent() {
        // Read before the blow, because the sequencer moves `curIndex` on by itself during the
        // frames that follow.
        const int32_t index = survival->curIndex;
        enemy().TakenDamageBody(enemy().curHealth);
        // Waits up to 5 seconds of frame time. A failed assertion returns from this helper alone,
        // not from the test that called it.
        ASSERT_TRUE(RunUntil([&] { return survival->curIndex == index + 1; })) << "opponent " << index;
        Post(EventID::OnWaitToFightSurvival);
    }

    engine::testing::TempFolder data;
    game::SurvivalController* survival = nullptr;
    game::SurvivalModeManager* overlay = nullptr;
};

TEST_F(SurvivalRun, StartsFourBelowTheBestIndexWithinTheShippedFiles) {
    struct Case {
        int32_t best;
        int32_t start;
    };
    // A best of 10 starts at 10 - 4 = 6, while 3 would give -1 and is raised to 0. A best of 70 is
    // held to the last file, index 11.
    for (const Case c : {Case{-1, 0}, Case{3, 0}, Case{10, 6}, Case{14, 10}, Case{70, kFiles - 1}}) {
        saved().SetMaxSurvivalLevelPass(c.best);
        // Posted again without leaving the run before it, so a new start also has to replace an
        // opponent still waiting to fight.
        Post(EventID::OnPlaySurvivalMode);
        EXPECT_EQ(survival->curIndex, c.start) << "best " << c.best;
        EXPECT_FLOAT_EQ(enemy().maxHealth, static_cast<float>(FileHealth(c.start))) << "best " << c.best;
        EXPECT_TRUE(overlay->survivalMode->activeSelf());
        EXPECT_FALSE(overlay->loseUI->activeSelf());
    }
}

TEST_F(SurvivalRun, HealsATenthOfMaximumHealthBetweenOpponents) {
    struct Case {
        float before;
        float after;
    };
    // With 1000 health, 0.2 is 200 and a heal of 100 makes it 0.3. From 0.95 the sum would be
    // 1.05, so it stops at 1.
    for (const Case c : {Case{0.2f, 0.3f}, Case{0.95f, 1.0f}, Case{1.0f, 1.0f}}) {
        StartRun();
        if (c.before < 1) player().TakenDamageBody(kPlayerHealth * (1 - c.before));
        BeatOpponent();
        EXPECT_NEAR(player().curHealth / player().maxHealth, c.after, 1e-5) << "from " << c.before;
        // The health itself is checked at once, but the bar on the screen is given frames to
        // arrive at the same value.
        EXPECT_TRUE(RunUntil([&] { return std::abs(screen->GetPercentHealth() - c.after) < 1e-5f; }));
        Post(EventID::OnEndGame);  // leave, so the next case is a fresh run
    }
}

TEST_F(SurvivalRun, EndsAtTheFirstLostFightPayingEveryOpponentMet) {
    struct Case {
        const char* how;
        std::function<void(SurvivalRun&)> lose;
    };
    const Case cases[] = {
        {"knock-out", [](SurvivalRun& run) { run.player().TakenDamageBody(run.player().curHealth); }},
        {"time-out", [](SurvivalRun&) {}},  // the 99 s countdown runs out
    };
    for (const Case& c : cases) {
        // Both cases use the same saved progress, so the counters are zeroed for the 3 expected
        // below to belong to this run. The lose panel is hidden again too, or the wait for it
        // would end at once.
        saved().Win10AllMode(0);
        saved().WinSurvivalCount(0);
        overlay->loseUI->SetActive(false);
        StartRun();
        for (int beaten = 0; beaten < 3; ++beaten) BeatOpponent();
        c.lose(*this);
        // The default 5 seconds would be too short for the time-out case; 110 outlasts the
        // 99-second countdown.
        ASSERT_TRUE(RunUntil([&] { return overlay->loseUI->activeSelf(); }, 110)) << c.how;
        EXPECT_EQ(survival->curIndex, 3) << c.how;
        // Three opponents are beaten, but the fourth, at index 3, is paid for as well although it
        // won: 46 coins, against a win count of 3.
        EXPECT_EQ(root->coinGetInLevel, FilePrize(0) + FilePrize(1) + FilePrize(2) + FilePrize(3)) << c.how;
        EXPECT_EQ(saved().Win10AllMode(), 3) << c.how;
        EXPECT_EQ(saved().WinSurvivalCount(), 3) << c.how;
        EXPECT_FALSE(root->playerCache->activeSelf()) << c.how;
        EXPECT_FALSE(root->enemyCache->activeSelf()) << c.how;
        EXPECT_FALSE(survival->runActive()) << c.how;
    }
}

TEST_F(SurvivalRun, ALongRunGoesOnPastTheLastLevelFileGrowingStronger) {
    constexpr int kOpponents = 250;
    StartRun();
    // The first opponent's prize is counted before any win, as each opponent pays once met. So 249
    // wins cover 250 prizes.
    int expectedCoins = FilePrize(0);
    for (int beaten = 0; beaten + 1 < kOpponents; ++beaten) {
        BeatOpponent();
        // Stops the test when an assertion inside `BeatOpponent` failed; otherwise the loop would
        // go on with a stuck fight.
        if (HasFatalFailure()) return;
        // Past the files the expected opponent comes from the ladder: index 12 of 12 files returns
        // to file 2 at factor 1.1, so its health is 120 * 1.1 = 132.
        const game::SurvivalOpponent now = game::SurvivalLadder::OpponentAt(survival->curIndex, kFiles);
        expectedCoins += FilePrize(now.fileIndex);
        ASSERT_FLOAT_EQ(enemy().maxHealth, static_cast<float>(FileHealth(now.fileIndex)) * now.statFactor)
            << "opponent " << survival->curIndex;
        ASSERT_EQ(enemy().curHealth, enemy().maxHealth) << "opponent " << survival->curIndex;
    }
    EXPECT_EQ(survival->curIndex, kOpponents - 1);
    EXPECT_EQ(root->coinGetInLevel, expectedCoins);
    EXPECT_FALSE(engine::Log::Contains("not found"));
    EXPECT_FALSE(engine::Log::Contains("abandoned"));
    EXPECT_TRUE(survival->runActive());
}

TEST_F(SurvivalRun, LeavingMidRunLeavesNothingRunningAndTheNextRunFresh) {
    struct Case {
        const char* when;
        std::function<void(SurvivalRun&)> reach;
    };
    const Case cases[] = {
        {"waiting to fight", [](SurvivalRun& run) { run.Post(EventID::OnPlaySurvivalMode); }},
        {"mid-fight, knocked down",
         [](SurvivalRun& run) {
             run.StartRun();
             run.player().TakenDamageBody(300);
             // Set by hand, so that the next run has a leftover knock-down to clear.
             run.player().gameObject().GetComponent<game::SkillState>()->isFallOver = true;
         }},
        {"between opponents",
         [](SurvivalRun& run) {
             run.StartRun();
             run.enemy().TakenDamageBody(run.enemy().curHealth);
             // A pending delayed call marks the gap after a knock-out, before the next opponent.
             // Leaving at this point has to drop that call.
             ASSERT_TRUE(run.RunUntil([&] { return run.scene->scheduler().DelayedCallCount() > 0; }));
         }},
    };
    for (const Case& c : cases) {
        c.reach(*this);
        const int32_t index = survival->curIndex;
        screen->Home();
        // Two seconds of frames give a leftover call or routine time to act, for instance by
        // moving `curIndex` on to the next opponent.
        Frames(120);
        EXPECT_EQ(scene->scheduler().DelayedCallCount(), 0u) << c.when;
        EXPECT_EQ(scene->scheduler().RoutineCount(), routinesAtRest) << c.when;
        EXPECT_EQ(game::ActiveSlowMotions(), 0) << c.when;
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << c.when;
        EXPECT_EQ(survival->curIndex, index) << c.when;
        EXPECT_FALSE(root->playerCache->activeSelf()) << c.when;
        EXPECT_FALSE(root->enemyCache->activeSelf()) << c.when;
        // A wait-to-fight overlay ending late releases nobody and starts no countdown.
        Post(EventID::OnWaitToFightSurvival);
        EXPECT_FALSE(survival->p_Controller->enabled()) << c.when;
        EXPECT_FALSE(survival->e_Controller->enabled()) << c.when;
        EXPECT_EQ(scene->scheduler().RoutineCount(), routinesAtRest) << c.when;

        // The damage and the knock-down of the run just left must not carry over into this one.
        StartRun();
        EXPECT_EQ(player().curHealth, player().maxHealth) << c.when;
        EXPECT_FALSE(player().gameObject().GetComponent<game::SkillState>()->isFallOver) << c.when;
        EXPECT_TRUE(survival->p_Controller->enabled()) << c.when;
        EXPECT_TRUE(survival->e_Controller->enabled()) << c.when;
        EXPECT_TRUE(root->enemyCache->activeSelf()) << c.when;
        // Leaves this run as well, so the next case begins with no run under way.
        screen->Home();
        Frames(1);
    }
}

}  // namespace
