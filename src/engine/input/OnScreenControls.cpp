/*
 * Gives one pointer to the joystick or one of two buttons and passes the result to `Input`. Update
 * comes first, as WriteTo sends whatever is held at that moment.
 */
#include "engine/input/OnScreenControls.h"

#include "engine/render/Renderer.h"

namespace engine {

OnScreenControls::OnScreenControls() {
    punch.label = "Punch";
    punch.centre = {1560, 860};
    punch.colour = Hex(0xd9534f);
    kick.label = "Kick";
    kick.centre = {1770, 700};
    kick.colour = Hex(0x3f7fd9);
}

bool OnScreenControls::Update(const PointerState& pointer) {
    if (pointer.pressed) {
        // A new press goes to the first control under it; the others let go.
        joystick.Release();
        punch.Release();
        kick.Release();
        // The first hit stops the chain, so where controls overlap the joystick wins, then punch.
        if (!joystick.Press(pointer.position) && !punch.Press(pointer.position)) kick.Press(pointer.position);
    } else if (pointer.held) {
        joystick.Drag(pointer.position);
    }
    // Read before the releases below, so the frame in which the pointer lifts still counts as
    // captured.
    const bool captured = joystick.held() || punch.held() || kick.held();
    if (!pointer.held) {
        joystick.Release();
        punch.Release();
        kick.Release();
    }
    return captured;
}

// Zeros and false are written too; that is how a release reaches `Input`.
void OnScreenControls::WriteTo(InputDevice device) const {
    Input::SetDeviceAxes(device, joystick.axes().x, joystick.axes().y);
    Input::SetDeviceButton(device, VirtualButton::Punch, punch.held());
    Input::SetDeviceButton(device, VirtualButton::Kick, kick.held());
}

void OnScreenControls::Draw(Renderer& renderer) const {
    joystick.Draw(renderer);
    punch.Draw(renderer);
    kick.Draw(renderer);
}

}  // namespace engine
