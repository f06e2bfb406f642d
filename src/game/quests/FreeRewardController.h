#pragma once

// The free-reward panel: five rewards a day, the first at once and each later one after a
// further stretch of the day's counted play time. While the panel is open the next reward's wait
// counts down on screen; when it runs out the play-time count halts until that reward is claimed
// through a rewarded video. A component on the panel's root.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/quests/MoneyIcon.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class FreeRewardItem;

class FreeRewardController : public engine::ComponentOf<FreeRewardController> {
  public:
    /// The panel, set each time it opens (null before it first opens and after it is destroyed).
    static inline FreeRewardController* ins = nullptr;

    std::string lastTime;                              ///< "Time day" as read at the last opening
    bool isNextDay = false;                            ///< the last opening found a new day
    std::vector<FreeRewardItem*> items;                ///< the five rows
    int32_t getRewardCount = 0;                        ///< "Get Free Reward" as read at the last opening
    MoneyIcon CanGetIm;                                ///< picture of a claimable reward button
    MoneyIcon goldIm;                                  ///< coin icon
    MoneyIcon gemIm;                                   ///< gem icon
    std::array<int32_t, 5> t{0, 180, 300, 600, 2700};  ///< the wait before each reward, seconds
    int32_t timeCount = 0;                             ///< the panel's running copy of the day's play seconds
    std::vector<engine::Text*> timeCountTexts;         ///< each row's countdown label
    engine::Button* closeBtn = nullptr;                ///< closes the panel

    void Start() override;
    void OnDestroy() override;
    /// Opening: day check, then the rows laid out by the rewards claimed and the time counted.
    void OnEnable() override;
    /// Shows the home page.
    void Close();

    /// S(k): the counted seconds at which reward `k` (0 to 4) becomes claimable.
    int32_t Threshold(int32_t k) const;
    /// Counts down to reward `index` on screen; at zero halts the play-time count and makes the
    /// row claimable. Ends at once for `index` 5 (no further reward).
    engine::Routine CountDown(int32_t index);
    /// Starts `CountDown(index)` on the panel when it is open.
    void StartCountDown(int32_t index);
    /// "m : s" with no leading zeros (300 s: "5 : 0").
    static std::string Clock(int32_t seconds);
};

}  // namespace game
