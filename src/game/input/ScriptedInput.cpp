#include "game/input/ScriptedInput.h"

#include "game/core/NameTables.h"

namespace game {

void ScriptedInput::SetButton(std::string_view button, bool held) {
    const std::string name(button);
    if (held) {
        held_.insert(name);
    } else if (held_.erase(name) != 0) {
        released_.insert(name);
    }
}

float ScriptedInput::GetAxis(std::string_view axis) const {
    if (axis == Util::HORIZONTAL) return horizontal_;
    if (axis == Util::VERTICAL) return vertical_;
    return 0;
}

}  // namespace game
