#pragma once

// The facade's second rewarded-video service, asked when the first has no video loaded. Made by
// `API` over a `RewardedVideoProvider`.

#include <functional>
#include <string>

#include "game/ads/RewardedVideoProvider.h"

namespace game {

class VideoAdsManager {
  public:
    /// `sdk` must outlive the manager.
    explicit VideoAdsManager(RewardedVideoProvider& sdk) : sdk_(sdk) {}

    /// Starts the service with the game id, test mode off.
    void Init(const std::string& id);
    /// Whether the "rewardedVideo" placement is ready.
    bool IsRewardedAdReady() const { return sdk_.IsReady(); }
    /// Whether the default placement is ready (the same video on the desktop).
    bool IsVideoAvailable() const { return sdk_.IsReady(); }
    /// Shows a ready video, keeping the three callbacks for its result; else logs "Video is
    /// unavaiable!" and calls nothing.
    void ShowRewardedAd(std::function<void()> onFinish, std::function<void()> onSkipped,
                        std::function<void()> onFailed);
    void HandleShowResult(VideoResult result);
    /// A video it showed has not reported its result yet.
    bool IsShowingVideo() const { return showing_; }

    std::function<void()> _onFinish;
    std::function<void()> _onSkipped;
    std::function<void()> _onFailed;

  private:
    RewardedVideoProvider& sdk_;
    bool showing_ = false;
};

}  // namespace game
