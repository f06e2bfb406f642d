#pragma once

// The ads test screen: banner on and off, a full-screen ad (its close sets the status to "Full
// ads closed") and a rewarded video (its reward sets "Rewarded"), and switches that make the
// local services unready or fail their next video, so every path of the facade can be tried.

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class TestAPI : public engine::ComponentOf<TestAPI> {
  public:
    engine::Text* TxtStatus = nullptr;

    /// Shows whether each service is ready.
    void OnEnable() override;
    void ShowBanner();
    void HideBanner();
    void ShowFull();
    void ShowVideo();
    /// Flips whether the first service's loads succeed.
    void ToggleFirstReady();
    /// Flips whether the second service has a video.
    void ToggleSecondReady();
    /// The next video of either service fails.
    void FailNextVideo();

  private:
    void Status(const char* text);
    void ShowReadiness();
};

}  // namespace game
