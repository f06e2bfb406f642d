#pragma once

// The ads service's settings ("ads/ApiData.json"): ad unit ids, the test device, the store links
// and the second video service's game id, and what the local services show (video length, load
// time, the tips of the full-screen card). Checked at start; problems name the file and field.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The first service's settings for one platform.
struct AdmobInfor {
    std::string AdmobBannerId;
    std::string AdmobFullId;
    std::string AdmobVideoId;  ///< ad unit id of the rewarded video
    bool IsUseBanner = true;   ///< request a banner at start
    bool IsUseFull = true;     ///< request an interstitial at start
    bool IsUseVideo = true;    ///< set up the rewarded video at start
};

template <class V>
void VisitFields(AdmobInfor& r, V& v) {
    v("AdmobBannerId", r.AdmobBannerId);
    v("AdmobFullId", r.AdmobFullId);
    v("AdmobVideoId", r.AdmobVideoId);
    v("IsUseBanner", r.IsUseBanner);
    v("IsUseFull", r.IsUseFull);
    v("IsUseVideo", r.IsUseVideo);
}

/// One platform's links and ids.
struct AdsInfor {
    std::string StoreLink;  ///< the store page listing the studio's games
    std::string GameLink;   ///< the game's own store page (made at start from the prefix)
    AdmobInfor Admob;
    std::string VideoAdsId;  ///< game id for the second video service
};

template <class V>
void VisitFields(AdsInfor& r, V& v) {
    v("StoreLink", r.StoreLink);
    v("Admob", r.Admob);
    v("VideoAdsId", r.VideoAdsId);
}

/// What the desktop's local services show and how long they take.
struct LocalAdsLook {
    float videoSeconds = 5;         ///< length of a rewarded video, real seconds
    float loadSeconds = 0.5f;       ///< time an ad takes to load, real seconds
    std::vector<std::string> tips;  ///< the full-screen card's game tips, shown in turn
};

template <class V>
void VisitFields(LocalAdsLook& r, V& v) {
    v("videoSeconds", r.videoSeconds);
    v("loadSeconds", r.loadSeconds);
    v("tips", r.tips);
}

struct ApiData {
    static constexpr std::string_view RESOURCE = "ads/ApiData";

    std::string GameLinkPrefix;  ///< the store's app-details address, followed by the package id
    std::string BannerUnitId;
    std::string FullUnitId;
    std::string TestDeviceId;  ///< 32 hex digits
    AdsInfor DesktopInfor;
    LocalAdsLook Local;

    /// Reads and checks the settings through `engine::Resources`; problems go to `errors` (and
    /// the log).
    static ApiData Load(std::vector<std::string>& errors);
    /// Reads and checks settings text; `file` names it in messages.
    static ApiData Read(std::string_view file, std::string_view text, std::vector<std::string>& errors);
};

template <class V>
void VisitFields(ApiData& r, V& v) {
    v("GameLinkPrefix", r.GameLinkPrefix);
    v("BannerUnitId", r.BannerUnitId);
    v("FullUnitId", r.FullUnitId);
    v("TestDeviceId", r.TestDeviceId);
    v("DesktopInfor", r.DesktopInfor);
    v("Local", r.Local);
}

}  // namespace game
