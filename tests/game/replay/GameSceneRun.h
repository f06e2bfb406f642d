#pragma once

// A whole game scene for replay and hash tests: its own data folder and an in-memory progress
// store, the scripted input the player's command input polls, and frames stepped at 1/60 s.

#include <stdlib.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/platform/TempFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/EventDispatcher.h"
#include "game/input/ScriptedInput.h"
#include "game/modes/ModeServices.h"
#include "scene/game/GameScene.h"

namespace game::test {

/// A fixed beginner: walks in, punches and kicks on a cycle of `period` frames.
inline void WalkAndStrike(ScriptedInput& input, long frame, long period = 30) {
    const long at = frame % period;
    if (at == 0) input.PressKey("d");
    if (at == period / 3) input.PressKey("j");
    if (at == 2 * period / 3) input.PressKey("k");
}

class GameSceneRun {
  public:
    using Script = std::function<void(ScriptedInput&, long frame)>;

    GameSceneRun() {
        ::setenv("CLASHBORN_DATA_DIR", folder_.Path().c_str(), 1);
        engine::Application::ResetForTests();
        engine::KeyValueStore::SetShared(std::make_unique<engine::KeyValueStore>());
        engine::KeyValueStore::Shared().Open(":memory:");
        engine::Log::SetEcho(false);
        std::vector<std::string> errors;
        scene = GameScene::Create(input, errors);
    }
    ~GameSceneRun() {
        scene.reset();
        EventDispatcher::DestroyInstance();
        ModeServices::ins = nullptr;
        engine::KeyValueStore::SetShared(nullptr);
        engine::Application::ResetForTests();
        ::unsetenv("CLASHBORN_DATA_DIR");
    }
    GameSceneRun(const GameSceneRun&) = delete;
    GameSceneRun& operator=(const GameSceneRun&) = delete;

    /// `frames` frames with `script` acting first; the state hash after each.
    std::vector<std::uint64_t> Steps(long frames, const Script& script) {
        std::vector<std::uint64_t> hashes;
        for (long f = 0; f < frames; ++f) {
            if (script) script(input, frame_);
            scene->Frame(1.0f / 60.0f);
            input.NextFrame();
            ++frame_;
            hashes.push_back(scene->StateHash());
        }
        return hashes;
    }

    ScriptedInput input;
    std::unique_ptr<GameScene> scene;

  private:
    engine::testing::TempFolder folder_;
    long frame_ = 0;
};

}  // namespace game::test
