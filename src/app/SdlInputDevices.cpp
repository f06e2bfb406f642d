/*
 * Translates SDL events into engine input state. Keyboard and mouse events go straight through
 * Handle to Input, while a controller event only triggers UpdateGamepad, which polls the open pads
 * again and sends one merged result. Mouse positions are mapped through the stored letterbox, so
 * SetLetterbox has to follow layout changes before the next mouse event arrives. ReleaseAll clears
 * the engine's state without closing controllers.
 */
#include "app/SdlInputDevices.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "game/input/KeyBindings.h"

namespace app {

namespace {

using engine::Input;
using engine::InputDevice;
using engine::Key;
using engine::VirtualButton;

struct KeyCode {
    SDL_Scancode code;
    Key key;
};
// Maps physical key positions to engine keys. A key missing here never reaches Input, though
// Handle still reports its event as consumed.
constexpr KeyCode kKeys[] = {{SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
                             {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
                             {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_F11, Key::F11},
                             {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_SPACE, Key::Space},
                             {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},
                             {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_D, Key::D},
                             {SDL_SCANCODE_J, Key::J},           {SDL_SCANCODE_K, Key::K},
                             {SDL_SCANCODE_Q, Key::Q},           {SDL_SCANCODE_E, Key::E},
                             {SDL_SCANCODE_R, Key::R},           {SDL_SCANCODE_F, Key::F},
                             {SDL_SCANCODE_G, Key::G},           {SDL_SCANCODE_H, Key::H},
                             {SDL_SCANCODE_L, Key::L},           {SDL_SCANCODE_U, Key::U},
                             {SDL_SCANCODE_I, Key::I},           {SDL_SCANCODE_O, Key::O},
                             {SDL_SCANCODE_P, Key::P},           {SDL_SCANCODE_Z, Key::Z},
                             {SDL_SCANCODE_X, Key::X},           {SDL_SCANCODE_C, Key::C},
                             {SDL_SCANCODE_V, Key::V},           {SDL_SCANCODE_B, Key::B},
                             {SDL_SCANCODE_N, Key::N},           {SDL_SCANCODE_M, Key::M}};

std::optional<Key> KeyOf(SDL_Scancode code) {
    for (const KeyCode& k : kKeys)
        if (k.code == code) return k.key;
    return std::nullopt;
}

struct PadFace {
    SDL_GameControllerButton sdl;
    game::PadButton button;
};
constexpr PadFace kFaces[] = {{SDL_CONTROLLER_BUTTON_A, game::PadButton::A},
                              {SDL_CONTROLLER_BUTTON_B, game::PadButton::B},
                              {SDL_CONTROLLER_BUTTON_X, game::PadButton::X},
                              {SDL_CONTROLLER_BUTTON_Y, game::PadButton::Y}};

// SDL axes run from -32768 to 32767, so full negative travel divides to slightly below -1 and
// needs the clamp. Values past the dead zone are not rescaled: raw 8191 gives 0, while 8192 gives
// about 0.25.
float StickAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    const float value = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
    return std::fabs(value) < SdlInputDevices::kStickDeadZone ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

// Moves a point on the bars to the nearest canvas edge, so x = -20 becomes 0.
engine::Vector2 ClampToCanvas(engine::Vector2 p) {
    return {std::clamp(p.x, 0.0f, engine::kCanvasWidth), std::clamp(p.y, 0.0f, engine::kCanvasHeight)};
}

}  // namespace

SdlInputDevices::~SdlInputDevices() {
    // The map owns the opened handles. An unplugged pad is closed and erased together in Handle,
    // so no handle is closed twice here.
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
}

// Rebuilds the whole gamepad state from the pads' current values instead of applying one event.
// With several pads, letting go on one therefore does not cancel a button still held on another.
void SdlInputDevices::UpdateGamepad() {
    float h = 0, v = 0;
    bool punch = false, kick = false;
    for (auto& [id, pad] : controllers_) {
        const float dpadH =
            static_cast<float>(SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
                               SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
        const float dpadV =
            static_cast<float>(SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP) -
                               SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
        // Stick y runs down; "Vertical" reads up as positive.
        const float stickH = StickAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                    stickV = -StickAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
        // The candidate furthest from zero wins, sign included; a tie keeps the earlier value.
        // With h at 0.4 from one pad, a centred d-pad and a stick at -0.6 on the next, h becomes
        // -0.6.
        for (float candidate : {dpadH, stickH}) h = std::fabs(candidate) > std::fabs(h) ? candidate : h;
        for (float candidate : {dpadV, stickV}) v = std::fabs(candidate) > std::fabs(v) ? candidate : v;
        const game::KeyBindings& bindings = game::KeyBindings::Current();
        for (const PadFace& face : kFaces) {
            if (!SDL_GameControllerGetButton(pad, face.sdl)) continue;
            // The bindings are bit masks of pad buttons, so several faces can trigger one action
            // and a face present in both masks triggers both.
            punch = punch || (bindings.punchButtons & game::KeyBindings::PadBit(face.button)) != 0;
            kick = kick || (bindings.kickButtons & game::KeyBindings::PadBit(face.button)) != 0;
        }
    }
    Input::SetDeviceAxes(InputDevice::Gamepad, h, v);
    Input::SetDeviceButton(InputDevice::Gamepad, VirtualButton::Punch, punch);
    Input::SetDeviceButton(InputDevice::Gamepad, VirtualButton::Kick, kick);
}

bool SdlInputDevices::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is consumed but not forwarded, so a held key produces a single press.
            if (event.key.repeat) return true;
            if (const auto key = KeyOf(event.key.keysym.scancode))
                Input::SetKey(*key, event.type == SDL_KEYDOWN);
            return true;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const engine::Vector2 p = letterbox_.WindowToCanvas(
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
                // A press on the bars around the canvas touches nothing.
                if (engine::RectF{0, 0, engine::kCanvasWidth, engine::kCanvasHeight}.Contains(p))
                    Input::PointerDown(p);
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            // A release is clamped rather than dropped, so a drag that began on the canvas still
            // ends when the button comes up over the bars.
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::PointerUp(ClampToCanvas(letterbox_.WindowToCanvas(
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)})));
            return true;
        case SDL_MOUSEMOTION:
            Input::PointerMove(ClampToCanvas(letterbox_.WindowToCanvas(
                {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)})));
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // On arrival, which is a device index, but on removal it is an instance ID. The map is
            // keyed by instance ID so that the removal case can find the pad.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto found = controllers_.find(event.cdevice.which); found != controllers_.end()) {
                SDL_GameControllerClose(found->second);
                controllers_.erase(found);
            }
            // Polling after the erase drops whatever the unplugged pad was holding. If it was the
            // last one, the loop has nothing to visit and zero axes and released buttons are sent.
            UpdateGamepad();
            return true;
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            UpdateGamepad();
            return true;
        default:
            return false;
    }
}

void SdlInputDevices::ReleaseAll() {
    // Walks the enum by value, which relies on the keys being numbered contiguously from 0 up to
    // Count.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) Input::SetKey(static_cast<Key>(k), false);
    // The pointer is lifted where it last was, so the release carries no jump in position.
    Input::PointerUp(engine::Input::pointer().position);
    for (InputDevice device : {InputDevice::Gamepad, InputDevice::Touch}) {
        Input::SetDeviceAxes(device, 0, 0);
        Input::SetDeviceButton(device, VirtualButton::Punch, false);
        Input::SetDeviceButton(device, VirtualButton::Kick, false);
    }
}

}  // namespace app
