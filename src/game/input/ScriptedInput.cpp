/*
 * Holds scripted keys, buttons and stick as sets of names, separating what is held from what
 * changed this frame.
 */
#include "game/input/ScriptedInput.h"

#include "game/core/NameTables.h"

namespace game {

void ScriptedInput::SetButton(std::string_view button, bool held) {
    const std::string name(button);
    if (held) {
        // A release counts only if the button was held.
        held_.insert(name);
    } else if (held_.erase(name) != 0) {
        released_.insert(name);
    }
}

void ScriptedInput::HoldKey(std::string_view key, bool held) {
    const std::string name(key);
    if (!held) {
        // Likewise, holding a key already held is no new press.
        keysHeld_.erase(name);
    } else if (keysHeld_.insert(name).second) {
        keysDown_.insert(name);
    }
}

float ScriptedInput::GetAxis(std::string_view axis) const {
    if (axis == Util::HORIZONTAL) return horizontal_;
    if (axis == Util::VERTICAL) return vertical_;
    return 0;
}

}  // namespace game
