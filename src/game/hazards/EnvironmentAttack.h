#pragma once

// Wall spikes: a player who touches them takes one hazard hit at once and one more every 0.5 s
// of game time while the contact lasts. They hurt only while the director's `isWallSpike` is up.

#include "engine/scene/Component.h"

namespace game {

class Player;

class EnvironmentAttack : public engine::ComponentOf<EnvironmentAttack> {
  public:
    /// Seconds of game time between repeat hits.
    static constexpr float kRepeatSeconds = 0.5f;

    bool isAttack = false;  ///< the player is in contact
    bool isWait = false;    ///< a repeat is pending

    void OnTriggerEnter2D(const engine::Contact2D& contact) override;
    void OnTriggerStay2D(const engine::Contact2D& contact) override;
    void OnTriggerExit2D(const engine::Contact2D& contact) override;
    void OnDisable() override;

  private:
    engine::Routine Repeat();
    void StopRepeat();

    Player* touching_ = nullptr;  // the player whose contact began the hits
    engine::ScheduleId repeat_ = 0;
};

}  // namespace game
