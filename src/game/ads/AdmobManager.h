#pragma once

// The facade's first ads service: banner, interstitial and rewarded video, over an
// `AdsProvider`. Made by `API`; a video's reward runs on the main loop, 0.01 s of real time after
// the video closed with its reward earned.

#include <functional>
#include <string>

#include "game/ads/AdsProvider.h"
#include "game/ads/ApiData.h"

namespace engine {
class Component;
}

namespace game {

class AdmobManager {
  public:
    /// `sdk` and `mainLoop` (whose delayed calls run the reward) must outlive the manager.
    AdmobManager(AdsProvider& sdk, engine::Component& mainLoop, const ApiData& settings);

    void Init(const AdmobInfor& infor);
    void RequestBanner();
    void RequestFull();
    void RequestVideo();
    /// The request every video load sends: the test device, keyword "game", birthday
    /// 1 January 1985, not child-directed, extra "color_bg" = "9B30FF".
    AdRequest GetAdRequest() const;
    /// Each call creates and loads a new banner.
    void ShowBanner() { RequestBanner(); }
    void HideBanner();
    bool IsShowBannerNow() const { return isShowBannerNow; }
    /// Shows a loaded interstitial (`closedCallback` when it closes); else calls it at once and
    /// requests one.
    void ShowFull(std::function<void()> closedCallback);
    /// Shows a loaded video (`rewardedCallback` after it closed rewarded); else requests one and
    /// drops the callback.
    void ShowVideo(std::function<void()> rewardedCallback);
    bool IsVideoLoaded() const { return sdk_.VideoLoaded(); }
    /// A video it showed has not closed yet.
    bool IsShowingVideo() const { return showingVideo_; }

    std::function<void()> _onFullClosed;
    std::function<void()> _onVideoRewarded;
    AdmobInfor _infor;
    bool IsFullRequesting = false;
    bool IsBannerRequesting = false;
    bool IsVideoRequesting = false;
    bool _isRewarded = false;
    bool isShowBannerNow = false;

  private:
    void OnVideoClosed();

    AdsProvider& sdk_;
    engine::Component& mainLoop_;
    const ApiData& settings_;
    bool showingVideo_ = false;
};

}  // namespace game
