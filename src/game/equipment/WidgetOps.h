#pragma once

// The few widget changes the equipment screens make, each safe on a widget the layout left out
// (a null reference does nothing).

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

inline void SetShown(engine::GameObject* o, bool shown) {
    if (o != nullptr) o->SetActive(shown);
}
inline void SetShown(const engine::Component* c, bool shown) {
    if (c != nullptr) c->gameObject().SetActive(shown);
}
inline void SetText(engine::Text* t, const std::string& text) {
    if (t != nullptr) t->text = text;
}
/// Shows `sprite` at `scale` times the icon's own size (never on top of an earlier scale).
inline void SetIcon(engine::Image* image, const std::string& sprite, float scale) {
    if (image == nullptr) return;
    image->sprite = sprite;
    image->gameObject().SetLocalScale({scale, scale});
}
inline void Wire(engine::Button* button, std::function<void()> action) {
    if (button != nullptr) button->AddListener(std::move(action));
}
/// A lock over an entry and the campaign level that opens it, shown while it is locked.
inline void ShowLock(engine::Image* lockIcon, engine::Text* conditionText, bool locked,
                     const std::string& condition) {
    SetShown(lockIcon, locked);
    SetShown(conditionText, locked);
    SetText(conditionText, condition);
}

}  // namespace game
