#pragma once

// The first ads service behind the facade, as `AdmobManager` uses it: a banner at the bottom
// that shows itself once loaded, an interstitial that loads, shows and reports its closing, and a
// rewarded video that reports load failure, load, closing, the player leaving the app through
// it, and an earned reward. The desktop's is a local simulation (`LocalAdsProvider`).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Clock.h"

namespace game {

/// What a rewarded-video request asks for.
struct AdRequest {
    std::string testDevice;  ///< the test device's id (32 hex digits)
    std::string keyword;
    engine::DateTime birthday;
    bool childDirected = false;
    std::vector<std::pair<std::string, std::string>> extras;
};

class AdsProvider {
  public:
    /// The rewarded video's events; each may arrive outside the frame loop on a phone, so their
    /// handlers only set flags, log and schedule.
    struct VideoEvents {
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> loaded;
        std::function<void()> closed;
        std::function<void()> leftApplication;
        std::function<void()> rewarded;
    };

    virtual ~AdsProvider() = default;

    /// Creates and loads a new banner (replacing the last); it shows itself once loaded.
    virtual void LoadBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner() = 0;
    virtual bool BannerShown() const = 0;

    /// Creates and loads a new interstitial (replacing the last).
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool InterstitialLoaded() const = 0;
    /// Shows the loaded interstitial; `closed` runs when the player closes it.
    virtual void ShowInterstitial(std::function<void()> closed) = 0;

    virtual void SetVideoEvents(VideoEvents events) = 0;
    virtual void LoadVideo(const AdRequest& request, const std::string& unitId) = 0;
    virtual bool VideoLoaded() const = 0;
    /// Shows the loaded video; the outcome comes as events.
    virtual void ShowVideo() = 0;
};

}  // namespace game
