/*
 * Pins the behaviour of the seeded random generator: its exact sequence, its replay from a seed,
 * and the mapping of raw bits to float and integer ranges. Tests of the pure mapping functions
 * feed in chosen values to reach the end points, while tests of the drawing methods use fixed
 * seeds, so their outcome is the same on each run. The log is consulted for ranges that are
 * reported as bad input.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Log.h"

namespace {

using engine::Log;
using engine::Random;

// Takes the generator by reference, so each call moves the caller's generator on by count draws.
std::vector<uint32_t> Draws(Random& random, int count) {
    std::vector<uint32_t> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.NextUInt());
    return draws;
}

TEST(RandomTest, SeedGivesThePinnedSequence) {
    // Computed by an independent PCG32 implementation; replays recorded with a seed rely on this.
    Random random(12345);
    EXPECT_EQ(Draws(random, 4), (std::vector<uint32_t>{0x5421840f, 0xbca9019b, 0xc8519e77, 0x9105380b}));
}

TEST(RandomTest, SameSeedSameSequenceAndState) {
    Random a(77);
    Random b(77);
    EXPECT_EQ(Draws(a, 1000), Draws(b, 1000));
    EXPECT_EQ(a.State(), b.State());
    Random other(78);
    EXPECT_NE(Draws(b, 8), Draws(other, 8));

    const uint64_t stateAfter1000 = a.State();
    const auto next = Draws(a, 8);
    // Reseeding has to discard all earlier progress: after the same 1000 draws, both the state and
    // the next eight values must match those noted above.
    a.Reseed(77);
    Draws(a, 1000);
    EXPECT_EQ(a.State(), stateAfter1000);
    EXPECT_EQ(Draws(a, 8), next);
}

TEST(RandomTest, UnitMappingReachesBothEndsInEqualSteps) {
    struct Case {
        uint32_t bits;
        float value;
    };
    // The top 24 bits are divided by 16777215, which is 2^24 - 1, so that 1.0 can be reached. For
    // example, 0x80000000 shifted right by 8 is 8388608, just over one half.
    const Case cases[] = {
        {0x00000000u, 0.0f},
        {0x000000ffu, 0.0f},  // only the top 24 bits count
        {0xffffffffu, 1.0f},
        {0xffffff00u, 1.0f},
        {0x00000100u, 1.0f / 16777215.0f},
        {0x80000000u, 8388608.0f / 16777215.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(Random::UnitFromBits(c.bits), c.value) << std::hex << c.bits;
}

TEST(RandomTest, RangeMappingIsExactAtBothEnds) {
    struct Case {
        float min;
        float max;
    };
    // The widest case would overflow to infinity if max - min were computed in float, and with
    // 1e-8 and 1e8 the small bound is easily lost to rounding. Reversed bounds are allowed and
    // simply run downwards.
    const Case cases[] = {{0.0f, 1.0f},        {-0.1f, 0.3f}, {1e-8f, 1e8f},
                          {-FLT_MAX, FLT_MAX}, {5.0f, -5.0f}, {2.5f, 2.5f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Random::RangeFromUnit(c.min, c.max, 0.0f), c.min) << c.min << " " << c.max;
        EXPECT_EQ(Random::RangeFromUnit(c.min, c.max, 1.0f), c.max) << c.min << " " << c.max;
        const float middle = Random::RangeFromUnit(c.min, c.max, 0.5f);
        // fmin and fmax put the bounds in order, as min is the larger one in the reversed case.
        EXPECT_GE(middle, std::fmin(c.min, c.max));
        EXPECT_LE(middle, std::fmax(c.min, c.max));
    }
}

TEST(RandomTest, FloatRangeStaysInsideBounds) {
    struct Case {
        float min;
        float max;
    };
    const Case cases[] = {{0.0f, 1.0f}, {-5.0f, 5.0f}, {3.0f, 3.0f}, {5.0f, -5.0f}, {-FLT_MAX, FLT_MAX}};
    Random random(9);
    for (const Case& c : cases) {
        for (int i = 0; i < 10000; ++i) {
            const float value = random.Range(c.min, c.max);
            ASSERT_GE(value, std::fmin(c.min, c.max));
            ASSERT_LE(value, std::fmax(c.min, c.max));
        }
    }
}

TEST(RandomTest, FloatRangeRefusesBoundsThatAreNotFinite) {
    Log::SetEcho(false);
    Log::Clear();
    Random random(1);
    // With a bound that is not finite, the result is min when min itself is finite, and otherwise
    // 0.
    EXPECT_EQ(random.Range(2.0f, NAN), 2.0f);
    EXPECT_EQ(random.Range(-INFINITY, 1.0f), 0.0f);
    EXPECT_TRUE(Log::Contains("not finite"));
}

TEST(RandomTest, IntRangeCoversEveryValueAndNothingElse) {
    struct Case {
        int min;
        int maxExclusive;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {-3, 3}, {10, 17}};
    Random random(5);
    for (const Case& c : cases) {
        std::map<int, int> seen;
        // With at most seven possible values, 2000 draws make it practically impossible to miss
        // one by chance.
        for (int i = 0; i < 2000; ++i) ++seen[random.Range(c.min, c.maxExclusive)];
        // The number of distinct values together with the smallest and largest proves that the
        // whole range was hit without gaps.
        EXPECT_EQ(static_cast<int>(seen.size()), c.maxExclusive - c.min) << c.min << " " << c.maxExclusive;
        EXPECT_EQ(seen.begin()->first, c.min);
        EXPECT_EQ(seen.rbegin()->first, c.maxExclusive - 1);
    }
    // The width of this range is 2^32 - 1, which does not fit in an int, so a signed subtraction
    // would overflow.
    for (int i = 0; i < 1000; ++i) EXPECT_NE(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, IntRangeIsUnbiased) {
    Random random(2024);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) ++counts[random.Range(0, 6)];
    // Each count has a standard deviation near 91; five of them is a generous bound.
    for (const int count : counts) EXPECT_NEAR(count, 10000, 460);
}

TEST(RandomTest, EmptyIntRangeGivesMinAndReversedOneIsLogged) {
    Log::SetEcho(false);
    Log::Clear();
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    // Checked before the reversed call, because the log accumulates and would then contain the
    // word.
    EXPECT_FALSE(Log::Contains("reversed"));
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_TRUE(Log::Contains("reversed range [5, 2)"));
}

TEST(RandomTest, SharedSourceFollowsItsSeed) {
    // The shared generator is process-wide, so it is seeded here rather than relying on what
    // earlier tests drew from it.
    Random::Shared().Reseed(31);
    Random reference(31);
    EXPECT_EQ(Draws(Random::Shared(), 16), Draws(reference, 16));
}

}  // namespace
