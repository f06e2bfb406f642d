#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// The keys the game reads: the fight's defaults, the menu keys, and further letters the player
/// may bind the fight's commands to. Keys are read by this code or by name ("left", "a", "escape").
/// At most 32, one bit each in a frame's masks.
enum class Key : std::uint8_t {
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    J,
    K,
    Escape,
    F11,
    Enter,
    Space,
    Q,
    E,
    R,
    F,
    G,
    H,
    L,
    U,
    I,
    O,
    P,
    Z,
    X,
    C,
    V,
    B,
    N,
    M,
    Count
};
static_assert(static_cast<unsigned>(Key::Count) <= 32, "a frame keeps one bit per key");

/// The key's name: "left", "right", "up", "down", "escape", "f11", "enter", "space", or its letter.
std::string_view KeyName(Key key);
/// The key with that name (case-insensitive; "esc" and "return" also accepted), or nothing.
std::optional<Key> KeyByName(std::string_view name);

constexpr std::uint32_t KeyBit(Key key) {
    return std::uint32_t{1} << static_cast<unsigned>(key);
}

}  // namespace engine
