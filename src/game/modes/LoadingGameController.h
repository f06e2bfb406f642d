#pragma once

// Starts the loading overlay before a campaign or boss fight: the opponent's portrait and the
// clip "LoadingGame", whose end starts the fight (see UIAnimation).

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
class Image;
}  // namespace engine

namespace game {

class LoadingGameController : public engine::ComponentOf<LoadingGameController> {
  public:
    static inline LoadingGameController* ins = nullptr;
    static constexpr const char* AnimName = "LoadingGame";

    engine::Image* enemyAvartar = nullptr;  ///< the opponent's portrait (owned by the scene)
    engine::ClipPlayer* anim = nullptr;     ///< the loading overlay's clip player

    void Awake() override;
    void OnDestroy() override;

    /// Shows the overlay with the portrait of the look the opponent of level `index` of the current
    /// mode wears (enemy skin `index` mod 20 when its file cannot be read), and plays "LoadingGame".
    void PlayLoadingAnimation(int32_t index);
};

}  // namespace game
