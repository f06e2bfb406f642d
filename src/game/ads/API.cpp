#include "game/ads/API.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {

void API::Awake() {
    Instance = this;
}

void API::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void API::ShowVideo(std::function<void()> rewardedCallback) {
    for (RewardedVideoProvider* provider : videoProviders) {
        if (provider == nullptr || !provider->IsReady()) continue;
        provider->Show([rewarded = std::move(rewardedCallback)](VideoResult result) {
            if (result == VideoResult::Finished && rewarded) rewarded();
        });
        return;
    }
    engine::Log::Info("Video is unavaiable!");
}

}  // namespace game
