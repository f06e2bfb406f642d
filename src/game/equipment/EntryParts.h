#pragma once

// List entries are copies of a template, so each finds its parts (icon, frame, labels) by the
// name of the child that carries them when it wakes.

#include <functional>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// The `T` on the direct child `child` of `entry`, or null.
template <class T>
T* PartOf(const engine::GameObject& entry, std::string_view child) {
    engine::GameObject* o = entry.FindChild(child);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

/// The parts of a shop tile: children "Icon", "Box", "Lock" and "Condition", and the tile's own
/// button.
struct ShopTileParts {
    engine::Image* icon = nullptr;
    engine::Image* box = nullptr;
    engine::Image* lockIcon = nullptr;
    engine::Text* conditionText = nullptr;
    engine::Button* btnShow = nullptr;

    /// Finds the parts of `entry` and has its button call `press`.
    void Bind(const engine::GameObject& entry, std::function<void()> press) {
        icon = PartOf<engine::Image>(entry, "Icon");
        box = PartOf<engine::Image>(entry, "Box");
        lockIcon = PartOf<engine::Image>(entry, "Lock");
        conditionText = PartOf<engine::Text>(entry, "Condition");
        btnShow = entry.GetComponent<engine::Button>();
        if (btnShow != nullptr) btnShow->AddListener(std::move(press));
    }
};

}  // namespace game
