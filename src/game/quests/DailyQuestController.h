#pragma once

// The daily-quest panel: ten quests over the store's daily counters. Each time the panel opens it
// runs the day check, evaluates the quests (a met target makes a quest claimable) and stores the
// states; it is not refreshed while it stays open. A component on the panel's root.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/quests/MoneyIcon.h"

namespace engine {
class Button;
}

namespace game {

class DailyQuestItem;

class DailyQuestController : public engine::ComponentOf<DailyQuestController> {
  public:
    /// The panel, set when it is created (null before and after).
    static inline DailyQuestController* ins = nullptr;

    bool isNextDay = false;               ///< the last opening found a new day
    std::string lastTime;                 ///< "Time day" as read at the last opening
    MoneyIcon canClaim;                   ///< claim-button picture of a claimable quest
    std::vector<DailyQuestItem*> quests;  ///< the rows, quest 0 to 9
    MoneyIcon i_Gold;                     ///< coin icon
    MoneyIcon i_Gem;                      ///< gem icon
    engine::Button* closeBtn = nullptr;   ///< closes the panel

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Opening: day check, evaluation, rows drawn, states stored.
    void OnEnable() override;
    /// Switches the panel off and shows the home page.
    void Close();
};

}  // namespace game
