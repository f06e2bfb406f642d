#pragma once

#include "game/ui/FocusNavigator.h"

namespace engine {
class Renderer;
}

namespace app {

/// What the desktop program runs: the fight scene and its screens, or a placeholder. The program
/// calls `Step` a whole number of times per displayed frame (fixed 1/60 s logic steps, which
/// sample `engine::Input` once each, from the scene's input stage), then `Draw` once.
class DesktopGame {
  public:
    virtual ~DesktopGame() = default;
    /// One fixed 1/60 s logic step (for a scene: `scene.Frame(1 / 60.f)`).
    virtual void Step() = 0;
    /// Draws the state as it stands; must not change it.
    virtual void Draw(engine::Renderer& renderer) = 0;
    /// The picture last drawn is on the display now (the keys pressed from here on were pressed
    /// on it).
    virtual void OnShown() {}
    /// Draws the picture's back layer (an arena that changes only when the camera moves), under
    /// what `Draw` draws; the program keeps it in a texture while it stays the same.
    virtual void DrawBackdrop(engine::Renderer&) {}
    /// Esc (or a gamepad's Back/Start) was pressed: back or pause.
    virtual void OnBack() = 0;
    /// A key or gamepad button that moves through the screens (arrows, Tab, Enter, d-pad, A, B),
    /// or the repeat of such a key held down.
    virtual void OnMenu(game::NavPress) {}
    /// The window now shows `width` x `height` pixels (resized, or in or out of full screen).
    virtual void OnWindowSize(int /*width*/, int /*height*/) {}
    /// The window gained (true) or lost (false) the focus. Logic steps stop while it is unfocused.
    virtual void OnFocus(bool focused) = 0;
    /// False when the game cannot go on; the program then ends.
    virtual bool running() const { return true; }
};

}  // namespace app
