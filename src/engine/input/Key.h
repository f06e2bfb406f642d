#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// The keys the game reads. Keys are read by this code or by name ("left", "a", "escape", "f11").
enum class Key : std::uint8_t { Left, Right, Up, Down, W, A, S, D, J, K, Escape, F11, Enter, Space, Count };

/// The key's name: "left", "right", "up", "down", "w", "a", "s", "d", "j", "k", "escape", "f11",
/// "enter", "space".
std::string_view KeyName(Key key);
/// The key with that name (case-insensitive; "esc" and "return" also accepted), or nothing.
std::optional<Key> KeyByName(std::string_view name);

constexpr std::uint32_t KeyBit(Key key) {
    return std::uint32_t{1} << static_cast<unsigned>(key);
}

}  // namespace engine
