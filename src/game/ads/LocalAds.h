#pragma once

// The desktop's local ad services, in place of the ads SDKs a phone would have: the first
// service (banner, interstitial, rewarded video) and the second rewarded-video service. They run
// in real time (a paused fight does not stop a video) and are drawn by the ads overlay. Tests and
// the ads test screen reach them through `ins` to make videos finish, skip, fail or be unready.

#include "engine/scene/Component.h"
#include "game/ads/LocalAdsProvider.h"
#include "game/ads/LocalRewardedVideo.h"

namespace game {

class LocalAds : public engine::ComponentOf<LocalAds> {
  public:
    /// The single instance, set when created (null before and after).
    static inline LocalAds* ins = nullptr;

    LocalAdsProvider admob;       ///< the first service
    LocalRewardedVideo videoAds;  ///< the second rewarded-video service

    void Awake() override;
    void OnDestroy() override;
    /// Advances loads and what is showing by the frame's real time.
    void Update() override;

    /// The video on screen (either service's), or null.
    LocalRewardedVideo* PlayingVideo();
    /// Test and test-screen controls: the playing video ends watched to the end, or is skipped;
    /// the interstitial on screen is closed.
    void FinishVideo();
    void SkipVideo();
    void CloseFull() { admob.CloseInterstitial(); }
    /// Whether both services have something to show (the first's loads succeed), and whether
    /// the next video, whichever service plays it, fails.
    void SetReady(bool ready);
    void SetFailNext(bool fail);
    /// Something covers the game (a video or the interstitial).
    bool Showing() const {
        return admob.video.playing() || videoAds.playing() || admob.InterstitialShowing();
    }

  private:
    bool failBoth_ = false;  // `SetFailNext(true)` armed both services
};

}  // namespace game
