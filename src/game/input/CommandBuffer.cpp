/*
 * Runs the buffering countdown; expiry is reported on the call after the time reaches zero, since
 * the check precedes the subtraction.
 */
#include "game/input/CommandBuffer.h"

namespace game {

bool CommandBuffer::Countdown(float deltaTime) {
    if (timeInComboCount <= 0) {
        timeInComboCount = timeInCombo;
        return true;
    }
    if (!coms.empty()) timeInComboCount -= deltaTime;
    return false;
}

void CommandBuffer::Reset() {
    timeInComboCount = timeInCombo;
    coms.clear();
}

}  // namespace game
