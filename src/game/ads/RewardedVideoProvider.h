#pragma once

#include <functional>
#include <string>

namespace game {

/// How a rewarded video ended, as its provider reports it.
enum class VideoResult { Finished, Skipped, Failed };

/// One source of rewarded videos behind the ads facade. The desktop's providers are local
/// simulations; tests and the ads test screen can make them fail or be unready.
class RewardedVideoProvider {
  public:
    virtual ~RewardedVideoProvider() = default;
    /// Starts the service for the game id `gameId` (a local service needs nothing).
    virtual void Initialize(const std::string& gameId, bool testMode) {
        (void)gameId;
        (void)testMode;
    }
    /// A video can be shown now.
    virtual bool IsReady() const = 0;
    /// Shows a video; `done` is called once, on the main loop, when it ends (never from inside
    /// `Show` itself).
    virtual void Show(std::function<void(VideoResult)> done) = 0;
};

}  // namespace game
