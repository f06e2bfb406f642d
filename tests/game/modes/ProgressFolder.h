#pragma once

// The progress store of one test with a `GameManager` whose creation step ran there (first run).
// Tests read what was recorded straight from the store and the save files.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/WeaponData.h"
#include "game/progress/GameManager.h"
#include "game/progress/ProgressFolder.h"

namespace game::testing {

class ProgressFolder {
  public:
    ProgressFolder() {
        skins.weaponDatas.resize(22);
        engine::GameObject& object = scene.CreateGameObject("GameManager");
        object.SetActive(false);
        manager = &object.AddComponent<GameManager>();
        manager->weaponData = &skins;
        object.SetActive(true);
    }

    game::test::ProgressFolder data;
    WeaponData skins;
    engine::Scene scene;
    GameManager* manager = nullptr;
};

}  // namespace game::testing
