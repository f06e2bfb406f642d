#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Input.h"
#include "engine/input/InputFrame.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/OnScreenJoystick.h"

namespace engine {

class Renderer;

/// The fight's touch controls: a joystick bottom-left and the "Punch" and "Kick" buttons
/// bottom-right, fed from the pointer. Registered with `Input::SetOnScreenControls`, they are
/// updated at each `Input::Sample` and drive the virtual axes and buttons like any device.
class OnScreenControls {
  public:
    OnScreenControls();

    /// Follows the pointer for one frame; true while a control holds the pointer.
    bool Update(const PointerState& pointer);
    /// Puts the controls' axes and buttons into `Input` as `device`.
    void WriteTo(InputDevice device) const;
    void Draw(Renderer& renderer) const;

    OnScreenJoystick joystick;
    OnScreenButton punch;
    OnScreenButton kick;
};

}  // namespace engine
