#pragma once

// What the player's command input polls each frame: the keys pressed this frame, the joystick
// axes and the two attack buttons. The engine's input feeds it in the game; tests and the
// headless simulator script it frame by frame through the same interface.

#include <string_view>

namespace game {

class InputSource {
  public:
    virtual ~InputSource() = default;
    /// A key ("a", "d", "w", "s", "j", "k") went down this frame.
    virtual bool GetKeyDown(std::string_view key) const = 0;
    /// A key is held this frame (including the frame it went down).
    virtual bool GetKey(std::string_view key) const = 0;
    /// "Horizontal" or "Vertical", in [-1, 1], 0 when released.
    virtual float GetAxis(std::string_view axis) const = 0;
    /// "Punch" or "Kick" is held this frame.
    virtual bool GetButton(std::string_view button) const = 0;
    /// "Punch" or "Kick" was released this frame.
    virtual bool GetButtonUp(std::string_view button) const = 0;
};

}  // namespace game
