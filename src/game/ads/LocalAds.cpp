#include "game/ads/LocalAds.h"

#include "engine/scene/Time.h"

namespace game {

void LocalAds::Awake() {
    ins = this;
}

void LocalAds::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void LocalAds::Update() {
    const float seconds = engine::Time::unscaledDeltaTime();
    admob.Update(seconds);
    videoAds.Update(seconds);
    // The next video fails, whichever service plays it: once one has taken the failure, the
    // other's goes, or it would fail a video much later.
    if (failBoth_ && admob.video.failNext != videoAds.failNext) {
        admob.video.failNext = videoAds.failNext = false;
        failBoth_ = false;
    }
}

LocalRewardedVideo* LocalAds::PlayingVideo() {
    if (admob.video.playing()) return &admob.video;
    if (videoAds.playing()) return &videoAds;
    return nullptr;
}

void LocalAds::FinishVideo() {
    if (LocalRewardedVideo* video = PlayingVideo()) video->Update(video->seconds);
}

void LocalAds::SkipVideo() {
    if (LocalRewardedVideo* video = PlayingVideo()) video->Skip();
}

void LocalAds::SetReady(bool ready) {
    admob.SetFill(ready);
    videoAds.ready = ready;
}

void LocalAds::SetFailNext(bool fail) {
    admob.video.failNext = fail;
    videoAds.failNext = fail;
    failBoth_ = fail;
}

}  // namespace game
