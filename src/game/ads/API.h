#pragma once

// The ads facade: the one entry point through which the game shows rewarded videos (and, built
// on the same providers, banners and full-screen ads). A scene component reached through
// `Instance`.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ads/RewardedVideoProvider.h"

namespace game {

class API : public engine::ComponentOf<API> {
  public:
    /// The single instance, set when created (null before and after).
    static inline API* Instance = nullptr;

    /// Rewarded-video providers in the order they are asked: the first one ready shows the video.
    /// Borrowed; they must outlive the facade's use of them.
    std::vector<RewardedVideoProvider*> videoProviders;

    void Awake() override;
    void OnDestroy() override;

    /// Shows a rewarded video; `rewardedCallback` runs exactly once, on the main loop, only when
    /// the video was watched to the end. A skipped or failed video, or none ready, runs nothing
    /// (the last logs "Video is unavaiable!").
    void ShowVideo(std::function<void()> rewardedCallback);
};

}  // namespace game
