#pragma once

// The desktop's local first ads service: loads take `loadSeconds` of real time, the banner is a
// strip the overlay draws, the interstitial a card with a game tip and a close button, the
// rewarded video the local combo video. Tests make loads fail (`fill` false) and videos fail.

#include <cstdint>

#include "game/ads/AdsProvider.h"
#include "game/ads/LocalRewardedVideo.h"

namespace game {

class LocalAdsProvider : public AdsProvider {
  public:
    float loadSeconds = 0.5f;  ///< real seconds a load takes
    LocalRewardedVideo video;  ///< the rewarded video it plays

    void LoadBanner(const std::string& unitId) override;
    void DestroyBanner() override;
    bool BannerShown() const override { return bannerShown_; }
    void LoadInterstitial(const std::string& unitId) override;
    bool InterstitialLoaded() const override { return interstitialLoaded_; }
    void ShowInterstitial(std::function<void()> closed) override;
    void SetVideoEvents(VideoEvents events) override { events_ = std::move(events); }
    void LoadVideo(const AdRequest& request, const std::string& unitId) override;
    bool VideoLoaded() const override { return videoLoaded_; }
    void ShowVideo() override;

    /// Whether loads succeed from now on; false also drops what is loaded and not shown yet.
    void SetFill(bool on);
    /// Advances loads and the playing video by `realSeconds`.
    void Update(float realSeconds);
    /// The player closes the interstitial on screen.
    void CloseInterstitial();
    /// The player follows the playing video's link out of the app.
    void ClickVideo();

    bool InterstitialShowing() const { return static_cast<bool>(closed_); }
    /// Interstitials shown so far (each shows the next tip).
    int32_t interstitialsShown() const { return interstitialsShown_; }

  private:
    struct Load {
        bool pending = false;
        float left = 0;
    };
    /// Advances `load`; true when it completed this time.
    bool Advance(Load& load, float realSeconds) const;

    VideoEvents events_;
    Load bannerLoad_, interstitialLoad_, videoLoad_;
    bool bannerShown_ = false;
    bool interstitialLoaded_ = false;
    bool videoLoaded_ = false;
    bool fill_ = true;  // loads succeed; false: every load fails ("No fill")
    std::function<void()> closed_;
    int32_t interstitialsShown_ = 0;
};

}  // namespace game
