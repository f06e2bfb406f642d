#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/input/InputFrame.h"
#include "engine/input/Key.h"

namespace engine {

class OnScreenControls;

/// Where a device's axes and buttons come from; the sampled frame combines them all.
enum class InputDevice { Keyboard, Gamepad, Touch, Script, Count };

/// The player's input, sampled once a frame. Devices (the front-end's keyboard, mouse and
/// gamepads, the on-screen controls, a test or a replay) write between frames; `Sample` turns
/// what they wrote into one `InputFrame` that everyone reads until the next `Sample`.
///
/// The virtual axes and buttons combine every device: an axis takes the value of largest
/// magnitude, a button is held when any device holds it. The keyboard drives them too (arrows
/// or WASD move, J punch, K kick) unless `SetKeyboardDrivesControls(false)`. Main thread only.
class Input {
  public:
    // --- Reading (game code) ---
    /// "Horizontal" or "Vertical", in [-1, 1], 0 when released. Other names read 0, logged once.
    static float GetAxis(std::string_view axis);
    /// "Punch" or "Kick": held this frame. Other names read false, logged once.
    static bool GetButton(std::string_view button);
    /// Went down this frame.
    static bool GetButtonDown(std::string_view button);
    /// Went up this frame.
    static bool GetButtonUp(std::string_view button);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// A key by name ("a", "left", "escape"); an unknown name reads false, logged once.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static const PointerState& pointer() { return frame().pointer; }
    /// The whole sampled frame (to record a replay).
    static const InputFrame& frame();

    // --- Writing (devices, tests, replays) ---
    static void SetKey(Key key, bool down);
    /// A device's axes, each clamped to [-1, 1] (non-finite counts as 0).
    static void SetDeviceAxes(InputDevice device, float horizontal, float vertical);
    static void SetDeviceButton(InputDevice device, VirtualButton button, bool down);
    /// The pointer, canvas pixels.
    static void PointerDown(Vector2 canvas);
    static void PointerMove(Vector2 canvas);
    static void PointerUp(Vector2 canvas);
    /// The next `Sample` yields exactly `frame` and ignores the devices (replays, tests). The
    /// devices' state carries on underneath for the frames after.
    static void InjectFrame(const InputFrame& frame);
    /// On-screen controls fed from the pointer at each `Sample` (not owned; null for none).
    static void SetOnScreenControls(OnScreenControls* controls);
    /// Tells whether a canvas point lies over an interface element (the widgets' hit test); empty
    /// for none. A press over one is the element's: the on-screen controls leave it...
    static void SetInterfaceHitTest(std::function<bool(Vector2)> overInterface);
    /// ...unless this is on (off by default): then presses over interface elements reach the
    /// controls as well, as a thumb on the stick under a label expects.
    static void SetTouchesOverInterfaceReachControls(bool reach);
    static bool touchesOverInterfaceReachControls();
    static void SetKeyboardDrivesControls(bool drives);

    /// Builds this frame's input from what the devices wrote since the last call. Call once per
    /// logic frame, from the scene's input stage.
    static void Sample();
    /// Forgets all state, controls and settings (a new scene, or a test).
    static void Reset();
};

}  // namespace engine
