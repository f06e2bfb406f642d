#pragma once

// A thin companion of the hazard director whose operations can be bound to scene controls or
// animation events: it keeps the last environment it was given and forwards each hazard call to
// `EnvironmentController::ins` (nothing happens without a director).

#include <string>

#include "engine/scene/Component.h"

namespace game {

class BossController : public engine::ComponentOf<BossController> {
  public:
    /// The companion of the running scene (set at Awake, cleared at OnDestroy), or null.
    static inline BossController* ins = nullptr;

    std::string enviName;  ///< the environment last given, kept only
    int enviLevel = 0;     ///< its level, kept only

    void Awake() override;
    void OnDestroy() override;

    /// Stores the two fields; starts nothing.
    void SetEnvironment(const std::string& _envi, int _enviLevel);

    void ShowHeatedGround();
    void ShowGuillotine();
    void ShowLaser();
    void SetCantJump();
    void SetCantBlock();
    void SetWallSpike();
    void ShowIceSpike();
    void ShowThunder();
    void ShowMagicGround();
};

}  // namespace game
