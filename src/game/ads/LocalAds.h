#pragma once

// The desktop's local ad services, in place of the ads SDKs a phone would have: they run in real
// time (a paused fight does not stop a video) and are drawn by the ads overlay. Tests and the ads
// test screen reach them through `ins` to make a video finish, skip, fail or be unready.

#include "engine/scene/Component.h"
#include "game/ads/LocalRewardedVideo.h"

namespace game {

class LocalAds : public engine::ComponentOf<LocalAds> {
  public:
    /// The single instance, set when created (null before and after).
    static inline LocalAds* ins = nullptr;

    LocalRewardedVideo video;  ///< the rewarded-video service

    void Awake() override;
    void OnDestroy() override;
    /// Advances what is showing by the frame's real time.
    void Update() override;

    /// Test and test-screen controls: the playing video ends watched to the end, or is skipped.
    void FinishVideo();
    void SkipVideo() { video.Skip(); }
    /// Whether the services have something to show, and whether the next one fails.
    void SetReady(bool ready);
    void SetFailNext(bool fail);
    /// Something is on screen over the game (the video).
    bool Showing() const { return video.playing(); }
};

}  // namespace game
