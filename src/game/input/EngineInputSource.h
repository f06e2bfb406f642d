#pragma once

// The player's devices as the command input polls them: the engine's sampled input (keyboard,
// gamepad, on-screen joystick and buttons).

#include "game/input/InputSource.h"

namespace game {

class EngineInputSource : public InputSource {
  public:
    /// Keys are read here directly, so they stop driving the virtual joystick as well (one key
    /// press gives one command).
    EngineInputSource();
    /// A letter key reads its arrow too: "a" left, "d" right, "w" up, "s" down.
    bool GetKeyDown(std::string_view key) const override;
    bool GetKey(std::string_view key) const override;
    float GetAxis(std::string_view axis) const override;
    bool GetButton(std::string_view button) const override;
    bool GetButtonUp(std::string_view button) const override;
};

}  // namespace game
