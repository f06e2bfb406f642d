#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class Renderer;

/// A stick drawn on the canvas and moved with the pointer: a press near its base takes the
/// pointer; dragging sets the axes from the offset to the base's centre (full at `radius`,
/// nothing inside the dead zone); releasing returns them to 0. Canvas pixels throughout.
class OnScreenJoystick {
  public:
    Vector2 centre{260, 800};
    /// Canvas pixels from the centre at which an axis reads 1.
    float radius = 150;
    /// Fraction of `radius` around the centre that reads as released.
    float deadZone = 0.2f;
    /// A press within `radius` times this takes the pointer.
    float reach = 1.4f;

    /// A press at `p`: true when the stick takes the pointer.
    bool Press(Vector2 p);
    /// The held pointer is now at `p` (ignored unless the stick holds it).
    void Drag(Vector2 p);
    void Release();
    bool held() const { return held_; }
    /// "Horizontal" (right +) and "Vertical" (up +), within the unit circle.
    Vector2 axes() const { return axes_; }
    /// Base ring and knob, in canvas space.
    void Draw(Renderer& renderer) const;

  private:
    bool held_ = false;
    Vector2 axes_{};
};

}  // namespace engine
