#pragma once

// One row of the daily-quest panel: the quest's text, how far it is, its reward and the claim
// button. Claiming pays the reward times the VIP coefficient and marks the quest claimed, both in
// one store transaction, and only from a claimable state, so a quest never pays twice.

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/core/Enums.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class DailyQuestController;

class DailyQuestItem : public engine::ComponentOf<DailyQuestItem> {
  public:
    MoneyType type = MoneyType::Gold;         ///< currency of the reward
    engine::Button* claimBtn = nullptr;       ///< claims the reward
    int32_t value = 0;                        ///< reward before the VIP coefficient
    engine::Image* btnImage = nullptr;        ///< picture of the claim button
    int32_t index = 0;                        ///< the quest's position in the state list
    engine::Image* coin = nullptr;            ///< reward currency icon
    engine::Text* valueText = nullptr;        ///< "x100"
    engine::GameObject* clamedTxt = nullptr;  ///< the "claimed" marker
    engine::Text* progressText = nullptr;     ///< "2 / 3", or empty for the all-quests quest
    DailyQuestController* panel = nullptr;    ///< (scene) the panel, for its pictures

    void Start() override;
    /// Draws the row for `state` (see the panel's notes: the button on for `Get`, the marker on
    /// for `Received`, both off for `CantGet`).
    void SetUp(QuestState state);
    /// Pays a claimable quest and marks it claimed; anything else is refused with a log line.
    /// Returns whether it paid.
    bool Claim();
};

}  // namespace game
