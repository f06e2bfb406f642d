/*
 * Hands a rewarded video request to the provider and routes the result it reports to one of three
 * callbacks. The callbacks wait in members between the show and the result, and the result handler
 * empties all three before it runs the matching one.
 */
#include "game/ads/VideoAdsManager.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {

void VideoAdsManager::Init(const std::string& id) {
    sdk_.Initialize(id, false);
}

void VideoAdsManager::ShowRewardedAd(std::function<void()> onFinish, std::function<void()> onSkipped,
                                     std::function<void()> onFailed) {
    if (!sdk_.IsReady()) {
        engine::Log::Info("Video is unavaiable!");
        return;
    }
    // Stored before `Show`, so a provider that reports from inside that call finds them in place.
    _onFinish = std::move(onFinish);
    _onSkipped = std::move(onSkipped);
    _onFailed = std::move(onFailed);
    showing_ = true;
    sdk_.Show([this](VideoResult result) {
        // Cleared before the result is handled, so a callback that asks `IsShowingVideo` sees this
        // video as over.
        showing_ = false;
        HandleShowResult(result);
    });
}

void VideoAdsManager::HandleShowResult(VideoResult result) {
    // Taken before the call, so each result runs its callback once.
    std::function<void()> finish = std::exchange(_onFinish, nullptr);
    std::function<void()> skipped = std::exchange(_onSkipped, nullptr);
    std::function<void()> failed = std::exchange(_onFailed, nullptr);
    switch (result) {
        case VideoResult::Finished:
            engine::Log::Info("The ad was successfully shown.");
            if (finish) finish();
            break;
        case VideoResult::Skipped:
            engine::Log::Info("The ad was skipped before reaching the end.");
            if (skipped) skipped();
            break;
        case VideoResult::Failed:
            engine::Log::Error("The ad failed to be shown.");
            if (failed) failed();
            break;
    }
}

}  // namespace game
