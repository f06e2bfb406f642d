#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopGame.h"
#include "app/FightGameOptions.h"

namespace app {

/// How the desktop program starts.
struct DesktopOptions {
    /// Window size in pixels (resizable later; the canvas is letterboxed to 16:9 inside it).
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Wait for the display's refresh before each new frame.
    bool vsync = true;
    /// Open the sound device; without it (or without a device) the game plays silently.
    bool audio = true;
    /// When above 0: run exactly this many frames, one logic step each, then exit.
    int frames = 0;
    /// With `frames`: save the last frame's window picture here as a BMP file.
    std::string screenshot;
    /// Shown when there is no display, as the way to run without a window.
    std::string headlessCommand = "clashborn --headless";
};

/// Reads the desktop program's arguments: --width N, --height N, --fullscreen, --no-vsync,
/// --no-audio, --frames N, --screenshot FILE (FILE alone implies --frames 3). Nothing, with
/// `error` set, for an unknown argument or a bad value.
std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& args, std::string& error);

/// Makes the game once the window and the sound device are open; null (having logged why) ends
/// the program with exit code 1.
using GameFactory = std::function<std::unique_ptr<DesktopGame>()>;

/// Runs the desktop program until the window closes (or `frames` have run): opens the window,
/// renderer, sound and controllers, then each frame handles events, runs the fixed logic steps
/// the elapsed time holds (none while unfocused), draws the game letterboxed, handles the events
/// that came meanwhile (pressed before the picture showed), presents on vsync and calls `OnShown`. F11
/// toggles full screen; a new window size goes to `OnWindowSize`; Esc (and a gamepad's Back or Start) calls
/// `OnBack`, the menu keys and buttons (`MenuKeys`) `OnMenu`; focus changes reach
/// `engine::Application::NotifyFocus`/`NotifyPause` and `OnFocus`. It ends after the frame in
/// which the game asks to quit (`engine::Application::RequestQuit`). Returns the
/// process exit code: 0, or 2 (after one line naming the headless command) with no display.
int RunDesktop(const DesktopOptions& options, const GameFactory& makeGame);
/// The same with the fights of `fight` (`FightGame`); broken shipped content is logged.
int RunDesktop(const DesktopOptions& options, const FightGameOptions& fight);

}  // namespace app
