#pragma once

// Switches its object off a fixed time after it is switched on (a bolt's flash, a spike's thrust).
// The time is scaled game time, so a pause holds it.

#include "engine/scene/Component.h"

namespace game {

class SelfDestruct : public engine::ComponentOf<SelfDestruct> {
  public:
    float selfdestruct_in = 4;  ///< seconds of game time the object stays on

    void OnEnable() override;
    void OnDisable() override;
    /// Deactivates the object.
    void InActive();

  private:
    engine::ScheduleId pending_ = 0;
};

}  // namespace game
