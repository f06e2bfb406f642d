#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/core/Vector2.h"

namespace game {

/// Folds values into one 64-bit hash that is the same on every build and machine: integers and
/// the exact bits of floats, never pointers or the standard library's own hashes. Equal inputs in
/// equal order give equal hashes; the order matters.
class StateHasher {
  public:
    void Add(std::uint64_t value) {
        // One multiply-xorshift round per word (the finaliser of splitmix64): fast and well mixed.
        std::uint64_t x = hash_ ^ (value + 0x9E3779B97F4A7C15ull + (hash_ << 6) + (hash_ >> 2));
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        hash_ = x ^ (x >> 31);
    }
    void Add(bool value) { Add(std::uint64_t{value ? 1u : 0u}); }
    void Add(std::int32_t value) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    /// The float's bits, so -0 and 0 differ and any change of arithmetic shows.
    void Add(float value) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }
    void Add(engine::Vector2 value) {
        Add(value.x);
        Add(value.y);
    }
    /// The text's bytes and its length (FNV-1a, then folded in).
    void Add(std::string_view text) {
        std::uint64_t h = 0xCBF29CE484222325ull;
        for (unsigned char c : text) h = (h ^ c) * 0x100000001B3ull;
        Add(h);
        Add(std::uint64_t{text.size()});
    }

    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0x243F6A8885A308D3ull;
};

}  // namespace game
