#include <gtest/gtest.h>

#include <string>

#include "app/RunProgram.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TempFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "game/progress/GameManager.h"

namespace {

using app::testing::RunProgram;
using game::GameManager;

TEST(SimulatorDataTest, WithoutDataAHeadlessRunTouchesNoProgressOfThePlayers) {
    engine::testing::TempFolder players;
    RunProgram("--headless --survival --player expert --seed 3", players.Path());
    EXPECT_FALSE(engine::FileSystem::Exists(players / "progress.db"));
    EXPECT_FALSE(engine::FileSystem::Exists(players / "saveCampaign Level.txt"));
}

TEST(SimulatorDataTest, WithDataARunPaysAndRecordsInThatFolder) {
    engine::testing::TempFolder players, data;
    RunProgram("--headless --survival --player expert --seed 3 --fights 2 --data '" + data.Path() + "'",
               players.Path());
    EXPECT_FALSE(engine::FileSystem::Exists(players / "progress.db"));
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(data / "progress.db"));
    EXPECT_GT(store.GetInt(GameManager::COIN), 0) << "both runs were paid";
    EXPECT_GE(store.GetInt(GameManager::MAX_LEVEL_PASS_SURVIVAL, -2), 0) << "the best run is kept";
    EXPECT_EQ(store.GetInt(GameManager::WIN_10_ALL_MODE), store.GetInt(GameManager::WIN_SURVIVAL));
}

TEST(SimulatorDataTest, ABeatenBossIsKeptInTheDataFolder) {
    engine::testing::TempFolder players, data;
    const std::string out = RunProgram(
        "--headless --boss 0 --player expert --seed 2 --data '" + data.Path() + "'", players.Path());
    const std::string boss = engine::FileSystem::ReadText(data / "saveBoss Level.txt", 1 << 20).value_or("");
    if (out.find("winner player") != std::string::npos)
        EXPECT_NE(boss.find("{\"index\":0,\"lvType\":2,\"percent\":0.0,\"isMaxHealth\":false}"),
                  std::string::npos)
            << boss;
    else
        EXPECT_NE(boss.find("{\"index\":0,\"lvType\":1,"), std::string::npos) << boss;
    EXPECT_NE(boss.find("\"isMaxHealth\":false"), std::string::npos) << out << boss;
}

}  // namespace
