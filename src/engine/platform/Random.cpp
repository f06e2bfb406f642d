#include "engine/platform/Random.h"

#include <cmath>
#include <random>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ull;
// One fixed stream: the state alone then decides the sequence, so State() is enough to compare.
constexpr uint64_t kIncrement = 1442695040888963407ull;
constexpr float kMaxUnitBits = 16777215.0f;  // 2^24 - 1, exact in a float

}  // namespace

void Random::Reseed(uint64_t seed) {
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

uint32_t Random::NextUInt() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float Random::UnitFromBits(uint32_t bits) {
    return static_cast<float>(bits >> 8u) / kMaxUnitBits;
}

float Random::Range(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) {
        Log::Warning("Random::Range refused bounds " + std::to_string(min) + ", " + std::to_string(max) +
                     ": not finite");
        return std::isfinite(min) ? min : 0.0f;
    }
    return RangeFromUnit(min, max, Value());
}

float Random::RangeFromUnit(float min, float max, float t) {
    // Weighted sum rather than min + (max - min) * t: exact at t = 0 and t = 1, and no overflow
    // of max - min for bounds of opposite sign near the float limit.
    const float value = (1.0f - t) * min + t * max;
    const float low = std::fmin(min, max);
    const float high = std::fmax(min, max);
    return std::fmin(std::fmax(value, low), high);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        if (maxExclusive < min) {
            Log::Warning("Random::Range refused reversed range [" + std::to_string(min) + ", " +
                         std::to_string(maxExclusive) + ")");
        }
        return min;
    }
    // Lemire's multiply-and-reject: the span fits 32 bits for any pair of ints.
    const auto span = static_cast<uint32_t>(int64_t{maxExclusive} - int64_t{min});
    uint64_t product = uint64_t{NextUInt()} * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = uint64_t{NextUInt()} * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(int64_t{min} + static_cast<int64_t>(product >> 32u));
}

Random& Random::Shared() {
    static Random shared{(uint64_t{std::random_device{}()} << 32u) | std::random_device{}()};
    return shared;
}

}  // namespace engine
