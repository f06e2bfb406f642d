/*
 * Turns one step's input into a compact record and back. `CaptureStep` polls a source and packs
 * keys, buttons, actions and touches into `bits`, with the axes beside them. On the other side
 * `ActionsOf` unpacks the actions, and `StepInputSource` answers polls from its `current` record.
 * Both directions use the same name tables, so a key or button added to a table is captured and
 * answered alike.
 */
#include "game/replay/StepInput.h"

#include <algorithm>
#include <cmath>

#include "game/core/NameTables.h"

namespace game {
namespace {

struct NamedBit {
    std::string_view name;
    StepInput::Bit bit;
};
// Keys that went down in this step; the held state of the direction keys has its own bits in
// `kHeldKeys`.
constexpr NamedBit kKeys[] = {{"a", StepInput::KeyA}, {"d", StepInput::KeyD}, {"w", StepInput::KeyW},
                              {"s", StepInput::KeyS}, {"j", StepInput::KeyJ}, {"k", StepInput::KeyK}};

struct ButtonBits {
    std::string_view name;
    StepInput::Bit held;
    StepInput::Bit up;
};
constexpr ButtonBits kButtons[] = {{Util::PUNCH, StepInput::PunchHeld, StepInput::PunchUp},
                                   {Util::KICK, StepInput::KickHeld, StepInput::KickUp}};

constexpr NamedBit kHeldKeys[] = {{"a", StepInput::KeyAHeld},
                                  {"d", StepInput::KeyDHeld},
                                  {"w", StepInput::KeyWHeld},
                                  {"s", StepInput::KeySHeld}};

// Three bits wide, so 7: it cuts a touch code down to its slot.
constexpr std::uint32_t kTouchMask = (1u << StepInput::kTouchWidth) - 1;

// The finite check has to come first, since clamping a NaN would give the NaN back.
float CleanAxis(float value) {
    return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

}  // namespace

StepInput CaptureStep(const InputSource& source, const FightActions& actions) {
    StepInput step;
    for (const NamedBit& key : kKeys)
        if (source.GetKeyDown(key.name)) step.bits |= key.bit;
    for (const NamedBit& key : kHeldKeys)
        if (source.GetKey(key.name)) step.bits |= key.bit;
    for (const ButtonBits& button : kButtons) {
        if (source.GetButton(button.name)) step.bits |= button.held;
        if (source.GetButtonUp(button.name)) step.bits |= button.up;
    }
    if (actions.paused) step.bits |= StepInput::Paused;
    if (actions.leave) step.bits |= StepInput::Left;
    if (actions.refill) step.bits |= StepInput::Refill;
    // Each press takes the next three bits from bit 17 on: codes 2 and 5 become 2 << 17 and 5 <<
    // 20. Five slots fill the word exactly up to bit 31, hence the limit; later presses are
    // dropped.
    int shift = StepInput::kTouchShift;
    for (size_t i = 0; i < actions.touches.size() && i < StepInput::kTouchesPerStep; ++i) {
        step.bits |= (static_cast<std::uint32_t>(actions.touches[i]) & kTouchMask) << shift;
        shift += StepInput::kTouchWidth;
    }
    step.horizontal = CleanAxis(source.GetAxis(Util::HORIZONTAL));
    step.vertical = CleanAxis(source.GetAxis(Util::VERTICAL));
    return step;
}

std::vector<TouchPress> StepInput::Touches() const {
    std::vector<TouchPress> touches;
    for (size_t i = 0; i < kTouchesPerStep; ++i) {
        // Code 0 marks an empty slot and is skipped, so a press needs a nonzero code to survive
        // the round trip.
        const auto code = (bits >> (kTouchShift + static_cast<int>(i) * kTouchWidth)) & kTouchMask;
        if (code != 0) touches.push_back(static_cast<TouchPress>(code));
    }
    return touches;
}

// The values follow the field order of `FightActions`: paused, leave, refill, touches.
FightActions ActionsOf(const StepInput& step) {
    return {step.Has(StepInput::Paused), step.Has(StepInput::Left), step.Has(StepInput::Refill),
            step.Touches()};
}

// A name outside the table reads as not pressed.
bool StepInputSource::GetKeyDown(std::string_view key) const {
    for (const NamedBit& k : kKeys)
        if (k.name == key) return current.Has(k.bit);
    return false;
}

bool StepInputSource::GetKey(std::string_view key) const {
    for (const NamedBit& k : kHeldKeys)
        if (k.name == key) return current.Has(k.bit);
    // "j" and "k" have no held bit, so for them held means that they went down in this very step.
    return GetKeyDown(key);
}

float StepInputSource::GetAxis(std::string_view axis) const {
    if (axis == Util::HORIZONTAL) return current.horizontal;
    if (axis == Util::VERTICAL) return current.vertical;
    return 0;
}

bool StepInputSource::GetButton(std::string_view button) const {
    for (const ButtonBits& b : kButtons)
        if (b.name == button) return current.Has(b.held);
    return false;
}

// The release has its own bit because one record can't be compared with the step before.
bool StepInputSource::GetButtonUp(std::string_view button) const {
    for (const ButtonBits& b : kButtons)
        if (b.name == button) return current.Has(b.up);
    return false;
}

}  // namespace game
