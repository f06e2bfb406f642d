#pragma once

// How hazards recognise the player in a contact: by a `Player` component on the other
// collider's own object (the fighter's body collider), or, for the blade, on it or a parent
// (any of the fighter's hit zones).

#include "engine/scene/Contact.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Player.h"

namespace game {

/// The `Player` on the other collider's object, or null.
inline Player* PlayerOn(const engine::Contact2D& contact) {
    return contact.other != nullptr ? contact.other->GetComponent<Player>() : nullptr;
}

/// The `Player` on the other collider's object or one of its parents, or null.
inline Player* PlayerAbove(const engine::Contact2D& contact) {
    return contact.other != nullptr ? contact.other->GetComponentInParent<Player>() : nullptr;
}

}  // namespace game
