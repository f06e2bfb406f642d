#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A widget that reports being pressed and let go, for controls that act while held (the fight's
/// direction buttons). Like `Button` it needs a raycast-target graphic on its object or a child.
/// A press ends with `onRelease` wherever the pointer is let go, and also when the widget is
/// switched off while held, so a held control never stays held.
class HoldButton : public ComponentOf<HoldButton>, public PointerHandler {
  public:
    /// Listeners are not copied with the widget.
    UiEvent<> onPress;
    UiEvent<> onRelease;

    bool held() const { return held_; }

    bool OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnDisable() override { Release(); }

  private:
    void Release();
    bool held_ = false;
};

}  // namespace engine
