/*
 * Keeps the map from fight commands to keys and gamepad buttons, and the text that screens show
 * for them. Bind and BindPad change it while keeping each key on one command and the two attacks
 * on separate buttons. Load starts from the defaults, applies the stored keys through Bind and
 * checks the button masks itself; Save writes the whole set. The tables here are indexed by enum
 * value, so their order must follow BoundCommand and PadButton.
 */
#include "game/input/KeyBindings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace game {
namespace {

// The command input's key names, in `BoundCommand` order.
constexpr std::array<std::string_view, kBoundCommands> kKeyNames = {"a", "d", "w", "s", "j", "k"};
// These titles are also part of the store keys, so changing one orphans the bindings already saved
// under it.
constexpr std::array<std::string_view, kBoundCommands> kTitles = {"Back", "Forward", "Up",
                                                                  "Down", "Punch",   "Kick"};
constexpr std::array<std::string_view, static_cast<size_t>(PadButton::Count)> kPadNames = {"A", "B", "X",
                                                                                           "Y"};
constexpr engine::Key kMenuKeys[] = {engine::Key::Escape, engine::Key::Enter, engine::Key::F11};
// With four buttons this is (1 << 4) - 1 = 15, the largest mask Load accepts.
constexpr std::uint8_t kAllPadBits = (1u << static_cast<unsigned>(PadButton::Count)) - 1;

// The command must be below Count, as the title is looked up without a check. Back with kind "key"
// gives "Controls key Back".
std::string StoreKey(const char* kind, BoundCommand command) {
    return std::string("Controls ") + kind + " " + std::string(kTitles[static_cast<size_t>(command)]);
}

struct DirectionGlyph {
    Command command;
    const char* arrow;
};
// Down and Block share an arrow, because both are the stick or key held down.
constexpr DirectionGlyph kArrows[] = {
    {Command::Forward, "→"}, {Command::BackWard, "←"},  {Command::Up, "↑"},        {Command::Down, "↓"},
    {Command::Block, "↓"},   {Command::UpForward, "↗"}, {Command::UpBackward, "↖"}};

// Null tells the callers that the command is not a direction, so they go on to the attacks.
const char* ArrowOf(Command command) {
    for (const DirectionGlyph& glyph : kArrows)
        if (glyph.command == command) return glyph.arrow;
    return nullptr;
}

}  // namespace

bool KeyBindings::Bind(BoundCommand command, engine::Key key) {
    if (command >= BoundCommand::Count || key >= engine::Key::Count ||
        std::find(std::begin(kMenuKeys), std::end(kMenuKeys), key) != std::end(kMenuKeys))
        return false;
    engine::Key& mine = keys[static_cast<size_t>(command)];
    // The old key is handed over before `mine` changes, which makes this a swap. From the
    // defaults, binding Punch to K gives Kick the J. Binding a key to the command that already has
    // it changes nothing.
    for (engine::Key& other : keys)
        if (other == key) other = mine;
    mine = key;
    return true;
}

bool KeyBindings::BindPad(BoundCommand command, PadButton button) {
    if ((command != BoundCommand::Punch && command != BoundCommand::Kick) || button >= PadButton::Count)
        return false;
    const bool punch = command == BoundCommand::Punch;
    std::uint8_t& mine = punch ? punchButtons : kickButtons;
    std::uint8_t& other = punch ? kickButtons : punchButtons;
    mine = PadBit(button);
    // Taking the new bit away keeps the masks disjoint but can empty the other one. From the
    // defaults (punch 5, kick 10), binding Punch to B leaves kick 8, which is Y. Binding Punch to
    // Y next leaves kick 0, and the loop then gives it A.
    other = static_cast<std::uint8_t>(other & ~mine);
    // The other attack keeps a button: the first one that is not this one.
    for (unsigned b = 0; other == 0 && b < static_cast<unsigned>(PadButton::Count); ++b)
        if (b != static_cast<unsigned>(button)) other = PadBit(static_cast<PadButton>(b));
    return true;
}

// The names are the fixed default ones, so "j" means Punch whatever key is bound to it now.
std::optional<BoundCommand> KeyBindings::CommandOfKeyName(std::string_view name) {
    for (size_t i = 0; i < kKeyNames.size(); ++i)
        if (kKeyNames[i] == name) return static_cast<BoundCommand>(i);
    return std::nullopt;
}

// Count or a larger value gives an empty view, not a read past the table.
std::string_view KeyBindings::Title(BoundCommand command) {
    const auto index = static_cast<size_t>(command);
    return index < kTitles.size() ? kTitles[index] : std::string_view{};
}

std::string_view KeyBindings::PadName(PadButton button) {
    const auto index = static_cast<size_t>(button);
    return index < kPadNames.size() ? kPadNames[index] : std::string_view{};
}

std::string KeyBindings::KeyLabel(engine::Key key) {
    std::string label(engine::KeyName(key));
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF.
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return label;
}

std::string KeyBindings::Glyph(Command command) const {
    if (const char* arrow = ArrowOf(command)) return arrow;
    if (command == Command::Attack) return KeyLabel(keys[static_cast<size_t>(BoundCommand::Punch)]);
    if (command == Command::Kick) return KeyLabel(keys[static_cast<size_t>(BoundCommand::Kick)]);
    return {};
}

std::string KeyBindings::PadGlyph(Command command) const {
    if (const char* arrow = ArrowOf(command)) return arrow;
    const std::uint8_t bits = command == Command::Attack ? punchButtons
                              : command == Command::Kick ? kickButtons
                                                         : std::uint8_t{0};
    // Scans from the lowest bit, so a mask of several buttons shows its first one: 5 (A and X)
    // reads "A", 10 (B and Y) reads "B". An empty mask, as for a command that is no attack, falls
    // through to the empty string.
    for (int i = 0; i < static_cast<int>(PadButton::Count); ++i)
        if ((bits & PadBit(static_cast<PadButton>(i))) != 0)
            return std::string(PadName(static_cast<PadButton>(i)));
    return {};
}

std::string KeyBindings::HintText() const {
    auto key = [this](BoundCommand command) { return KeyLabel(keys[static_cast<size_t>(command)]); };
    return "Move " + key(BoundCommand::Back) + " " + key(BoundCommand::Forward) + ", up " +
           key(BoundCommand::Up) + ", down " + key(BoundCommand::Down) + ", punch " +
           key(BoundCommand::Punch) + ", kick " + key(BoundCommand::Kick);
}

KeyBindings KeyBindings::Load(engine::KeyValueStore& store) {
    KeyBindings bindings;
    const KeyBindings defaults;
    // Going through Bind keeps the keys distinct even when the stored ones are not. If Back and
    // Forward are both stored as D, Back takes D first, then Forward takes it and Back gets A in
    // exchange.
    for (size_t i = 0; i < kBoundCommands; ++i) {
        const auto command = static_cast<BoundCommand>(i);
        const std::string key = StoreKey("key", command);
        if (!store.HasKey(key)) continue;
        const int value = store.GetInt(key, -1);
        if (value < 0 || value >= static_cast<int>(engine::Key::Count) ||
            !bindings.Bind(command, static_cast<engine::Key>(value)))
            engine::Log::Warning("controls: \"" + key + "\" holds no usable key (" + std::to_string(value) +
                                 "); " + KeyLabel(defaults.keys[i]) + " stays");
    }
    for (BoundCommand command : {BoundCommand::Punch, BoundCommand::Kick}) {
        const std::string key = StoreKey("pad", command);
        if (!store.HasKey(key)) continue;
        const int value = store.GetInt(key, -1);
        std::uint8_t& buttons = command == BoundCommand::Punch ? bindings.punchButtons : bindings.kickButtons;
        // Zero is refused because it would leave the attack without a button.
        if (value <= 0 || value > kAllPadBits)
            engine::Log::Warning("controls: \"" + key + "\" holds no usable buttons (" +
                                 std::to_string(value) + "); the default stays");
        else
            buttons = static_cast<std::uint8_t>(value);
    }
    // Tested only after both masks are read, since a stored one can clash with the other's
    // default. A stored punch of 3 (A and B) shares B with the default kick of 10, so both are
    // reset.
    if ((bindings.punchButtons & bindings.kickButtons) != 0) {
        engine::Log::Warning(
            "controls: the gamepad's punch and kick share a button; both go back to their defaults");
        bindings.punchButtons = defaults.punchButtons;
        bindings.kickButtons = defaults.kickButtons;
    }
    return bindings;
}

bool KeyBindings::Save(engine::KeyValueStore& store) const {
    return store.Transaction([this, &store] {
        bool ok = true;
        // `&& ok` comes last in each line, so one failed write does not skip the others, and `ok`
        // still ends false.
        for (size_t i = 0; i < kBoundCommands; ++i)
            ok = store.SetInt(StoreKey("key", static_cast<BoundCommand>(i)), static_cast<int>(keys[i])) && ok;
        ok = store.SetInt(StoreKey("pad", BoundCommand::Punch), punchButtons) && ok;
        ok = store.SetInt(StoreKey("pad", BoundCommand::Kick), kickButtons) && ok;
        return ok;
    });
}

KeyBindings& KeyBindings::Current() {
    static KeyBindings current;
    return current;
}

}  // namespace game
