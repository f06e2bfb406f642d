#pragma once

// What the local ad services show over the game, kept in step with them every frame: the
// rewarded video (a card on which the player's fighter demonstrates one of its combos while the
// keys that enter it light one by one, with its progress and a skip button), the full-screen ad (a card with
// a game tip and a close button) and the banner (a thin strip with the player's next goal). The widgets are
// made by the scene's ads builder, which also gives the video and the card their Esc step through the focus
// navigator.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ads/ComboDemo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class GraphicAnimationShow;
class LocalAds;
class LocalRewardedVideo;

class AdsOverlay : public engine::ComponentOf<AdsOverlay> {
  public:
    /// Seconds each key of the demonstrated combo stays lit.
    static constexpr float kKeySeconds = 0.45f;
    /// Distance between the centres of two key boxes, as a fraction of the card's width.
    static constexpr float kKeyPitch = 0.12f;

    LocalAds* ads = nullptr;       ///< what is shown (scene reference)
    std::vector<ComboDemo> demos;  ///< the combos the video demonstrates, in turn
    engine::GameObject* videoRoot = nullptr;
    engine::Text* videoTitle = nullptr;
    GraphicAnimationShow* fighter = nullptr;   ///< the preview fighter that plays each combo
    float keysCentreX = 0.5f;                  ///< where on the card the key boxes centre
    std::vector<engine::Image*> keyBoxes;      ///< one box per key, left to right
    std::vector<engine::Text*> keyLabels;      ///< the key glyph inside each box
    engine::Image* progress = nullptr;         ///< fills as the video plays
    engine::Text* countdown = nullptr;         ///< seconds left until the reward
    engine::GameObject* fullRoot = nullptr;    ///< the full-screen ad
    engine::Text* fullTip = nullptr;           ///< its game tip
    std::vector<std::string> tips;             ///< the tips, shown in turn
    engine::GameObject* bannerRoot = nullptr;  ///< the banner strip
    engine::Text* bannerText = nullptr;
    std::function<std::string()> nextGoal;  ///< what the banner says (scene reference)
    /// Real seconds between two readings of the goal while the banner shows (a quest done or a
    /// reward collected under it changes the goal).
    static constexpr float kGoalSeconds = 1;

    /// Brings the widgets in line with the services (also called once when built).
    void LateUpdate() override;

  private:
    void ShowVideo(const LocalRewardedVideo& video);

    // The video on screen (its service and its number there), how many videos have started
    // (each demonstrates the next combo, whichever service plays it), and the pass of the keys
    // the fighter last played.
    const LocalRewardedVideo* video_ = nullptr;
    int32_t videoNumber_ = 0;
    int32_t videosShown_ = 0;
    int32_t playedPass_ = -1;
    float goalAge_ = 0;  // real seconds since the banner's goal was read
};

}  // namespace game
