#pragma once

// The state a test of the window game starts from and leaves behind: a data folder of its own
// (so a launch reads and writes only there), a seeded shared random source, and the shared
// store, input and application state reset. Declare it before the game, so the game ends first.

#include <stdlib.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/platform/TempFolder.h"
#include "engine/storage/KeyValueStore.h"

namespace testsupport {

class WindowProgress {
  public:
    WindowProgress() {
        engine::Random::Shared().Reseed(1);
        ::setenv("CLASHBORN_DATA_DIR", folder.Path().c_str(), 1);
        engine::Application::ResetForTests();
        engine::KeyValueStore::SetShared(nullptr);
        engine::Input::Reset();
        engine::Log::SetEcho(false);
    }
    ~WindowProgress() {
        engine::KeyValueStore::SetShared(nullptr);
        engine::Application::ResetForTests();
        engine::Input::Reset();
        ::unsetenv("CLASHBORN_DATA_DIR");
    }
    WindowProgress(const WindowProgress&) = delete;
    WindowProgress& operator=(const WindowProgress&) = delete;

    engine::testing::TempFolder folder;
};

}  // namespace testsupport
