#pragma once

// One row of the free-reward panel: its number, reward, wait or countdown, and the button that
// asks for a rewarded video. The reward is paid when the video was watched to the end, also when
// the panel was closed meanwhile, and only while this row is still the next one to claim.

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/core/Enums.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class FreeRewardController;

class FreeRewardItem : public engine::ComponentOf<FreeRewardItem> {
  public:
    engine::Text* indexText = nullptr;      ///< the row's number
    engine::Button* rewardBtn = nullptr;    ///< claims the reward
    engine::Text* valueText = nullptr;      ///< "x100"
    int32_t value = 0;                      ///< reward before the VIP coefficient
    MoneyType type = MoneyType::Gold;       ///< currency
    engine::Image* moneyIcon = nullptr;     ///< currency icon
    engine::Text* countDownText = nullptr;  ///< wait or countdown; while shown the row cannot be claimed
    int32_t id = 1;                         ///< the row's number, 1 to 5
    engine::Image* btnImage = nullptr;      ///< picture of the reward button
    FreeRewardController* panel = nullptr;  ///< (scene) the panel

    void Start() override;
    /// Draws the row: `index` -1 claimed ("CLAIMED" in the wait label), 0 claimable (the button),
    /// 1 waiting (with `count` 0 its own wait is shown; otherwise the countdown writes the label).
    void SetUp(int32_t index, int32_t count);
    /// Asks for a rewarded video when the row is claimable; nothing while its wait is shown.
    void Reward();
    /// The video was watched: pays once (the claimed count, the money and the restarted count in
    /// one store transaction) and counts down to the next row. Returns whether it paid.
    bool OnComplete();
};

}  // namespace game
