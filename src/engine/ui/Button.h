#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A pressable widget: clicked by a pointer down and up over it (see `EventSystem`). The button
/// needs a raycast-target graphic on its object or a child to be hit. A button that is not
/// interactable still takes the press (nothing behind it reacts) but never clicks.
class Button : public ComponentOf<Button>, public PointerHandler {
  public:
    bool interactable = true;
    /// Called on every click; listeners are not copied with the button.
    UiEvent<> onClick;

    /// Adds a click listener (shorthand for `onClick.AddListener`).
    void AddListener(std::function<void()> listener) { onClick.AddListener(std::move(listener)); }
    /// Held down by the pointer right now.
    bool isPressed() const { return pressed_; }
    /// Clicks the button from code (keyboard or gamepad "submit"), when interactable and active.
    void Click();

    bool OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnDisable() override { pressed_ = false; }

  private:
    bool pressed_ = false;
};

}  // namespace engine
