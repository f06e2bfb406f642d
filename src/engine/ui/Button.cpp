/*
 * Takes the press even when not interactable, and lets a click through to onClick only when
 * interactable and active.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::OnPointerDown(const PointerEvent&) {
    pressed_ = interactable;
    return true;
}

void Button::Click() {
    if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace engine
