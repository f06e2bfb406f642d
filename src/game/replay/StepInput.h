#pragma once

// One logic step of the player's input as the command input polls it, and an input source that
// answers from it. A fight in progress takes every step's input through this record, live or
// from a replay, so a recorded fight and its playback read exactly the same values.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/input/InputSource.h"
#include "game/input/TouchPress.h"

namespace game {

/// The player's input of one step: the six command keys that went down, the four direction keys
/// held, the two attack buttons held and released, whether the fight was paused or left or (in
/// training) both fighters refilled, the on-screen buttons pressed, and the joystick axes.
struct StepInput {
    /// Bits of `bits`, in this order.
    enum Bit : std::uint32_t {
        KeyA = 1 << 0,  ///< the keys as `InputSource::GetKeyDown` names them ("a" ... "k")
        KeyD = 1 << 1,
        KeyW = 1 << 2,
        KeyS = 1 << 3,
        KeyJ = 1 << 4,
        KeyK = 1 << 5,
        PunchHeld = 1 << 6,
        KickHeld = 1 << 7,
        PunchUp = 1 << 8,
        KickUp = 1 << 9,
        Paused = 1 << 10,    ///< the fight's time was stopped (its pause panel) during this step
        Left = 1 << 11,      ///< the player left the fight (the pause panel's leave button) this step
        KeyAHeld = 1 << 12,  ///< the four direction keys held (`InputSource::GetKey`)
        KeyDHeld = 1 << 13,
        KeyWHeld = 1 << 14,
        KeySHeld = 1 << 15,
        Refill = 1 << 16,  ///< a training fight: both fighters refilled (Enter or REFILL) this step
    };
    /// Above the named bits: up to five on-screen button presses (`TouchPress`, three bits each,
    /// the oldest lowest), in the order they came.
    static constexpr int kTouchShift = 17;
    static constexpr int kTouchWidth = 3;
    static constexpr std::size_t kTouchesPerStep = 5;
    /// The named bits alone: all that replays made before the button presses were kept hold.
    static constexpr std::uint32_t kBitsBeforeTouches = (1u << kTouchShift) - 1;
    static constexpr std::uint32_t kAllBits = 0xffffffffu;

    std::uint32_t bits = 0;
    float horizontal = 0;  ///< "Horizontal", in [-1, 1]
    float vertical = 0;    ///< "Vertical", in [-1, 1]

    bool Has(Bit bit) const { return (bits & bit) != 0; }
    /// The on-screen button presses of this step, oldest first.
    std::vector<TouchPress> Touches() const;
    bool operator==(const StepInput&) const = default;
};

/// What the player did in one step beside what the devices are polled for: to the fight itself,
/// and the on-screen buttons pressed (which the fight hears as events, not by polling).
struct FightActions {
    bool paused = false;  ///< the fight is paused for this step
    bool leave = false;   ///< the player leaves the fight now
    bool refill = false;  ///< training: both fighters' health is refilled now
    /// The on-screen button presses, oldest first (at most `StepInput::kTouchesPerStep`; any
    /// beyond are not kept).
    std::vector<TouchPress> touches;
    bool operator==(const FightActions&) const = default;
};

/// Reads everything the command input can poll from `source` this step; `actions` set their bits.
/// Axes outside [-1, 1] are clamped and non-finite ones read 0, as the devices give them.
StepInput CaptureStep(const InputSource& source, const FightActions& actions);
/// The actions a step's bits hold.
FightActions ActionsOf(const StepInput& step);

/// Answers the command input's polls from one `StepInput` (set each step by the game scene).
class StepInputSource final : public InputSource {
  public:
    StepInput current;

    bool GetKeyDown(std::string_view key) const override;
    bool GetKey(std::string_view key) const override;
    float GetAxis(std::string_view axis) const override;
    bool GetButton(std::string_view button) const override;
    bool GetButtonUp(std::string_view button) const override;
};

}  // namespace game
