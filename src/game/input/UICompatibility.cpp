/*
 * Forwards the flag to a static engine input setting and keeps no copy.
 */
#include "game/input/UICompatibility.h"

#include "engine/input/Input.h"

namespace game {

void UICompatibility::SetCompatibility(bool value) {
    engine::Input::SetTouchesOverInterfaceReachControls(value);
}

}  // namespace game
