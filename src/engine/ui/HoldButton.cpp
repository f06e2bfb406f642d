/*
 * Turns a press into onPress and the first release after it into onRelease.
 */
#include "engine/ui/HoldButton.h"

namespace engine {

bool HoldButton::OnPointerDown(const PointerEvent&) {
    held_ = true;
    onPress.Invoke();
    return true;
}

void HoldButton::Release() {
    if (!held_) return;
    held_ = false;
    onRelease.Invoke();
}

}  // namespace engine
