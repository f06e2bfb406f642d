#pragma once

#include <cstdint>

namespace engine {

/// A seeded random source of our own (PCG32, XSH-RR output), so a seed gives the same draws on
/// every compiler and standard library; fights replay from a seed. Not thread-safe.
class Random {
  public:
    explicit Random(uint64_t seed) { Reseed(seed); }

    /// Restarts the sequence from `seed`.
    void Reseed(uint64_t seed);
    /// The next raw 32-bit draw.
    uint32_t NextUInt();
    /// Uniform in [0, 1]; both 0 and 1 can come out.
    float Value() { return UnitFromBits(NextUInt()); }
    /// Uniform in [min, max], both ends included (either order). A NaN or infinite bound is
    /// refused with a log line and `min` (or 0 when `min` itself is not finite) comes back.
    float Range(float min, float max);
    /// Uniform integer in [min, maxExclusive), without modulo bias. An empty range gives `min`
    /// (a reversed one also logs a warning).
    int Range(int min, int maxExclusive);
    /// The generator's whole state, for fight state hashes; equal states give equal sequences.
    uint64_t State() const { return state_; }
    /// Continues from a state `State` returned (a replay starts its fight where it was recorded).
    void RestoreState(uint64_t state) { state_ = state; }

    /// The mapping of `Value`: the top 24 bits of a draw divided by 2^24 - 1, so 0 maps to
    /// exactly 0, all ones to exactly 1, and the steps between are equal.
    static float UnitFromBits(uint32_t bits);
    /// The mapping of the float `Range`: `t` (in [0, 1]) taken from `min` to `max`, exactly `min`
    /// at 0 and exactly `max` at 1, never outside the bounds.
    static float RangeFromUnit(float min, float max, float t);

    /// The process-wide source the game draws from. It starts from a seed taken from the system;
    /// the simulator and tests `Reseed` it. Main thread only.
    static Random& Shared();

  private:
    uint64_t state_ = 0;
};

}  // namespace engine
