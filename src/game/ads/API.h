#pragma once

// The ads facade: the one entry point through which the game shows a banner, full-screen ads and
// rewarded videos, over a first service (`AdmobManager`) and a second rewarded-video service
// (`VideoAdsManager`). It keeps the remove-ads flag, opens the rate and more-games pages, and
// shows a full-screen ad when the player comes back to the game. A scene component reached
// through `Instance`; its services are scene references set before it starts.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/platform/Application.h"
#include "engine/scene/Component.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/AdsProvider.h"
#include "game/ads/ApiData.h"
#include "game/ads/RewardedVideoProvider.h"
#include "game/ads/VideoAdsManager.h"

namespace game {

class API : public engine::ComponentOf<API> {
  public:
    /// The store key of the remove-ads flag: ads are removed when it reads exactly 1.
    static constexpr std::string_view Is_Remove_Ads = "Is Remove Ads";
    /// Seconds of app time after which coming back to the game shows a full-screen ad.
    static constexpr double kReturnAdSeconds = 20;

    /// The single instance, set when created (null before and after).
    static inline API* Instance = nullptr;
    /// The player left the game through an ad (the next return shows no full-screen ad).
    static inline bool IsAdsClick = false;

    // Shared only so the component stays copyable; `InitAds` makes new ones for each facade.
    std::shared_ptr<AdmobManager> Admob;
    std::shared_ptr<VideoAdsManager> VideoAds;
    ApiData Data;          ///< (scene) the settings
    double StartTime = 0;  ///< app time (real seconds) of the start or the last return ad's close
    AdsProvider* firstService = nullptr;             ///< (scene) behind `Admob`; borrowed
    RewardedVideoProvider* secondService = nullptr;  ///< (scene) behind `VideoAds`; borrowed

    /// `StartTime`, `Instance`, the game's store link, the return-to-app listener.
    void Awake() override;
    /// `InitAds()`.
    void Start() override;
    void OnDestroy() override;

    /// Makes both managers and initialises them with the desktop's settings.
    void InitAds();
    bool IsRemoveAds() const;
    /// Stores the flag, then hides the banner.
    void SetRemoveAds();
    void ShowBanner();
    void HideBanner();
    bool IsShowBannerNow() const;
    /// A full-screen ad; `closedCallback` when it closes (at once when none is loaded). With ads
    /// removed nothing happens and nothing is called.
    void ShowFull(std::function<void()> closedCallback);
    /// A rewarded video; `rewardedCallback` runs exactly once, on the main loop, only when the
    /// video was watched to the end. Skipped, failed, unavailable, ads removed or a video already
    /// showing: nothing runs (the second service logs "Video is unavaiable!" when neither has one).
    void ShowVideo(std::function<void()> rewardedCallback);
    /// Whether either service has a video now.
    bool IsHasVideo() const;
    /// Opens the game's store page (logs "Button rate click").
    void RateApp();
    /// Opens the studio's store page (logs "Button moregame click").
    void GotoStore();
    /// The program was paused (true) or resumed (false): the return-to-app rule.
    void OnApplicationPause(bool paused);

  private:
    engine::Application::ListenerToken pauseListener_ = 0;
};

}  // namespace game
