#pragma once

// The survival overlay of the fight screen: shown when a run starts, and the survival lose screen
// when the run ends.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class SurvivalModeManager : public engine::ComponentOf<SurvivalModeManager> {
  public:
    engine::GameObject* survivalMode = nullptr;  ///< the survival overlay panel (owned by the scene)
    engine::GameObject* loseUI = nullptr;        ///< the survival lose screen (owned by the scene)

    void Start() override;

    /// Bus `OnPlaySurvivalMode`: the overlay shows, the lose screen hides.
    void OnPlaySurvivalMode();
    /// Bus `OnSurvivalLose`: the lose screen shows.
    void OnLose();
};

}  // namespace game
