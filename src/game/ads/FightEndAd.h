#pragma once

// The full-screen ad the fight camera asks for when a fight ends, held back while a result screen
// is up so that its card never covers the result's buttons. It shows as soon as no result screen
// is up (the player left the result, or the fight ended without one), or when a retry asks for it
// on its way to the next fight. With ads removed nothing shows.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class FightEndAd : public engine::ComponentOf<FightEndAd> {
  public:
    /// The single instance, set when created (null before and after).
    static inline FightEndAd* ins = nullptr;

    std::vector<engine::GameObject*> resultScreens;  ///< (scene) the screens that hold the ad back

    void Awake() override;
    void OnDestroy() override;
    /// Shows the due ad once no result screen is up.
    void LateUpdate() override;

    /// A fight ended: one ad is due, however many fights end before it shows.
    void Owe() { owed_ = true; }
    bool owed() const { return owed_; }
    /// Shows the due ad now and runs `then` when it closes; with no ad due, none loaded or ads
    /// removed, `then` runs at once.
    void ShowThen(std::function<void()> then);

  private:
    bool owed_ = false;
};

}  // namespace game
