#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"

namespace engine {

/// The virtual buttons of the fight controls.
enum class VirtualButton : std::uint8_t { Punch, Kick, Count };

constexpr std::uint8_t ButtonBit(VirtualButton button) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(button));
}

/// The one pointer (mouse, or a touch) in canvas pixels (1920x1080, origin top-left, y down).
struct PointerState {
    Vector2 position{-1, -1};
    bool held = false;
    /// Went down, resp. up, since the previous frame.
    bool pressed = false;
    bool released = false;
    /// Taken by an on-screen control this press: widgets should ignore it.
    bool captured = false;
    bool operator==(const PointerState&) const = default;
};

/// Everything the game reads from the player in one frame; what a replay stores per frame.
/// "Held" includes a press that came and went between two frames, so a quick tap is seen for
/// one frame (held and pressed), then released in the next.
struct InputFrame {
    /// Bits of `Key` (`KeyBit`): held now, went down since the previous frame, went up.
    std::uint32_t keys = 0;
    std::uint32_t keysDown = 0;
    std::uint32_t keysUp = 0;
    /// Bits of `VirtualButton` (`ButtonBit`), the same three ways.
    std::uint8_t buttons = 0;
    std::uint8_t buttonsDown = 0;
    std::uint8_t buttonsUp = 0;
    /// The virtual joystick axes "Horizontal" (right +) and "Vertical" (up +), each in [-1, 1].
    float horizontal = 0;
    float vertical = 0;
    PointerState pointer;
    bool operator==(const InputFrame&) const = default;
};

}  // namespace engine
