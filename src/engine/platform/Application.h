#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// The program as the game sees it: where the player's data lives, the package identifier, the
/// pause and focus notifications the front-end forwards, and opening a web page. Main thread only.
class Application {
  public:
    /// Names a registered pause or focus listener so it can be removed.
    using ListenerToken = uint64_t;
    /// Starts a program from an argument vector (argv[0] is the program); true when it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    /// The player's data folder, without a trailing separator: `$CLASHBORN_DATA_DIR` when set,
    /// else `$XDG_DATA_HOME/clashborn` (an absolute `XDG_DATA_HOME` only), else
    /// `~/.local/share/clashborn`. The environment is read on every call; the folder is created
    /// the first time each path is returned (a failure is logged and the path still returned).
    static std::string DataFolder();
    /// The data folder's path text followed by "/save": a save file named by appending its file
    /// name ("Campaign Level.txt") lands inside the data folder as "saveCampaign Level.txt".
    static std::string persistentDataPath();
    /// The package identifier, "com.clashborn.game".
    static std::string identifier();

    /// Calls `listener(paused)` on every `NotifyPause`, in registration order.
    static ListenerToken AddPauseListener(std::function<void(bool paused)> listener);
    static void RemovePauseListener(ListenerToken token);
    /// Calls `listener(focused)` on every `NotifyFocus`, in registration order.
    static ListenerToken AddFocusListener(std::function<void(bool focused)> listener);
    static void RemoveFocusListener(ListenerToken token);
    /// Called by the front-end when the program is paused (true) or resumed (false). A listener
    /// may add or remove listeners; those take effect from the next notification.
    static void NotifyPause(bool paused);
    /// Called by the front-end when the window gains (true) or loses (false) focus.
    static void NotifyFocus(bool focused);

    /// Opens an http:// or https:// address in the desktop's browser (`xdg-open`, started with
    /// an argument vector, never through a shell). Any other text is refused with a log line.
    /// Returns whether the opener was started; it runs on its own.
    static bool OpenURL(const std::string& url);

    /// Asks the program to end after the current frame (the game's quit button); the front-end
    /// reads `quitRequested` after each frame.
    static void RequestQuit();
    static bool quitRequested();

    /// Replaces the program starter used by `OpenURL` (tests); an empty function restores it.
    static void SetLauncherForTests(Launcher launcher);
    /// Forgets listeners, the test launcher, a quit request and the created-folder record. Tests only.
    static void ResetForTests();
};

}  // namespace engine
