/*
 * Simulates an ads service with countdowns. Each load request restarts its own timer, and `Update`
 * completes it and sets the matching flag according to `fill_`. Showing an interstitial or a video
 * uses its loaded flag up, so another load must come before the next show.
 */
#include "game/ads/LocalAdsProvider.h"

#include <utility>

namespace game {

bool LocalAdsProvider::Advance(Load& load, float realSeconds) const {
    if (!load.pending) return false;
    load.left -= realSeconds;
    // With 0.5 left and frames of 0.2, the third call reaches -0.1 and completes; a wait of 0
    // completes on the next call.
    if (load.left > 0) return false;
    load.pending = false;
    return true;
}

void LocalAdsProvider::LoadBanner(const std::string&) {
    bannerShown_ = false;
    bannerLoad_ = {true, loadSeconds};
}

void LocalAdsProvider::DestroyBanner() {
    bannerShown_ = false;
    bannerLoad_ = {};
}

void LocalAdsProvider::LoadInterstitial(const std::string&) {
    interstitialLoaded_ = false;
    interstitialLoad_ = {true, loadSeconds};
}

void LocalAdsProvider::ShowInterstitial(std::function<void()> closed) {
    if (!interstitialLoaded_ || InterstitialShowing()) return;
    interstitialLoaded_ = false;  // an interstitial is shown once
    // The stored callback also marks the interstitial as showing, so an empty one is replaced by
    // one that does nothing.
    closed_ = closed ? std::move(closed) : [] {};
    ++interstitialsShown_;
}

void LocalAdsProvider::CloseInterstitial() {
    if (!InterstitialShowing()) return;
    // Moved out and cleared first, so that the callback may show another interstitial.
    std::function<void()> closed = std::move(closed_);
    closed_ = nullptr;
    closed();
}

void LocalAdsProvider::LoadVideo(const AdRequest&, const std::string&) {
    videoLoaded_ = false;
    videoLoad_ = {true, loadSeconds};
}

void LocalAdsProvider::ShowVideo() {
    if (!videoLoaded_ || video.playing()) return;
    videoLoaded_ = false;
    video.Show([this](VideoResult result) {
        // The reward comes before the closing, and only for a video watched to its end.
        if (result == VideoResult::Finished && events_.rewarded) events_.rewarded();
        if (events_.closed) events_.closed();
    });
}

void LocalAdsProvider::ClickVideo() {
    if (video.playing() && events_.leftApplication) events_.leftApplication();
}

void LocalAdsProvider::SetFill(bool on) {
    fill_ = on;
    video.ready = on;
    // Pending loads keep counting and fail if fill is still off when they are due; a banner on
    // screen stays.
    if (on) return;
    interstitialLoaded_ = false;
    videoLoaded_ = false;
}

void LocalAdsProvider::Update(float realSeconds) {
    if (Advance(bannerLoad_, realSeconds)) bannerShown_ = fill_;
    if (Advance(interstitialLoad_, realSeconds)) interstitialLoaded_ = fill_;
    if (Advance(videoLoad_, realSeconds)) {
        videoLoaded_ = fill_ && video.ready;
        if (videoLoaded_ && events_.loaded) events_.loaded();
        if (!videoLoaded_ && events_.failedToLoad) events_.failedToLoad("No fill");
    }
    video.Update(realSeconds);
}

}  // namespace game
