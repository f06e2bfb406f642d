#pragma once

// The player's command buffer: commands join it for `timeInCombo` seconds of game time after the
// first one, then the whole buffer is played as one sequence.

#include <vector>

#include "game/core/Enums.h"

namespace game {

class CommandBuffer {
  public:
    /// Buffering time, seconds of game time.
    float timeInCombo = 0.4f;
    /// Countdown of the buffering time, seconds of game time.
    float timeInComboCount = 0.4f;
    std::vector<Command> coms;

    /// One frame's countdown of `deltaTime` seconds: true when the time has run out (the buffer is
    /// ready and the countdown starts again); otherwise the countdown runs only while a command
    /// waits.
    bool Countdown(float deltaTime);
    /// Empties the buffer and restarts the countdown.
    void Reset();
    bool empty() const { return coms.empty(); }
    void Add(Command command) { coms.push_back(command); }
};

}  // namespace game
