#pragma once

// A temporary data folder for one test: the game's data path points there and the shared store is
// a file in it, reopened on request as a new run of the game would. The log is kept quiet and
// cleared. Everything is put back when the folder goes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/TempFolder.h"
#include "engine/storage/KeyValueStore.h"

namespace game::test {

class ProgressFolder {
  public:
    ProgressFolder() {
        ::setenv("CLASHBORN_DATA_DIR", folder.Path().c_str(), 1);
        engine::Application::ResetForTests();
        OpenStore();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    ~ProgressFolder() {
        engine::KeyValueStore::SetShared(nullptr);
        engine::Application::ResetForTests();
        ::unsetenv("CLASHBORN_DATA_DIR");
        engine::Log::SetEcho(true);
    }
    ProgressFolder(const ProgressFolder&) = delete;
    ProgressFolder& operator=(const ProgressFolder&) = delete;

    /// Opens the store file of the folder as the shared store (closing the one open before).
    void OpenStore() {
        auto store = std::make_unique<engine::KeyValueStore>();
        ASSERT_TRUE(store->Open(folder / "progress.db"));
        engine::KeyValueStore::SetShared(std::move(store));
    }

    engine::testing::TempFolder folder;
};

}  // namespace game::test
