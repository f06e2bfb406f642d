#pragma once

// The campaign overlay of the fight screen: the round markers of both sides and, once the match
// is decided, the campaign win or lose screen.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class CampaignModeManager : public engine::ComponentOf<CampaignModeManager> {
  public:
    engine::GameObject* campaignUI = nullptr;
    /// Round markers of each side, left to right, at least two each (owned by the scene).
    std::vector<engine::Image*> playerIm;
    std::vector<engine::Image*> enemyIm;
    int32_t playerWinCount = 0;
    int32_t enemyWinCount = 0;
    std::string winIm = "roundWon";    ///< sprite of a won round
    std::string noneIm = "roundNone";  ///< sprite of a round not (yet) won
    engine::GameObject* winUI = nullptr;
    engine::GameObject* loseUI = nullptr;

    void Start() override;

    /// Bus `OnPlayCampaignGame`: overlay shown, the last result screens hidden, counters 0, every
    /// marker empty.
    void OnPlayCampaign();
    /// Bus `OnCampaignModeWin` / `OnCampaignModeLose`: marks the round; the side's second one
    /// shows the win or lose screen.
    void OnPlayerWin();
    void OnPlayerLose();
    /// Hides both result screens.
    void Back();

  private:
    void MarkRound(std::vector<engine::Image*>& markers, int32_t& counter, engine::GameObject* screen);
};

}  // namespace game
