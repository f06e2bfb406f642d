/*
 * Plays one timed video at a time; a stored `done_` is what counts as playing, so `Show` needs a
 * non-empty callback.
 */
#include "game/ads/LocalRewardedVideo.h"

#include <utility>

namespace game {

void LocalRewardedVideo::Show(std::function<void(VideoResult)> done) {
    if (playing()) End(VideoResult::Failed);
    done_ = std::move(done);
    elapsed_ = 0;
    // The failure waits for the next `Update`, because `done` must not run inside the `Show` that
    // received it.
    failing_ = failNext;
    failNext = false;
    ++started_;
}

void LocalRewardedVideo::Update(float realSeconds) {
    if (!playing()) return;
    if (failing_) {
        End(VideoResult::Failed);
        return;
    }
    elapsed_ += realSeconds;
    if (elapsed_ >= seconds) End(VideoResult::Finished);
}

void LocalRewardedVideo::Skip() {
    if (playing()) End(VideoResult::Skipped);
}

void LocalRewardedVideo::End(VideoResult result) {
    // Cleared before the call: the caller may show the next video from inside it.
    std::function<void(VideoResult)> done = std::move(done_);
    // A moved-from std::function has no guaranteed value; null makes `playing()` false.
    done_ = nullptr;
    failing_ = false;
    done(result);
}

}  // namespace game
