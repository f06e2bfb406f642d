#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

// Sines, cosines and arc tangents remembered by the exact bits of their arguments. Fighters'
// bones come back to the same angles over and over (animations loop, poses repeat), so most
// calls are answered from memory, with the very value the maths library gave the first time.
// Main thread only.
namespace engine::trig {

namespace detail {

template <class Value>
struct Slot {
    std::uint64_t key = ~std::uint64_t{0};  // no float pair has these bits as a key
    Value value{};
};

/// A small direct-mapped table: a new key takes its slot over.
template <class Value, std::size_t kSize = 1024>
struct Memo {
    std::array<Slot<Value>, kSize> slots;
    template <class Compute>
    Value Get(std::uint64_t key, Compute compute) {
        constexpr int kShift = 64 - std::bit_width(kSize - 1);  // the product's top bits pick the slot
        Slot<Value>& slot = slots[(key * 0x9E3779B97F4A7C15ull) >> kShift & (kSize - 1)];
        if (slot.key != key) {
            slot.key = key;
            slot.value = compute();
        }
        return slot.value;
    }
};

inline std::uint64_t Bits(float a, float b = 0) {
    return (std::uint64_t{std::bit_cast<std::uint32_t>(a)} << 32) | std::bit_cast<std::uint32_t>(b);
}

}  // namespace detail

struct SinCos {
    float sin, cos;
};

/// `std::sin(radians)` and `std::cos(radians)`.
inline SinCos SinCosOf(float radians) {
    static detail::Memo<SinCos> memo;
    return memo.Get(detail::Bits(radians, 1), [radians] {
        return SinCos{std::sin(radians), std::cos(radians)};
    });
}

/// `std::atan2(y, x)`.
inline float Atan2(float y, float x) {
    static detail::Memo<float, 8192> memo;
    return memo.Get(detail::Bits(y, x), [y, x] { return std::atan2(y, x); });
}

}  // namespace engine::trig
