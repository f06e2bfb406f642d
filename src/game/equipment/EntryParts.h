#pragma once

// List entries are copies of a template, so each finds its parts (icon, frame, labels) by the
// name of the child that carries them when it wakes.

#include <string_view>

#include "engine/scene/GameObject.h"

namespace game {

/// The `T` on the direct child `child` of `entry`, or null.
template <class T>
T* PartOf(const engine::GameObject& entry, std::string_view child) {
    engine::GameObject* o = entry.FindChild(child);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

}  // namespace game
