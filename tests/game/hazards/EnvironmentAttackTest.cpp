#include "game/hazards/EnvironmentAttack.h"

#include <gtest/gtest.h>

#include "game/hazards/HazardArena.h"
#include "support/CaseNames.h"

namespace hazard_test {
namespace {

// The right wall's spikes span x 7.4..8 (the arena's walls stand at -8 and 8): a fighter pressed
// against the wall (body 0.8 wide) overlaps them.
constexpr float kAtRightWall = 7.6f;

struct SpikeCase {
    float x;
    float seconds;  // touching time before stepping away
    bool spikesUp;
    int hits;
};

class WallSpikes : public HazardArena, public ::testing::WithParamInterface<SpikeCase> {};

TEST_P(WallSpikes, HitAtTouchAndEveryHalfSecond) {
    const SpikeCase& c = GetParam();
    director->SetEnvironment("E1", 1);
    director->isWallSpike = c.spikesUp;
    Place(c.x);
    Run(c.seconds);
    Away();
    Run(1);
    EXPECT_EQ(Hits(), c.hits);
}

INSTANTIATE_TEST_SUITE_P(Table, WallSpikes,
                         ::testing::Values(SpikeCase{kAtRightWall, 0.3f, true, 1},
                                           SpikeCase{kAtRightWall, 1.2f, true, 3},  // 0 s, 0.5 s, 1.0 s
                                           SpikeCase{-kAtRightWall, 1.2f, true, 3},
                                           SpikeCase{kAtRightWall, 1.2f, false, 0}, SpikeCase{0, 3, true, 0}),
                         testnames::IndexAnd([](const SpikeCase& c) {
                             return "at " + testnames::Number(c.x) + " for " + testnames::Number(c.seconds) +
                                    (c.spikesUp ? " up" : " down");
                         }));

TEST_F(HazardArena, WallSpikesTouchedAgainQuicklyKeepOneRepeat) {
    director->SetEnvironment("E1", 1);
    Place(kAtRightWall);
    Run(0.3f);
    Away();
    Run(0.1f);
    Place(kAtRightWall);
    Run(0.3f);  // the first touch's repeat would have fallen in here
    EXPECT_EQ(Hits(), 2);
}

}  // namespace
}  // namespace hazard_test
