/*
 * Stands the player on or beside the "E9" strip, lets the arena run and compares the health lost
 * or the hits counted. The table varies level, place and standing time, and a separate test checks
 * what a short step off does to the count.
 */
#include "game/hazards/HeatedGroundEvnironment.h"

#include <gtest/gtest.h>

#include "game/hazards/HazardArena.h"
#include "support/CaseNames.h"

namespace hazard_test {
namespace {

struct HeatCase {
    const char* name;
    int level;
    float x;
    float seconds;  // standing time before stepping off
    float lost;     // health lost of 100
};

class HeatedGround : public HazardArena, public ::testing::WithParamInterface<HeatCase> {};

TEST_P(HeatedGround, ArmsAfterThreeSecondsThenHitsEverySecond) {
    const HeatCase& c = GetParam();
    director->SetEnvironment(c.name, c.level);
    Place(c.x);
    Run(c.seconds);
    Away();
    // Two more seconds away from the strip, so a hit that still came after stepping off would show
    // in the loss.
    Run(2);
    EXPECT_NEAR(Lost(), c.lost, 1e-3f);
}

// The loss per hit follows the level: 2 hits cost 8 at level 1, so 4 each, and 8 each at level 2.
INSTANTIATE_TEST_SUITE_P(Table, HeatedGround,
                         ::testing::Values(HeatCase{"E9", 1, 0, 3.5f, 0},  // stepped off before the first hit
                                           HeatCase{"E9", 1, 0, 5.2f, 8},  // hits at 4 s and 5 s
                                           HeatCase{"E9", 2, 1.5f, 6.2f, 24},  // 3 hits of 8
                                           HeatCase{"E9", 1, 4, 6, 0},         // beside the strip
                                           HeatCase{"E9", 0, 0, 6, 0}),
                         testnames::IndexAnd([](const HeatCase& c) {
                             return "level " + testnames::Number(c.level) + " at " + testnames::Number(c.x) +
                                    " for " + testnames::Number(c.seconds);
                         }));  // level 0: shown, harmless

TEST_F(HazardArena, HeatedGroundSteppedOffAndOnStartsItsCountOver) {
    director->SetEnvironment("E9", 1);
    Place(0);
    Run(3.5f);
    Away();
    // Even 0.2 s away is enough: 3.5 + 3.5 s would be well past the first hit at 4 s if the two
    // stands were added up.
    Run(0.2f);
    Place(0);
    Run(3.5f);
    EXPECT_EQ(Hits(), 0);
    Run(1);
    EXPECT_EQ(Hits(), 1);
}

}  // namespace
}  // namespace hazard_test
