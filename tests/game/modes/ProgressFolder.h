#pragma once

// The progress store of one test: a temporary data folder with a store of its own and a
// `GameManager` whose creation step ran there (first run). Tests read what was recorded straight
// from the store and the save files.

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

namespace game::testing {

class ProgressFolder {
  public:
    ProgressFolder() {
        ::setenv("CLASHBORN_DATA_DIR", folder.Path().c_str(), 1);
        engine::Application::ResetForTests();
        auto store = std::make_unique<engine::KeyValueStore>();
        store->Open(folder / "progress.db");
        engine::KeyValueStore::SetShared(std::move(store));
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        skins.weaponDatas.resize(22);
        engine::GameObject& object = scene.CreateGameObject("GameManager");
        object.SetActive(false);
        manager = &object.AddComponent<GameManager>();
        manager->weaponData = &skins;
        object.SetActive(true);
    }
    ~ProgressFolder() {
        engine::KeyValueStore::SetShared(nullptr);
        engine::Application::ResetForTests();
        ::unsetenv("CLASHBORN_DATA_DIR");
        engine::Log::SetEcho(true);
    }
    ProgressFolder(const ProgressFolder&) = delete;
    ProgressFolder& operator=(const ProgressFolder&) = delete;

    engine::testing::TempFolder folder;
    WeaponData skins;
    engine::Scene scene;
    GameManager* manager = nullptr;
};

}  // namespace game::testing
