#pragma once

#include <SDL.h>

#include <map>

#include "engine/render/Letterbox.h"

namespace app {

/// Feeds `engine::Input` from SDL events: the keyboard (by physical key, so WASD sits where it
/// should on any layout), the mouse as the touch pointer (mapped through the letterbox), and
/// game controllers (left stick or d-pad move; A/X punch, B/Y kick).
class SdlInputDevices {
  public:
    SdlInputDevices() = default;
    ~SdlInputDevices();
    SdlInputDevices(const SdlInputDevices&) = delete;
    SdlInputDevices& operator=(const SdlInputDevices&) = delete;

    /// Takes one event; true when it was input (consumed).
    bool Handle(const SDL_Event& event);
    /// The letterbox of the last drawn frame, to map the mouse to the canvas.
    void SetLetterbox(const engine::Letterbox& box) { letterbox_ = box; }
    /// Releases every key, button and the pointer (the window lost the focus).
    void ReleaseAll();

    /// Stick travel below this fraction reads 0.
    static constexpr float kStickDeadZone = 0.25f;

  private:
    void UpdateGamepad();

    engine::Letterbox letterbox_ = engine::Letterbox::Fit(1920, 1080);
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

}  // namespace app
