#include "app/SdlInputDevices.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"

namespace app {

namespace {

using engine::Input;
using engine::InputDevice;
using engine::Key;
using engine::VirtualButton;

std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_J:
            return Key::J;
        case SDL_SCANCODE_K:
            return Key::K;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_F11:
            return Key::F11;
        case SDL_SCANCODE_RETURN:
            return Key::Enter;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        default:
            return std::nullopt;
    }
}

float StickAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    const float value = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
    return std::fabs(value) < SdlInputDevices::kStickDeadZone ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

engine::Vector2 ClampToCanvas(engine::Vector2 p) {
    return {std::clamp(p.x, 0.0f, engine::kCanvasWidth), std::clamp(p.y, 0.0f, engine::kCanvasHeight)};
}

}  // namespace

SdlInputDevices::~SdlInputDevices() {
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
}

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
        for (float candidate : {dpadH, stickH}) h = std::fabs(candidate) > std::fabs(h) ? candidate : h;
        for (float candidate : {dpadV, stickV}) v = std::fabs(candidate) > std::fabs(v) ? candidate : v;
        punch = punch || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A) ||
                SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_X);
        kick = kick || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_B) ||
               SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_Y);
    }
    Input::SetDeviceAxes(InputDevice::Gamepad, h, v);
    Input::SetDeviceButton(InputDevice::Gamepad, VirtualButton::Punch, punch);
    Input::SetDeviceButton(InputDevice::Gamepad, VirtualButton::Kick, kick);
}

bool SdlInputDevices::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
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
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::PointerUp(ClampToCanvas(letterbox_.WindowToCanvas(
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)})));
            return true;
        case SDL_MOUSEMOTION:
            Input::PointerMove(ClampToCanvas(letterbox_.WindowToCanvas(
                {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)})));
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto found = controllers_.find(event.cdevice.which); found != controllers_.end()) {
                SDL_GameControllerClose(found->second);
                controllers_.erase(found);
            }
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
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) Input::SetKey(static_cast<Key>(k), false);
    Input::PointerUp(engine::Input::pointer().position);
    for (InputDevice device : {InputDevice::Gamepad, InputDevice::Touch}) {
        Input::SetDeviceAxes(device, 0, 0);
        Input::SetDeviceButton(device, VirtualButton::Punch, false);
        Input::SetDeviceButton(device, VirtualButton::Kick, false);
    }
}

}  // namespace app
