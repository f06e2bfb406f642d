#pragma once

// Turns the end of the loading and wait-to-fight overlay clips into the current mode's start and
// release events, then switches its overlay off. Leaving the fight (`OnEndGame`) stops a clip
// still playing, so its end never starts or releases a fight that is gone.

#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class UIAnimation : public engine::ComponentOf<UIAnimation> {
  public:
    /// The overlay's clip player (on the same object, found at Awake).
    engine::ClipPlayer* clips = nullptr;

    void Awake() override;
    void Start() override;

    /// End of "LoadingGame": posts `OnPlayCampaignGame`, `OnPlaySurvivalMode` or `OnPlayBossMode`.
    void OnEndLoadingGame();
    /// End of "WaitToFight": posts `OnWaitTFightCampaign`, `OnWaitToFightSurvival` or
    /// `OnWaitToFightBossMode`.
    void OnEndWaitForFight();
    /// Bus `OnEndGame`: stops a playing clip and switches the overlay off.
    void OnEndGame();

  private:
    void OnClipEnd(const std::string& clip);
};

}  // namespace game
