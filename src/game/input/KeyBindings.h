#pragma once

// Which keyboard key and which gamepad face buttons give each fight command. The command input
// reads the commands by the names of their default keys ("a", "d", "w", "s", "j", "k"); the
// player's devices are read through these bindings, kept in the progress store under keys of
// our own ("Controls key <command>", "Controls pad <command>").

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Key.h"
#include "game/core/Enums.h"

namespace engine {
class KeyValueStore;
}

namespace game {

/// The six commands a key gives, in the order the command input reads them.
enum class BoundCommand : std::uint8_t { Back, Forward, Up, Down, Punch, Kick, Count };
inline constexpr size_t kBoundCommands = static_cast<size_t>(BoundCommand::Count);

/// The gamepad's face buttons, by their position names on a standard pad.
enum class PadButton : std::uint8_t { A, B, X, Y, Count };

struct KeyBindings {
    /// The key of each command.
    std::array<engine::Key, kBoundCommands> keys{engine::Key::A, engine::Key::D, engine::Key::W,
                                                 engine::Key::S, engine::Key::J, engine::Key::K};
    /// The face buttons (bits of `PadButton`) that punch, and those that kick.
    std::uint8_t punchButtons = PadBit(PadButton::A) | PadBit(PadButton::X);
    std::uint8_t kickButtons = PadBit(PadButton::B) | PadBit(PadButton::Y);

    static constexpr std::uint8_t PadBit(PadButton button) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(button));
    }

    /// Binds `key` to `command`; a command that had the key takes this one's old key, so no key
    /// gives two commands. Keys the menus need (Esc, Enter, F11) are refused (false).
    bool Bind(BoundCommand command, engine::Key key);
    /// Makes `button` the one face button of `command` (Punch or Kick; others refused, false); the
    /// other attack loses it, keeping at least its own default.
    bool BindPad(BoundCommand command, PadButton button);

    /// The command a key name of the command input ("a" ... "k") stands for, or nothing.
    static std::optional<BoundCommand> CommandOfKeyName(std::string_view name);
    /// What the screens call the command: "Back", "Forward", "Up", "Down", "Punch", "Kick".
    static std::string_view Title(BoundCommand command);
    /// "A", "B", "X" or "Y".
    static std::string_view PadName(PadButton button);
    /// How a key reads on screen: its name in capitals ("J", "LEFT", "SPACE").
    static std::string KeyLabel(engine::Key key);

    /// How `command` reads on the keyboard: an arrow for a direction, the bound key for Punch
    /// and Kick ("J"); empty for any other command.
    std::string Glyph(Command command) const;
    /// The same on the gamepad: an arrow, or the first face button bound to the attack ("A").
    std::string PadGlyph(Command command) const;

    /// One line naming the bound keys, for the how-to-play panel and the on-screen hints:
    /// "Move A D, up W, down S, punch J, kick K".
    std::string HintText() const;

    /// The bindings kept in `store` (a missing or unusable value keeps its default, with a log line).
    static KeyBindings Load(engine::KeyValueStore& store);
    /// Keeps every binding in `store`; false when a write failed.
    bool Save(engine::KeyValueStore& store) const;

    /// The bindings the devices are read with (loaded by the front-end at start).
    static KeyBindings& Current();
};

}  // namespace game
