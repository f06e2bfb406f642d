/*
 * Keeps all input in the file-wide `state`: devices write to its raw side, while the getters look
 * only at `state.frame`, so a device's write shows up no earlier than the next Sample. Sample
 * settles keys, then the pointer, then the on-screen controls, which write back as a device, and
 * last the merge of all devices, since each step uses results of the ones before. Latches carry a
 * press that ended between two calls into one frame, and edges come from comparing with the
 * previous frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/OnScreenControls.h"

namespace engine {

namespace {

enum class Axis { Horizontal, Vertical, None };

/// Each unknown name is reported once, so a typo is visible without flooding the log every frame.
void WarnUnknown(std::string_view what, std::string_view name) {
    // Lives outside `state`, so Reset does not make an already reported name warn again. The key
    // joins kind and name: "Jump" asked for as an axis and as a button gives two warnings.
    static std::set<std::string, std::less<>> warned;
    std::string key = std::string(what) + ":" + std::string(name);
    if (warned.insert(key).second)
        Log::Warning("input: unknown " + std::string(what) + " \"" + std::string(name) + "\"");
}

Axis AxisByName(std::string_view name) {
    if (name == "Horizontal") return Axis::Horizontal;
    if (name == "Vertical") return Axis::Vertical;
    WarnUnknown("axis", name);
    return Axis::None;
}

// An unknown name gives an empty mask, so the caller's `&` yields 0 and the getter reads false
// without a check of its own.
std::uint8_t ButtonMask(std::string_view name) {
    if (name == "Punch") return ButtonBit(VirtualButton::Punch);
    if (name == "Kick") return ButtonBit(VirtualButton::Kick);
    WarnUnknown("button", name);
    return 0;
}

std::uint32_t KeyMask(std::string_view name) {
    if (const auto key = KeyByName(name)) return KeyBit(*key);
    WarnUnknown("key", name);
    return 0;
}

// The finite test comes first because `std::clamp` lets NaN through; an infinity gives 0, not the
// end of the range.
float ClampAxis(float v) {
    return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
}

// Compares magnitude but returns the signed value. On a tie `a` stays, so with 1 from the keyboard
// and -1 from the gamepad the keyboard, earlier in the array, wins.
float Larger(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

struct Device {
    float horizontal = 0;
    float vertical = 0;
    std::uint8_t buttons = 0;
    std::uint8_t latched = 0;  // pressed since the last Sample
};

/// What the devices wrote since the last Sample, and the frame everyone reads.
struct State {
    // While Sample runs this is still the previous frame, which the edge tests need.
    InputFrame frame;
    Device devices[static_cast<int>(InputDevice::Count)];
    std::uint32_t keys = 0;
    std::uint32_t keysLatched = 0;  // went down since the last Sample
    PointerState pointer;
    bool pointerLatched = false;
    bool pendingInjected = false;
    InputFrame injected;
    // Sample calls through this pointer, so the object must live until another is set or Reset is
    // called.
    OnScreenControls* controls = nullptr;
    std::function<bool(Vector2)> overInterface;
    bool touchesReachControls = false;
    bool keyboardDrivesControls = true;
};

State state;

// Needs `next.keys` filled in and the touch values written beforehand; adds axes, buttons and
// button edges to `next`.
void CombineDevices(InputFrame& next) {
    if (state.keyboardDrivesControls) {
        auto held = [&next](Key a, Key b) {
            return (next.keys & (KeyBit(a) | KeyBit(b))) != 0 ? 1.0f : 0.0f;
        };
        // Built afresh from `next.keys`, which already includes latched taps, so the keyboard
        // needs no button latch. Values set for this device by hand are overwritten while the
        // keyboard drives the controls.
        Device& keyboard = state.devices[static_cast<int>(InputDevice::Keyboard)];
        // Two keys for one direction count once and opposite ones cancel: Right and D give 1,
        // Right and A give 1 - 1 = 0.
        keyboard.horizontal = held(Key::Right, Key::D) - held(Key::Left, Key::A);
        keyboard.vertical = held(Key::Up, Key::W) - held(Key::Down, Key::S);
        keyboard.buttons =
            static_cast<std::uint8_t>(((next.keys & KeyBit(Key::J)) ? ButtonBit(VirtualButton::Punch) : 0) |
                                      ((next.keys & KeyBit(Key::K)) ? ButtonBit(VirtualButton::Kick) : 0));
    }
    for (Device& d : state.devices) {
        next.horizontal = Larger(next.horizontal, d.horizontal);
        next.vertical = Larger(next.vertical, d.vertical);
        next.buttons |= d.buttons | d.latched;
        d.latched = 0;
    }
    // Edges belong to the union of devices: if the gamepad already holds Punch, pressing J gives
    // no new down edge. With previous bits 01 and new bits 10, down is 10 and up is 01.
    next.buttonsDown = next.buttons & static_cast<std::uint8_t>(~state.frame.buttons);
    next.buttonsUp = state.frame.buttons & static_cast<std::uint8_t>(~next.buttons);
}

}  // namespace

float Input::GetAxis(std::string_view axis) {
    switch (AxisByName(axis)) {
        case Axis::Horizontal:
            return state.frame.horizontal;
        case Axis::Vertical:
            return state.frame.vertical;
        case Axis::None:
            break;
    }
    return 0;
}

bool Input::GetButton(std::string_view button) {
    return (state.frame.buttons & ButtonMask(button)) != 0;
}
bool Input::GetButtonDown(std::string_view button) {
    return (state.frame.buttonsDown & ButtonMask(button)) != 0;
}
bool Input::GetButtonUp(std::string_view button) {
    return (state.frame.buttonsUp & ButtonMask(button)) != 0;
}
bool Input::GetKey(Key key) {
    return (state.frame.keys & KeyBit(key)) != 0;
}
bool Input::GetKeyDown(Key key) {
    return (state.frame.keysDown & KeyBit(key)) != 0;
}
bool Input::GetKeyUp(Key key) {
    return (state.frame.keysUp & KeyBit(key)) != 0;
}
bool Input::GetKey(std::string_view name) {
    return (state.frame.keys & KeyMask(name)) != 0;
}
bool Input::GetKeyDown(std::string_view name) {
    return (state.frame.keysDown & KeyMask(name)) != 0;
}
bool Input::GetKeyUp(std::string_view name) {
    return (state.frame.keysUp & KeyMask(name)) != 0;
}

void Input::SetKey(Key key, bool down) {
    // `Count` is 32, and shifting a 32-bit one by that much is undefined, so it must not reach
    // KeyBit.
    if (key >= Key::Count) return;
    if (down) {
        state.keys |= KeyBit(key);
        // Letting the key go leaves this bit set; Sample clears it once the press has been seen.
        state.keysLatched |= KeyBit(key);
    } else {
        state.keys &= ~KeyBit(key);
    }
}

void Input::SetDeviceAxes(InputDevice device, float horizontal, float vertical) {
    // The value indexes the array directly, so `Count` must not be passed.
    Device& d = state.devices[static_cast<int>(device)];
    d.horizontal = ClampAxis(horizontal);
    d.vertical = ClampAxis(vertical);
}

void Input::SetDeviceButton(InputDevice device, VirtualButton button, bool down) {
    Device& d = state.devices[static_cast<int>(device)];
    if (down) {
        d.buttons |= ButtonBit(button);
        d.latched |= ButtonBit(button);
    } else {
        d.buttons &= static_cast<std::uint8_t>(~ButtonBit(button));
    }
}

void Input::PointerDown(Vector2 canvas) {
    state.pointer.position = canvas;
    state.pointer.held = true;
    // PointerUp leaves this set, so a click shorter than a frame still reaches Sample as a press.
    state.pointerLatched = true;
}

void Input::PointerMove(Vector2 canvas) {
    state.pointer.position = canvas;
}

void Input::PointerUp(Vector2 canvas) {
    state.pointer.position = canvas;
    state.pointer.held = false;
}

// There is room for one frame: a second call before Sample replaces the first.
void Input::InjectFrame(const InputFrame& frame) {
    state.injected = frame;
    state.pendingInjected = true;
}

void Input::Sample() {
    if (state.pendingInjected) {
        state.pendingInjected = false;
        // Latches are dropped so a tap made during the injected frame does not surface later. Keys
        // and buttons still held stay in the raw state, and the next ordinary frame finds its
        // edges against the injected one.
        state.keysLatched = 0;
        state.pointerLatched = false;
        for (Device& d : state.devices) d.latched = 0;
        state.frame = state.injected;
        return;
    }
    InputFrame next;
    next.keys = state.keys | state.keysLatched;
    state.keysLatched = 0;
    // A tap of J between two calls is held and down in this frame; in the next the raw bit is
    // gone, so only `keysUp` has it.
    next.keysDown = next.keys & ~state.frame.keys;
    next.keysUp = state.frame.keys & ~next.keys;

    next.pointer.position = state.pointer.position;
    next.pointer.held = state.pointer.held || state.pointerLatched;
    // The second test catches a pointer still held whose latch an injected frame cleared.
    next.pointer.pressed = state.pointerLatched || (next.pointer.held && !state.frame.pointer.held);
    // Tests the raw state, not `next`. For a quick tap after an idle frame it is false here and
    // true in the next frame.
    next.pointer.released = state.frame.pointer.held && !state.pointer.held;
    state.pointerLatched = false;
    if (state.controls) {
        // Only this copy loses the press over an interface element; `next.pointer` keeps it for
        // the widgets.
        PointerState offered = next.pointer;
        if (offered.pressed && !state.touchesReachControls && state.overInterface &&
            state.overInterface(offered.position))
            offered.pressed = false;
        next.pointer.captured = state.controls->Update(offered);
        // Must follow Update and precede CombineDevices, or touch input would arrive a frame late.
        state.controls->WriteTo(InputDevice::Touch);
    }
    CombineDevices(next);
    state.frame = next;
}

const InputFrame& Input::frame() {
    return state.frame;
}

void Input::SetOnScreenControls(OnScreenControls* controls) {
    state.controls = controls;
}

void Input::SetInterfaceHitTest(std::function<bool(Vector2)> overInterface) {
    state.overInterface = std::move(overInterface);
}

void Input::SetTouchesOverInterfaceReachControls(bool reach) {
    state.touchesReachControls = reach;
}

bool Input::touchesOverInterfaceReachControls() {
    return state.touchesReachControls;
}

void Input::SetKeyboardDrivesControls(bool drives) {
    state.keyboardDrivesControls = drives;
}

// The frame is emptied as well, so buttons held before the call vanish without an up edge.
void Input::Reset() {
    state = State{};
}

}  // namespace engine
