#pragma once

// Keyboard and gamepad control of the screens: a visible focus on one button of the screen in
// front, moved by arrows, Tab and the d-pad, clicked by Enter or gamepad A, and a back step for
// Esc and gamepad B. Every interactable `engine::Button` under the screen in front is reachable
// with nothing more from the screen that made it.
//
// A focus moved onto a list entry scrolled out of view scrolls the list until it shows. A screen
// that another covers for a while (a card, a question) gets back the focus it had when it comes to
// the front again; a screen opened anew starts at its first button.
//
// A screen acts only on presses made while it was in front: the commands queued before it came to
// the front (keys pressed in a fight's last frames, a second Enter typed ahead of the screen the
// first one opens) are dropped, and so is the repeat of a key held down since before it came.
// A key pressed once it is there acts at once, and its repeats as it is held.
//
// The screen in front is the last one drawn among the active screen roots: the roots added with
// `AddScreen` (a panel that covers the rest of its parent, such as the pause panel), and the
// children of every canvas that hold a reachable button.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasRect.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

/// What a key or gamepad press asks of the screens.
enum class NavCommand {
    Up,
    Down,
    Left,
    Right,
    Next,      ///< Tab: the next button in reading order
    Previous,  ///< Shift+Tab
    Submit,    ///< Enter, gamepad A: click the focused button
    Cancel,    ///< gamepad B: back one screen, only where a screen is in front (B kicks in a fight)
    Back,      ///< Esc, gamepad Start or Back: back one screen, or the screen's own back step
};

/// A command as a device gives it: a new press, or the repeat of a key held down.
struct NavPress {
    NavPress(NavCommand pressed, bool repeated = false) : command(pressed), repeat(repeated) {}
    NavCommand command;
    bool repeat;
};

class FocusNavigator : public engine::ComponentOf<FocusNavigator> {
  public:
    /// The name of a screen's BACK button: it never takes a screen's first focus while another
    /// button is there.
    static constexpr const char* kBackButtonName = "BackButton";
    /// The navigator of the running scene (set at Awake, cleared at OnDestroy).
    static inline FocusNavigator* ins = nullptr;

    /// A reachable button with its place on the canvas.
    struct Target {
        engine::Button* button = nullptr;
        engine::CanvasRect rect;
    };

    /// Called by a back step on a screen that has no back step of its own (the app's fight
    /// pause, for one); may be empty.
    std::function<void()> fallbackBack;

    void Awake() override;
    void OnDestroy() override;
    /// Carries out the queued commands now: the window does it in a frame's input stage, so a
    /// pause or leave from the keys happens where the fight's replay records its step. Every
    /// frame does it at its end too (what is still queued, in order): the screens then found in
    /// front are those the frame shows, so a press made once it is shown counts for them.
    void RunQueued();

    /// `root` covers the rest of its parent while active (it holds the focus alone); `back`, when
    /// given, is what Esc and gamepad B do on it. A root added again replaces its back step.
    void AddScreen(engine::GameObject& root, std::function<void()> back = {});
    /// A button the pointer presses but the focus skips (the fight's pause button: arrows move
    /// the fighter there).
    void SkipButton(const engine::Button& button);
    /// A button that takes the focus whenever its screen comes to the front (else the first in
    /// reading order does).
    void PreferFocus(const engine::Button& button);
    /// `button` takes the focus the next time it is reachable on the screen in front, once (a
    /// screen that opens on what it wants pressed first: the level map's next level).
    void FocusOnArrival(const engine::Button& button) { arrival_ = &button; }
    /// Queues a press for the next frame (devices, tests). It acts only if the screen in front
    /// then is the one the last frame shown had in front (for a repeat: the one shown when its key
    /// went down).
    void Queue(NavPress press);
    /// The window calls it once a frame is on the display; until it does (tests, the simulator) a
    /// frame counts as shown when it ends. A new screen in front is logged when it is shown.
    void FrameShown();

    /// The screen in front (null when no screen holds a reachable button).
    engine::GameObject* ActiveScreen() const { return screen_; }
    /// The reachable buttons of the screen in front, in reading order (top to bottom, then left
    /// to right), as of the last frame.
    const std::vector<Target>& Targets() const { return targets_; }
    /// The focused button (null when none), and whether it shows: always, but from a pointer
    /// press until the next key or gamepad command.
    engine::Button* focused() const { return focused_; }
    bool focusShown() const { return shown_ && focused_ != nullptr; }
    /// The focused button's place on the canvas.
    engine::CanvasRect focusedRect() const;
    /// Hides the focus until the next key or gamepad command (the pointer was pressed).
    void HideFocus() { shown_ = false; }
    /// Makes `button` the focus (it must be reachable on the screen in front; ignored otherwise).
    void Focus(const engine::Button& button);

    /// Re-reads the screens now (the frame does it first; tests after a switch).
    void Refresh();

  private:
    struct Screen {
        engine::GameObject* root = nullptr;
        std::function<void()> back;
    };
    void Run(NavCommand command);
    void Move(engine::Vector2 direction);
    void Step(int by);
    void GoBack(bool fromGamepad);
    const Screen* Registered(const engine::GameObject* root) const;
    void ReportScreen() const;
    /// Keeps the focus of `screen`, covered by another screen now.
    void Cover(engine::GameObject& screen);
    /// The screen in front, uncovered again, takes back the focus it had (when still reachable).
    void Uncover();
    /// Scrolls the focused button's list (when it is in one) until the button is in view.
    void RevealFocused();

    struct Covered {
        const engine::GameObject* screen = nullptr;
        const engine::Button* focused = nullptr;
    };
    std::vector<Screen> screens_;
    std::vector<Covered> covered_;  // screens under another one, with the focus each had
    std::vector<const engine::Button*> skipped_;
    std::vector<const engine::Button*> preferred_;
    const engine::Button* arrival_ = nullptr;
    struct Queued {
        NavCommand command;
        uint64_t pressedOn;  // the `fronts_` its key went down on
    };
    std::vector<Queued> queued_;
    // How many times the screen in front changed, and that count as of the last frame shown: a
    // press made then is stale once the screen in front moves on.
    uint64_t fronts_ = 1;
    uint64_t shownFronts_ = 1;
    bool windowShowsFrames_ = false;
    bool reportPending_ = false;  // a new screen in front, logged once it is shown
    // For each command, the `fronts_` its key last went down on (0: never), for its repeats.
    std::array<uint64_t, static_cast<size_t>(NavCommand::Back) + 1> downOn_{};
    std::vector<Target> targets_;
    engine::GameObject* screen_ = nullptr;
    int frameEndHook_ = -1;
    engine::Button* focused_ = nullptr;
    const engine::Button* shownFocus_ = nullptr;  // the focus last scrolled into view
    bool shown_ = true;
};

}  // namespace game
