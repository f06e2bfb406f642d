#include "game/ads/AdsOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/LocalAds.h"

namespace game {
namespace {

constexpr engine::UiColour kKeyIdle{0.18f, 0.2f, 0.27f, 1};
constexpr engine::UiColour kKeyLit{0.98f, 0.75f, 0.2f, 1};

}  // namespace

void AdsOverlay::Update() {
    if (ads != nullptr && ads->video.playing() && engine::Input::GetKeyDown(engine::Key::Escape))
        ads->SkipVideo();
}

void AdsOverlay::LateUpdate() {
    if (ads == nullptr || videoRoot == nullptr) return;
    const bool playing = ads->video.playing();
    if (videoRoot->activeSelf() != playing) videoRoot->SetActive(playing);
    if (playing) ShowVideo();
}

void AdsOverlay::ShowVideo() {
    const LocalRewardedVideo& video = ads->video;
    const ComboDemo* demo =
        demos.empty() ? nullptr
                      : &demos[static_cast<size_t>(std::max(video.started() - 1, 0)) % demos.size()];
    if (videoTitle != nullptr) videoTitle->text = demo != nullptr ? "COMBO:  " + demo->name : "COMBO";
    const size_t keys = demo != nullptr ? demo->keys.size() : 0;
    // The keys light one after another, then all go dark for a beat before the next pass.
    const auto lit = static_cast<size_t>(video.elapsed() / kKeySeconds) % (keys + 1);
    for (size_t i = 0; i < keyBoxes.size(); ++i) {
        const bool used = i < keys;
        keyBoxes[i]->gameObject().SetActive(used);
        if (!used) continue;
        keyBoxes[i]->SetColour(i == lit ? kKeyLit : kKeyIdle);
        if (i < keyLabels.size()) keyLabels[i]->text = demo->keys[i];
    }
    const float length = std::max(video.seconds, 0.001f);
    if (progress != nullptr) progress->SetFillAmount(video.elapsed() / length);
    if (countdown != nullptr) {
        const int left = static_cast<int>(std::ceil(std::max(length - video.elapsed(), 0.0f)));
        countdown->text = "Reward in " + std::to_string(left) + " s";
    }
}

}  // namespace game
