#pragma once

// The player's devices as the command input polls them: the engine's sampled input (keyboard
// through the player's key bindings, gamepad, on-screen joystick and buttons).

#include "engine/input/Key.h"
#include "game/input/InputSource.h"
#include "game/input/KeyBindings.h"

namespace game {

class EngineInputSource : public InputSource {
  public:
    /// Keys are read here directly, so they stop driving the virtual joystick as well (one key
    /// press gives one command). The command keys ("a" ... "k") are read through `bindings`
    /// (not owned; by default the current ones).
    explicit EngineInputSource(const KeyBindings* bindings = &KeyBindings::Current());
    /// A command key reads its bound key; the four directions read their arrow too ("a" left,
    /// "d" right, "w" up, "s" down) unless that arrow is bound to a command itself.
    bool GetKeyDown(std::string_view key) const override;
    bool GetKey(std::string_view key) const override;
    float GetAxis(std::string_view axis) const override;
    bool GetButton(std::string_view button) const override;
    bool GetButtonUp(std::string_view button) const override;

  private:
    bool Read(std::string_view key, bool (*read)(engine::Key)) const;

    const KeyBindings* bindings_;
};

}  // namespace game
