#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FightGame.h"
#include "app/sim/SimulatedProgress.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Random.h"
#include "engine/platform/TempFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "game/combat/Entity.h"
#include "game/input/ScriptedInput.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeServices.h"
#include "game/progress/GameManager.h"
#include "scene/game/GameScene.h"

namespace app {
namespace {

constexpr int kSecond = 60;
constexpr float kStep = 1.0f / 60.0f;
constexpr uint64_t kSeed = 42;

// The same finished match, played by the same frames: the opponent struck down once the fighters
// are released, twice.
template <class StepFn, class OpponentFn>
void WinTwoRounds(StepFn step, OpponentFn opponent) {
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4 * kSecond; ++i) step();
        opponent()->template GetComponent<game::Entity>()->TakenDamageBody(1e9f);
        for (int i = 0; i < 2 * kSecond; ++i) step();
    }
}

// What a progress folder holds after the match, as a player would read it back.
struct Stored {
    std::vector<int> keys;
    std::string campaignFile;
    bool operator==(const Stored&) const = default;
};

Stored Read(const std::string& folder) {
    Stored stored;
    engine::KeyValueStore store;
    EXPECT_TRUE(store.Open(folder + "/progress.db"));
    for (std::string_view key :
         {game::GameManager::COIN, game::GameManager::MAX_LEVEL_PASS_CP,
          game::GameManager::WIN_CAMPAIGN_COUNT, game::GameManager::WIN_CAMPAIGN_3_STAR,
          game::GameManager::WIN_NEW_CAMPAIGN, game::GameManager::WIN_10_ALL_MODE})
        stored.keys.push_back(store.GetInt(key, -999));
    stored.campaignFile =
        engine::FileSystem::ReadText(folder + "/saveCampaign Level.txt", 1 << 20).value_or("");
    return stored;
}

class ResultsRecordingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Input::Reset();
    }
    void TearDown() override {
        engine::KeyValueStore::SetShared(nullptr);
        engine::Application::ResetForTests();
        engine::Input::Reset();
        ::unsetenv("CLASHBORN_DATA_DIR");
    }
};

TEST_F(ResultsRecordingTest, TheWindowAndTheSimulatorRecordTheSameForTheSameMatch) {
    engine::testing::TempFolder windowFolder, simulatorFolder;
    {
        ::setenv("CLASHBORN_DATA_DIR", windowFolder.Path().c_str(), 1);
        engine::Application::ResetForTests();
        engine::KeyValueStore::SetShared(nullptr);
        engine::Random::Shared().Reseed(kSeed);
        FightGameOptions options;
        options.mode = game::GameMode::Campaign;
        options.index = 0;
        std::vector<std::string> errors;
        std::unique_ptr<FightGame> window = FightGame::Create(options, errors);
        ASSERT_NE(window, nullptr);
        WinTwoRounds([&] { window->Step(); }, [&] { return window->fight().gameController->enemyCache; });
        window.reset();
        engine::KeyValueStore::SetShared(nullptr);
        ::unsetenv("CLASHBORN_DATA_DIR");
    }
    {
        const SimulatedProgress progress(simulatorFolder.Path());
        engine::Random::Shared().Reseed(kSeed);
        game::ScriptedInput input;
        std::vector<std::string> errors;
        std::unique_ptr<game::GameScene> simulated = game::GameScene::Create(input, errors);
        ASSERT_NE(simulated, nullptr);
        simulated->StartCampaign(0);
        WinTwoRounds([&] { simulated->Frame(kStep); },
                     [&] { return simulated->fight().gameController->enemyCache; });
        simulated.reset();
        game::ModeServices::ins = nullptr;
    }
    const Stored window = Read(windowFolder.Path());
    const Stored simulator = Read(simulatorFolder.Path());
    EXPECT_GT(window.keys[0], 0) << "the win was paid";
    EXPECT_EQ(window.keys[1], 0) << "level 0 is passed";
    EXPECT_EQ(window.keys, simulator.keys);
    EXPECT_EQ(window.campaignFile, simulator.campaignFile);
    EXPECT_NE(window.campaignFile.find("\"lvType\":2"), std::string::npos) << window.campaignFile;
}

TEST_F(ResultsRecordingTest, WithoutAFolderTheSimulatorLeavesThePlayersProgressAlone) {
    engine::testing::TempFolder players;
    ::setenv("CLASHBORN_DATA_DIR", players.Path().c_str(), 1);
    std::string used;
    {
        const SimulatedProgress progress(std::nullopt);
        used = progress.folder();
        EXPECT_NE(used, players.Path());
        EXPECT_EQ(engine::Application::DataFolder(), used);
    }
    EXPECT_FALSE(engine::FileSystem::Exists(used)) << "the temporary folder is removed";
    EXPECT_EQ(engine::Application::DataFolder(), players.Path()) << "the player's folder is restored";
    EXPECT_FALSE(engine::FileSystem::Exists(players.Path() + "/progress.db"));
}

}  // namespace
}  // namespace app
