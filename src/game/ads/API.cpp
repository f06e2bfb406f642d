/*
 * Puts one facade over two ads services and decides when ads may appear. Awake registers the
 * instance and the pause listener, and Start builds the managers from services that must be set by
 * then. Until that has happened the managers are null, which the showing and hiding calls check
 * for. The stored remove-ads flag is read afresh at each request, so setting it takes effect at
 * once.
 */
#include "game/ads/API.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"

namespace game {

void API::Awake() {
    StartTime = engine::Time::unscaledTime();
    Instance = this;
    Data.DesktopInfor.GameLink = Data.GameLinkPrefix + engine::Application::identifier();
    pauseListener_ =
        engine::Application::AddPauseListener([this](bool paused) { OnApplicationPause(paused); });
}

void API::Start() {
    InitAds();
}

// The listener captures `this`, so it must go before the component does. `Instance` is cleared
// only if it still points here, as a later Awake may have replaced it.
void API::OnDestroy() {
    engine::Application::RemovePauseListener(pauseListener_);
    if (Instance == this) Instance = nullptr;
}

void API::InitAds() {
    if (firstService == nullptr || secondService == nullptr) {
        engine::Log::Warning("ads: no services set; ads stay off");
        return;
    }
    Admob = std::make_shared<AdmobManager>(*firstService, *this, Data);
    VideoAds = std::make_shared<VideoAdsManager>(*secondService);
    Admob->Init(Data.DesktopInfor.Admob);
    VideoAds->Init(Data.DesktopInfor.VideoAdsId);
    engine::Log::Info("API init other platform infors");
    // Admob->Init may just have requested a banner, so this has to come after it.
    if (IsRemoveAds()) HideBanner();
}

bool API::IsRemoveAds() const {
    return engine::KeyValueStore::Shared().GetInt(Is_Remove_Ads, 0) == 1;
}

void API::SetRemoveAds() {
    engine::KeyValueStore::Shared().SetInt(Is_Remove_Ads, 1);
    HideBanner();
}

void API::ShowBanner() {
    if (!IsRemoveAds() && Admob) Admob->ShowBanner();
}

void API::HideBanner() {
    if (Admob) Admob->HideBanner();
}

bool API::IsShowBannerNow() const {
    return Admob && Admob->IsShowBannerNow();
}

void API::ShowFull(std::function<void()> closedCallback) {
    if (IsRemoveAds() || !Admob) return;
    Admob->ShowFull(std::move(closedCallback));
}

void API::ShowVideo(std::function<void()> rewardedCallback) {
    if (IsRemoveAds() || !Admob || !VideoAds) return;
    // One video at a time: a second press while one plays would start the other service's.
    if (Admob->IsShowingVideo() || VideoAds->IsShowingVideo()) {
        engine::Log::Info("ads: a video is already showing");
        return;
    }
    if (Admob->IsVideoLoaded()) {
        Admob->ShowVideo(std::move(rewardedCallback));
        return;
    }
    // Starts a load on the first service for a later press, while the second service answers this
    // one.
    Admob->RequestVideo();
    VideoAds->ShowRewardedAd(std::move(rewardedCallback), nullptr, nullptr);
}

bool API::IsHasVideo() const {
    return (Admob && Admob->IsVideoLoaded()) || (VideoAds && VideoAds->IsVideoAvailable());
}

void API::RateApp() {
    engine::Log::Info("Button rate click");
    engine::Application::OpenURL(Data.DesktopInfor.GameLink);
}

void API::GotoStore() {
    engine::Log::Info("Button moregame click");
    engine::Application::OpenURL(Data.DesktopInfor.StoreLink);
}

void API::OnApplicationPause(bool paused) {
    if (paused) return;
    // Measured from the start or the last ad's close, not from when the pause began. Started at 0,
    // a return at 12 s shows nothing and one at 25 s shows an ad; if that closes at 30 s, the next
    // can come from 50 s.
    if (engine::Time::unscaledTime() - StartTime < kReturnAdSeconds) return;
    // With no ad loaded the callback runs at once, so the wait starts again in that case too.
    if (!IsAdsClick) ShowFull([this] { StartTime = engine::Time::unscaledTime(); });
    IsAdsClick = false;
}

}  // namespace game
