#pragma once

// The whole game scene in a data folder of its own, on a clock the test sets, with no fight
// started: the menus, the quest and free-reward panels and the local ads, stepped in frames of
// one second (the panels and the online count move in whole seconds).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TempFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "game/input/EngineInputSource.h"
#include "game/progress/GameManager.h"
#include "scene/game/GameScene.h"

namespace game::testing {

class MenuSceneFixture : public ::testing::Test {
  public:
    void SetUp() override {
        ::setenv("CLASHBORN_DATA_DIR", folder.Path().c_str(), 1);
        engine::Application::ResetForTests();
        engine::KeyValueStore::SetShared(nullptr);
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        clock = std::make_shared<engine::ManualClock>(engine::DateTime{2026, 3, 10, 9, 0, 0});
        engine::Clock::SetCurrent(clock);
        Launch();
    }
    void TearDown() override {
        game.reset();
        engine::KeyValueStore::SetShared(nullptr);
        engine::Clock::SetCurrent(nullptr);
        engine::Application::ResetForTests();
        ::unsetenv("CLASHBORN_DATA_DIR");
        engine::Log::SetEcho(true);
    }

    /// A new run of the game on what the last one left.
    void Launch() {
        game.reset();
        std::vector<std::string> errors;
        game = GameScene::Create(input, errors);
        ASSERT_NE(game, nullptr) << (errors.empty() ? std::string() : errors.front());
    }
    /// Runs `seconds` one-second frames, moving the clock along.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock->Advance(1);
            game->Frame(1.0f);
        }
    }
    /// One 1/60 s frame (the clock stays).
    void Frame() { game->Frame(1.0f / 60.0f); }
    GameManager& progress() { return game->progress(); }
    UIManager& ui() { return *game->screens().ui; }

    engine::testing::TempFolder folder;
    std::shared_ptr<engine::ManualClock> clock;
    EngineInputSource input;
    std::unique_ptr<GameScene> game;
};

}  // namespace game::testing
