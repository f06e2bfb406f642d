#pragma once

// A game's progress launched again and again on one temporary data folder with the real store
// of that folder, as a player starting the game would: each `Launch()` ends the last run and
// opens the store and the save files anew.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/progress/GameManager.h"

namespace game::testing {

/// The whole file at `path`, or "<none>".
inline std::string Bytes(const std::string& path) {
    return engine::FileSystem::ReadText(path, 1 << 24).value_or("<none>");
}

class ProgressLaunch : public ::testing::Test {
  public:
    void SetUp() override {
        ::setenv("CLASHBORN_DATA_DIR", folder.Path().c_str(), 1);
        engine::Application::ResetForTests();
        engine::Clock::SetCurrent(
            std::make_shared<engine::ManualClock>(engine::DateTime{2025, 3, 10, 12, 0, 0}));
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }

    void TearDown() override {
        EndRun();
        engine::Clock::SetCurrent(nullptr);
        engine::Application::ResetForTests();
        ::unsetenv("CLASHBORN_DATA_DIR");
        engine::Log::SetEcho(true);
    }

    /// A new run on what the last one left: the real store of the data folder is opened anew.
    game::GameManager& Launch() {
        EndRun();
        scene = std::make_unique<engine::Scene>();
        engine::GameObject& object = scene->CreateGameObject("GameManager");
        object.SetActive(false);
        game::GameManager& manager = object.AddComponent<game::GameManager>();
        object.SetActive(true);
        return manager;
    }

    void EndRun() {
        scene.reset();
        engine::KeyValueStore::SetShared(nullptr);
    }

    std::string StorePath() const { return folder / "progress.db"; }
    std::string CampaignPath() const { return folder / "saveCampaign Level.txt"; }
    std::string BossPath() const { return folder / "saveBoss Level.txt"; }
    std::string FirstLine() const {
        return engine::Log::Lines().empty() ? "(no line)" : engine::Log::Lines().front();
    }

    engine::testing::TempFolder folder;
    std::unique_ptr<engine::Scene> scene;
};

}  // namespace game::testing
