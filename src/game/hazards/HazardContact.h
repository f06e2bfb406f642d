#pragma once

// How hazards recognise the player in a contact: the other collider belongs to a fighter whose
// rigidbody object carries a `Player` component (a fighter's shapes sit on child objects of that
// body), or, for a collider with no rigidbody, its own object does. Hazards touch only the
// fighters' body shapes, one per fighter, so one contact is one fighter.

#include "engine/physics/components/Collider2D.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/scene/Contact.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Player.h"

namespace game {

/// The `Player` the other collider belongs to, or null.
inline Player* PlayerOf(const engine::Contact2D& contact) {
    if (contact.otherCollider != nullptr)
        if (const engine::Rigidbody2D* body = contact.otherCollider->attachedRigidbody())
            return body->gameObject().GetComponent<Player>();
    return contact.other != nullptr ? contact.other->GetComponent<Player>() : nullptr;
}

}  // namespace game
