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
    video.Update(engine::Time::unscaledDeltaTime());
}

void LocalAds::FinishVideo() {
    video.Update(video.seconds);
}

void LocalAds::SetReady(bool ready) {
    video.ready = ready;
}

void LocalAds::SetFailNext(bool fail) {
    video.failNext = fail;
}

}  // namespace game
