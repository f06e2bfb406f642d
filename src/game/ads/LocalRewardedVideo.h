#pragma once

// The desktop's local stand-in for a rewarded-video service: a video of a few real seconds that
// the player watches to the end or skips. Tests and the ads test screen make it fail or be unready.

#include <cstdint>
#include <functional>

#include "game/ads/RewardedVideoProvider.h"

namespace game {

class LocalRewardedVideo : public RewardedVideoProvider {
  public:
    bool ready = true;      ///< `IsReady` answers this (while no video plays)
    bool failNext = false;  ///< the next `Show` reports `Failed` (on the next `Update`) instead of playing
    float seconds = 5;      ///< length of one video, seconds of real time

    bool IsReady() const override { return ready && !playing(); }
    /// Starts a video (a video already playing is reported `Failed` first).
    void Show(std::function<void(VideoResult)> done) override;

    /// Advances the video by `realSeconds`; at its end reports `Finished`. Main loop only.
    void Update(float realSeconds);
    /// The player skipped: reports `Skipped` at once. Nothing when no video plays.
    void Skip();

    bool playing() const { return static_cast<bool>(done_); }
    /// Seconds of the playing video seen so far.
    float elapsed() const { return elapsed_; }
    /// Videos started so far (each new one demonstrates the next combo).
    int32_t started() const { return started_; }

  private:
    void End(VideoResult result);

    std::function<void(VideoResult)> done_;
    float elapsed_ = 0;
    bool failing_ = false;
    int32_t started_ = 0;
};

}  // namespace game
