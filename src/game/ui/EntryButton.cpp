/*
 * Asks `available` at each activation, so later changes show only when the button is next enabled.
 */
#include "game/ui/EntryButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void EntryButton::OnEnable() {
    // An unset `available` counts as closed; calling it empty would throw.
    const bool open = available && available();
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->interactable = open;
    if (fill != nullptr) fill->SetColour(open ? colour : greyed);
}

}  // namespace game
