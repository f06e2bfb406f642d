/*
 * Turns a held pointer's offset from the base into axes and draws the knob from those axes.
 */
#include "engine/input/OnScreenJoystick.h"

#include "engine/render/Renderer.h"

namespace engine {

bool OnScreenJoystick::Press(Vector2 p) {
    if (Vector2::Distance(p, centre) > radius * reach) return false;
    held_ = true;
    // The press itself already deflects the stick, without waiting for a move.
    Drag(p);
    return true;
}

void OnScreenJoystick::Drag(Vector2 p) {
    if (!held_) return;
    // Canvas y runs down; the "Vertical" axis reads up as positive.
    Vector2 offset{(p.x - centre.x) / radius, (centre.y - p.y) / radius};
    // Measured in radii: with the defaults, 24 pixels gives 0.16 and reads as 0, while 180 gives
    // 1.2 and is scaled back to 1 with its direction kept.
    const float length = offset.Length();
    if (length < deadZone)
        offset = {};
    else if (length > 1)
        offset = offset * (1 / length);
    axes_ = offset;
}

void OnScreenJoystick::Release() {
    held_ = false;
    axes_ = {};
}

void OnScreenJoystick::Draw(Renderer& renderer) const {
    renderer.FillCircle(centre, radius, Hex(0xffffff, held_ ? 70 : 45), Stroke{6, Hex(0x16141c, 120)});
    // Subtracting turns the upward axis back into canvas y.
    const Vector2 knob{centre.x + axes_.x * radius, centre.y - axes_.y * radius};
    renderer.FillCircle(knob, radius * 0.42f, Hex(0xf2efe6, held_ ? 230 : 170),
                        Stroke{5, Hex(0x16141c, 200)});
}

}  // namespace engine
