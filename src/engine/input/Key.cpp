/*
 * Translates between keys and names through one table whose positions are the enum's values.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

// Order must match `Key`, and names must be lower case because lookups are lowered first. A
// missing entry would be an empty string, which an empty name would then match.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "left", "right", "up", "down", "w", "a", "s", "d", "j", "k", "escape", "f11", "enter", "space", "q", "e",
    "r",    "f",     "g",  "h",    "l", "u", "i", "o", "p", "z", "x",      "c",   "v",     "b",     "n", "m"};

}  // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<size_t>(key);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<Key> KeyByName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "esc") lower = "escape";
    if (lower == "return") lower = "enter";
    // The position found is the key: "w" sits at 4, the value of `Key::W`.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == lower) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
