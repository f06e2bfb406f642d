#include "game/hazards/RotateEnvironment.h"

#include <gtest/gtest.h>

#include "game/hazards/HazardArena.h"
#include "support/CaseNames.h"

namespace hazard_test {
namespace {

// The blade (radius 0.55, centre 0.6 above the floor) starts at x 0 moving right at 2.5 units/s
// and turns at 6.4 + 0.6 = 7.0: it reaches x 3 at about 1 s and again at about 4.4 s.
struct BladeCase {
    float feetY;
    float seconds;
    int hits;
};

class Guillotine : public HazardArena, public ::testing::WithParamInterface<BladeCase> {};

TEST_P(Guillotine, HitsOncePerPass) {
    const BladeCase& c = GetParam();
    director->SetEnvironment("E4", 1);
    Place(3, c.feetY);
    Run(c.seconds);
    EXPECT_EQ(Hits(), c.hits);
}

INSTANTIATE_TEST_SUITE_P(Table, Guillotine,
                         ::testing::Values(BladeCase{0, 0.5f, 0}, BladeCase{0, 3, 1}, BladeCase{0, 5, 2},
                                           BladeCase{1.3f, 5, 0}),
                         testnames::IndexAnd([](const BladeCase& c) {
                             return "feet " + testnames::Number(c.feetY) + " for " +
                                    testnames::Number(c.seconds);
                         }));  // jumped clear

TEST_F(HazardArena, BladeTurnsBeyondTheViewEdge) {
    director->SetEnvironment("E4", 1);
    engine::GameObject& blade = *director->curObj;
    float furthest = 0;
    for (int i = 0; i < 240; ++i) {
        Run(kStep);
        furthest = std::max(furthest, blade.position().x);
    }
    EXPECT_GT(furthest, arena.viewHalfExtents.x + 0.55f);
    EXPECT_LT(furthest, arena.viewHalfExtents.x + 0.6f + 0.1f);
    EXPECT_LT(blade.position().x, furthest);  // on its way back
}

}  // namespace
}  // namespace hazard_test
