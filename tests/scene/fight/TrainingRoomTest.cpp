// The training room's fight in the whole game scene: what the dummy does after the player's
// strikes under each behaviour, the refill after a knock-out, and that training pays and records
// nothing.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/components/Animator.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/ai/EnemyAI.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/Enemy.h"
#include "game/combat/Player.h"
#include "game/combat/SkillState.h"
#include "game/core/EventDispatcher.h"
#include "game/input/ScriptedInput.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeServices.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/SharedFighter.h"
#include "game/modes/TrainingController.h"
#include "game/progress/GameManager.h"
#include "scene/game/GameScene.h"
#include "support/CaseNames.h"

namespace {

using game::DummyBehaviour;

// The whole game scene on a progress store in a folder of its own, driven by scripted input.
class TrainingRoom {
  public:
    TrainingRoom() {
        ::setenv("CLASHBORN_DATA_DIR", folder.Path().c_str(), 1);
        engine::Application::ResetForTests();
        engine::KeyValueStore::SetShared(nullptr);
        engine::Log::SetEcho(false);
        engine::Random::Shared().Reseed(11);
        std::vector<std::string> errors;
        scene = game::GameScene::Create(input, errors);
        if (scene == nullptr) ADD_FAILURE() << (errors.empty() ? "no scene" : errors.front());
        auto& bus = game::EventDispatcher::Instance();
        for (game::EventID e : {game::EventID::OnCampaignModeWin, game::EventID::OnCampaignModeLose,
                                game::EventID::OnSurvivalWin, game::EventID::OnSurvivalLose,
                                game::EventID::OnBossModeWin, game::EventID::OnBossModeLose})
            bus.RegisterListener(e, game::Callback(this, &TrainingRoom::OnResult));
    }
    ~TrainingRoom() {
        scene.reset();
        game::EventDispatcher::DestroyInstance();
        game::ModeServices::ins = nullptr;
        engine::KeyValueStore::SetShared(nullptr);
        engine::Application::ResetForTests();
        ::unsetenv("CLASHBORN_DATA_DIR");
    }
    TrainingRoom(const TrainingRoom&) = delete;
    TrainingRoom& operator=(const TrainingRoom&) = delete;

    void OnResult() { ++results; }

    game::TrainingController& training() { return *scene->fight().training; }
    engine::GameObject& player() { return *training().playerCache; }
    engine::GameObject& dummy() { return *training().enemyCache; }
    game::Entity& dummyEntity() { return *dummy().GetComponent<game::Enemy>(); }

    /// Starts training at `level` and puts the player in striking range of the dummy.
    void Start(DummyBehaviour behaviour, int level = 0) {
        ASSERT_TRUE(training().StartTraining(level, behaviour));
        StepUpToTheDummy();
    }
    /// The player stands in striking range on the dummy's left.
    void StepUpToTheDummy() { game::PlaceFighter(player(), {dummy().position().x - 1.3f, 0}, {1, 1}); }
    /// `frames` 1/60 s frames; `script` acts on the input before each.
    void Run(int frames, const std::function<void(game::ScriptedInput&, int)>& script = {}) {
        for (int i = 0; i < frames; ++i) {
            if (script) script(input, frame);
            scene->Frame(1.0f / 60.0f);
            input.NextFrame();
            ++frame;
            Watch();
        }
    }

    struct Strike {
        bool blocked;
    };
    std::vector<Strike> strikes;        // every loss of the dummy's health, in order
    std::set<std::string> dummyStates;  // every state the dummy's machine was in
    engine::testing::TempFolder folder;
    game::ScriptedInput input;
    std::unique_ptr<game::GameScene> scene;
    int results = 0;  // mode results posted (a training fight posts none)
    int frame = 0;

  private:
    void Watch() {
        if (training().enemyCache == nullptr) return;
        const float health = dummyEntity().curHealth;
        if (lastHealth_ && health < *lastHealth_) {
            auto* striker = player().GetComponent<game::SkillState>();
            strikes.push_back({striker->isLastATBlock});
            striker->isLastATBlock = false;
        }
        lastHealth_ = health;
        if (auto* animator = dummy().GetComponent<engine::Animator>())
            dummyStates.insert(animator->CurrentStateName());
    }
    std::optional<float> lastHealth_;  // none before the first frame watched
};

// Punches at frames 20 and 80 of the fight: the first lands while the dummy stands, the second a
// second later.
void TwoPunches(game::ScriptedInput& input, int frame) {
    if (frame == 20 || frame == 80) input.PressKey("j");
}

// States that are reactions or standing still, not a move the dummy chose.
bool OwnMove(const std::string& state) {
    static const std::set<std::string> kReactions{"idle",   "hit",  "block", "jump_hit",
                                                  "get_up", "die1", "die2"};
    return kReactions.count(state) == 0;
}

struct DummyCase {
    const char* name;
    DummyBehaviour behaviour;
    bool firstBlocked;
    std::optional<bool> secondBlocked;  // none: the dummy may have moved out of reach by then
    bool movesByItself;                 // within three seconds after the strikes
};

class DummyBehaviourTest : public ::testing::TestWithParam<DummyCase> {};

TEST_P(DummyBehaviourTest, WhatTheDummyDoesAfterAStrike) {
    const DummyCase& c = GetParam();
    TrainingRoom room;
    room.Start(c.behaviour);
    room.Run(150, TwoPunches);
    ASSERT_GE(room.strikes.size(), c.secondBlocked ? 2u : 1u) << "the punches reach the dummy";
    EXPECT_EQ(room.strikes[0].blocked, c.firstBlocked);
    if (c.secondBlocked) {
        EXPECT_EQ(room.strikes[1].blocked, *c.secondBlocked);
    }
    room.Run(180);
    bool moved = false;
    for (const std::string& state : room.dummyStates) moved = moved || OwnMove(state);
    EXPECT_EQ(moved, c.movesByItself);
    EXPECT_EQ(room.results, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Behaviours, DummyBehaviourTest,
    ::testing::Values(DummyCase{"stand", DummyBehaviour::Stand, false, false, false},
                      DummyCase{"crouch block", DummyBehaviour::CrouchBlock, true, true, false},
                      DummyCase{"block after the first hit", DummyBehaviour::BlockAfterHit, false, true,
                                false},
                      DummyCase{"as the opponent of the level", DummyBehaviour::AsLevel, false, {}, true},
                      DummyCase{"random", DummyBehaviour::Random, false, {}, true}),
    [](const ::testing::TestParamInfo<DummyCase>& c) { return testnames::Identifier(c.param.name); });

TEST(TrainingRoomTest, TheLevelDummyRunsThatLevelsTablesAndTheRandomOneItsCommandTable) {
    TrainingRoom room;
    room.Start(DummyBehaviour::AsLevel, 57);
    auto* levelAi = room.dummy().GetComponent<game::ShortATAI>();
    auto* randomAi = room.dummy().GetComponent<game::EnemyAI>();
    EXPECT_TRUE(levelAi->enabled());
    EXPECT_FALSE(randomAi->enabled());
    EXPECT_EQ(room.training().CurIndex(), 57);
    // Level 58's opponent: its weapon's reach class picks the behaviour tables.
    const game::WeaponType reach = room.dummy().GetComponent<game::SkillState>()->weaponType;
    EXPECT_EQ(levelAi->type, reach);

    room.training().ChangeBehaviour(DummyBehaviour::Random);
    EXPECT_FALSE(levelAi->enabled());
    EXPECT_TRUE(randomAi->enabled());
    ASSERT_NE(randomAi->curCombo, nullptr);
    EXPECT_FALSE(randomAi->curCombo->comboDatas.empty());
}

TEST(TrainingRoomTest, AFighterKnockedOutStandsUpRefilledAndNoRoundEnds) {
    TrainingRoom room;
    room.Start(DummyBehaviour::Stand);
    room.Run(5);
    // One punch that takes more than the dummy has left.
    room.player().GetComponent<game::Player>()->damage = 1e6f;
    room.Run(120, [](game::ScriptedInput& input, int frame) {
        if (frame == 10) input.PressKey("j");
    });
    ASSERT_FALSE(room.strikes.empty());
    room.Run(static_cast<int>(60 * game::TrainingController::kRefillDelay) + 30);
    const game::Entity& dummy = room.dummyEntity();
    EXPECT_EQ(dummy.curHealth, dummy.maxHealth);
    EXPECT_FALSE(room.dummy().GetComponent<game::SkillState>()->isFallOver);
    EXPECT_EQ(room.results, 0);
    EXPECT_TRUE(room.training().isTraining);
    EXPECT_FALSE(game::OnPlayManager::ins->endsRounds);
}

TEST(TrainingRoomTest, RefillOnDemandFillsBothBars) {
    TrainingRoom room;
    room.Start(DummyBehaviour::Stand);
    room.Run(150, TwoPunches);
    game::Entity& dummy = room.dummyEntity();
    ASSERT_LT(dummy.curHealth, dummy.maxHealth);
    room.training().Refill();
    room.Run(30);
    EXPECT_EQ(dummy.curHealth, dummy.maxHealth);
    EXPECT_EQ(game::OnPlayManager::ins->rightHealth->fillAmount(), 1.0f);
}

// The pause panel stands alone over a training fight: the room's panels, half under it, and its
// REFILL and ROOM buttons, which could be pressed past it, hide until the fight resumes.
TEST(TrainingRoomTest, ThePausePanelHidesTheRoomsPanelsUntilTheFightResumes) {
    TrainingRoom room;
    room.Start(DummyBehaviour::Stand);
    room.Run(10);
    game::OnPlayManager& screen = *game::OnPlayManager::ins;
    const engine::GameObject& hud = *screen.onPlayUi->Find("TrainingHud");
    ASSERT_TRUE(hud.activeSelf());
    screen.Pause();
    room.Run(2);
    EXPECT_FALSE(hud.activeSelf());
    screen.Resume();
    room.Run(2);
    EXPECT_TRUE(hud.activeSelf());
}

// Every store entry but the day's online-time counter, which counts any time the game runs.
std::map<std::string, std::string> StoreEntries(const std::string& path) {
    std::map<std::string, std::string> entries;
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return entries;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM entries", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        entries[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    entries.erase(std::string(game::GameManager::TIME_COUNT_REWARD));
    return entries;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TrainingRoomTest, TrainingPaysNothingAndRecordsNothing) {
    TrainingRoom room;
    const std::string store = room.folder.Path() + "/progress.db";
    const std::string campaign = room.folder.Path() + "/saveCampaign Level.txt";
    const std::string bosses = room.folder.Path() + "/saveBoss Level.txt";
    const auto entriesBefore = StoreEntries(store);
    const std::string campaignBefore = FileText(campaign);
    const std::string bossesBefore = FileText(bosses);
    ASSERT_FALSE(entriesBefore.empty());

    // Three knock-outs of the dummy, with combos, then leaving through the pause panel.
    room.Start(DummyBehaviour::Stand);
    room.player().GetComponent<game::Player>()->damage = 1e6f;
    room.Run(600, [&room](game::ScriptedInput& input, int frame) {
        if (frame % 150 != 10) return;
        room.StepUpToTheDummy();
        input.PressKey("j");
    });
    EXPECT_GE(room.strikes.size(), 3u);
    game::OnPlayManager::ins->Home();
    room.Run(60);

    EXPECT_EQ(room.results, 0);
    EXPECT_FALSE(room.training().isTraining);
    EXPECT_EQ(StoreEntries(store), entriesBefore);
    EXPECT_EQ(FileText(campaign), campaignBefore);
    EXPECT_EQ(FileText(bosses), bossesBefore);
    EXPECT_EQ(room.scene->fight().gameController->coinGetInLevel, 0);
}

}  // namespace
