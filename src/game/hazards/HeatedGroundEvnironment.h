#pragma once

// Heated floor: a player standing on it for 3 s of game time arms it, and from then on takes a
// hazard hit every 1 s until stepping off (so the first hit comes 4 s after stepping on). It
// works only while the director's `isHeatGround` is up.

#include "engine/scene/Component.h"

namespace game {

class Player;

class HeatedGroundEvnironment : public engine::ComponentOf<HeatedGroundEvnironment> {
  public:
    /// Seconds of game time on the floor before it is armed.
    static constexpr float kArmSeconds = 3;
    /// Seconds of game time between hits once armed.
    static constexpr float kHitSeconds = 1;

    bool isAttack = false;                    ///< armed
    engine::ScheduleId countDownRoutine = 0;  ///< the arming routine, 0 when none
    bool isWaitAttack = false;                ///< arming or hitting is under way

    void OnTriggerStay2D(const engine::Contact2D& contact) override;
    void OnTriggerExit2D(const engine::Contact2D& contact) override;
    void OnDisable() override;

  private:
    engine::Routine CountDown(Player* player);
    engine::Routine Hitting(Player* player);
    void Disarm();

    engine::ScheduleId hitRoutine_ = 0;
};

}  // namespace game
