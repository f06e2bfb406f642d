#pragma once

// What the local ad services show over the game, kept in step with them every frame: the
// rewarded video (a card demonstrating one of the player's combos, key by key, with its progress
// and a skip button; Esc skips too). The widgets are made by the scene's ads overlay builder.

#include <vector>

#include "engine/scene/Component.h"
#include "game/ads/ComboDemo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class LocalAds;

class AdsOverlay : public engine::ComponentOf<AdsOverlay> {
  public:
    /// Seconds each key of the demonstrated combo stays lit.
    static constexpr float kKeySeconds = 0.45f;

    LocalAds* ads = nullptr;       ///< what is shown (scene reference)
    std::vector<ComboDemo> demos;  ///< the combos the video demonstrates, in turn
    engine::GameObject* videoRoot = nullptr;
    engine::Text* videoTitle = nullptr;
    std::vector<engine::Image*> keyBoxes;  ///< one box per key, left to right
    std::vector<engine::Text*> keyLabels;  ///< the key glyph inside each box
    engine::Image* progress = nullptr;     ///< fills as the video plays
    engine::Text* countdown = nullptr;     ///< seconds left until the reward

    void Update() override;
    /// Brings the widgets in line with the services (also called once when built).
    void LateUpdate() override;

  private:
    void ShowVideo();
};

}  // namespace game
