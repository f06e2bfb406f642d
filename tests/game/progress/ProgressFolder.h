#pragma once

// A temporary data folder for one test: the game's data path points there and the shared store is
// a file in it, reopened on request as a new run of the game would. The log is kept quiet and
// cleared. Everything is put back when the folder goes. `FirstRunProgress` adds a `GameManager`
// whose creation step ran there.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/WeaponData.h"
#include "game/progress/GameManager.h"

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

/// A progress folder with a `GameManager` whose creation step ran there (a first run), over the
/// shipped number of weapon skins. Tests read what was recorded straight from the store and the
/// save files.
class FirstRunProgress {
  public:
    FirstRunProgress() {
        skins.weaponDatas.resize(22);
        engine::GameObject& object = scene.CreateGameObject("GameManager");
        object.SetActive(false);
        manager = &object.AddComponent<GameManager>();
        manager->weaponData = &skins;
        object.SetActive(true);
    }

    ProgressFolder data;
    WeaponData skins;
    engine::Scene scene;
    GameManager* manager = nullptr;
};

}  // namespace game::test
