/*
 * Drives banner, interstitial and rewarded video through an AdsProvider. Init stores the settings,
 * makes the first requests and hooks up the video events. A rewarded video passes through several
 * steps: ShowVideo stores the callback, the rewarded event only sets a flag, and the close
 * schedules the payout on the main loop, which then requests the next video.
 */
#include "game/ads/AdmobManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "game/ads/API.h"

namespace game {

// `settings` is kept by reference, so it must outlive the manager too; the unit ids are read from
// it at each request.
AdmobManager::AdmobManager(AdsProvider& sdk, engine::Component& mainLoop, const ApiData& settings)
    : sdk_(sdk), mainLoop_(mainLoop), settings_(settings) {}

void AdmobManager::Init(const AdmobInfor& infor) {
    _infor = infor;
    if (_infor.IsUseBanner) RequestBanner();
    if (_infor.IsUseFull) RequestFull();
    if (!_infor.IsUseVideo) return;
    AdsProvider::VideoEvents events;
    events.failedToLoad = [](const std::string& message) { engine::Log::Info("Video Failed " + message); };
    events.closed = [this] { OnVideoClosed(); };
    events.leftApplication = [] {
        engine::Log::Info("Video Clicked");
        API::IsAdsClick = true;
    };
    events.loaded = [] { engine::Log::Info("Video Loaded"); };
    events.rewarded = [this] {
        // Only notes the reward; the callback waits until the video has closed.
        _isRewarded = true;
        engine::Log::Info("Video Rewarded");
    };
    sdk_.SetVideoEvents(std::move(events));
    RequestVideo();
}

void AdmobManager::OnVideoClosed() {
    showingVideo_ = false;
    // The close may come from outside the frame loop; the reward changes money and screens, so
    // it runs as a delayed call on the main loop.
    mainLoop_.Invoke(
        [this] {
            if (!_isRewarded) return;
            // The callback is taken out of the member before it runs, so it can show another video
            // and store a new callback without replacing the one being executed.
            std::function<void()> rewarded = std::move(_onVideoRewarded);
            _onVideoRewarded = nullptr;
            _isRewarded = false;
            if (rewarded) rewarded();
            engine::Log::Info("Video Closed");
            RequestVideo();
        },
        0.01f, true);
}

void AdmobManager::RequestBanner() {
    sdk_.LoadBanner(settings_.BannerUnitId);
}

void AdmobManager::RequestFull() {
    sdk_.LoadInterstitial(settings_.FullUnitId);
}

void AdmobManager::RequestVideo() {
    sdk_.LoadVideo(GetAdRequest(), _infor.AdmobVideoId);
}

AdRequest AdmobManager::GetAdRequest() const {
    return {settings_.TestDeviceId, "game", {1985, 1, 1, 0, 0, 0}, false, {{"color_bg", "9B30FF"}}};
}

void AdmobManager::HideBanner() {
    sdk_.DestroyBanner();
}

void AdmobManager::ShowFull(std::function<void()> closedCallback) {
    if (sdk_.InterstitialLoaded()) {
        // Stored before the show call, so it is in place even if the provider reports the close
        // straight away.
        _onFullClosed = std::move(closedCallback);
        sdk_.ShowInterstitial([this] {
            std::function<void()> closed = std::move(_onFullClosed);
            _onFullClosed = nullptr;
            if (closed) closed();
        });
        return;
    }
    // With nothing to show, the caller carries on at once and the request prepares an ad for a
    // later call.
    if (closedCallback) closedCallback();
    RequestFull();
}

void AdmobManager::ShowVideo(std::function<void()> rewardedCallback) {
    if (sdk_.VideoLoaded()) {
        _onVideoRewarded = std::move(rewardedCallback);
        // Clears any reward left from an earlier video, so that skipping this one does not pay
        // out.
        _isRewarded = false;
        // Set before the show call, so a close reported during that call is not overwritten.
        showingVideo_ = true;
        sdk_.ShowVideo();
        return;
    }
    RequestVideo();
}

}  // namespace game
