#pragma once

#include <SDL.h>

#include <optional>

#include "game/ui/FocusNavigator.h"

namespace app {

/// Turns SDL key and gamepad events into the screens' commands: arrows, Tab (Shift+Tab back),
/// Enter; the d-pad, the left stick pushed past half way (once per push), A and B. Esc and the
/// gamepad's Start and Back are the program's back key, not handled here.
class MenuKeys {
  public:
    /// Stick travel that counts as a push, and below which the stick is back at rest.
    static constexpr float kPush = 0.6f;
    static constexpr float kRest = 0.3f;

    /// The command `event` gives, if any. Arrows and Tab repeat while held (marked as repeats);
    /// the rest do not.
    std::optional<game::NavPress> CommandOf(const SDL_Event& event);

  private:
    std::optional<game::NavPress> StickCommand(const SDL_ControllerAxisEvent& axis);
    bool pushedX_ = false;
    bool pushedY_ = false;
};

}  // namespace app
