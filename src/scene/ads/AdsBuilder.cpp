#include "scene/ads/AdsBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/API.h"
#include "game/ads/AdsOverlay.h"
#include "game/ads/LocalAds.h"
#include "scene/fight/FightWidgets.h"

namespace game {
namespace {

using engine::UiColour;

constexpr UiColour kShade{0.02f, 0.03f, 0.06f, 0.88f};
constexpr UiColour kCard{0.1f, 0.12f, 0.18f, 1};
constexpr UiColour kTrack{0.24f, 0.26f, 0.33f, 1};
constexpr UiColour kFill{0.98f, 0.75f, 0.2f, 1};
constexpr UiColour kSkip{0.45f, 0.47f, 0.55f, 1};
constexpr UiColour kHint{0.7f, 0.74f, 0.82f, 1};
constexpr int kMostKeys = 4;
constexpr float kKeyPitch = 190;

void BuildVideo(engine::Scene& s, engine::GameObject& canvas, AdsOverlay& overlay) {
    engine::GameObject& root = Widget(s, canvas, "RewardedVideo", {0.5f, 0.5f}, {0, 0});
    root.GetComponent<engine::RectTransform>()->Stretch();
    Panel(root, engine::Image::kRectangle, kShade, true);  // nothing under the video takes a press
    overlay.videoRoot = &root;

    engine::GameObject& card = Widget(s, root, "Card", {0.5f, 0.5f}, {1180, 640});
    Panel(card, engine::Image::kRoundedRectangle, kCard, true);
    Label(s, card, "Sponsor", {0.5f, 0.1f}, {1100, 50}, "REWARDED VIDEO", 32, kHint);
    overlay.videoTitle = &Label(s, card, "Title", {0.5f, 0.24f}, {1100, 90}, "COMBO", 64);
    for (int i = 0; i < kMostKeys; ++i) {
        const float x = 0.5f + (static_cast<float>(i) - (kMostKeys - 1) / 2.0f) * kKeyPitch / 1180;
        engine::GameObject& box = Widget(s, card, ("Key" + std::to_string(i)).c_str(), {x, 0.5f}, {150, 150});
        overlay.keyBoxes.push_back(&Panel(box, engine::Image::kRoundedRectangle, kTrack, false));
        overlay.keyLabels.push_back(&Label(s, box, "Glyph", {0.5f, 0.5f}, {150, 150}, "", 80));
    }
    engine::GameObject& track = Widget(s, card, "Track", {0.5f, 0.74f}, {1000, 24});
    Panel(track, engine::Image::kRoundedRectangle, kTrack, false);
    engine::GameObject& fill = Widget(s, track, "Fill", {0.5f, 0.5f}, {0, 0});
    fill.GetComponent<engine::RectTransform>()->Stretch();
    overlay.progress = &Panel(fill, engine::Image::kRoundedRectangle, kFill, false);
    overlay.countdown = &Label(s, card, "Countdown", {0.25f, 0.88f}, {500, 60}, "", 40, kHint);
    AddButton(s, card, "Skip", {0.76f, 0.88f}, "SKIP  (no reward)", kSkip, [&overlay] {
        if (overlay.ads != nullptr) overlay.ads->SkipVideo();
    });
}

}  // namespace

API& BuildAds(engine::Scene& s, const TuningDatabase& tuning) {
    engine::GameObject& services = s.CreateGameObject("API");
    API& api = services.AddComponent<API>();
    LocalAds& ads = services.AddComponent<LocalAds>();
    api.videoProviders = {&ads.video};

    engine::GameObject& canvas = s.CreateGameObject("AdsCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = kAdsCanvasOrder;
    AdsOverlay& overlay = canvas.AddComponent<AdsOverlay>();
    overlay.ads = &ads;
    overlay.demos = ComboDemos(tuning.playerCombos);
    BuildVideo(s, canvas, overlay);
    overlay.LateUpdate();
    return api;
}

}  // namespace game
