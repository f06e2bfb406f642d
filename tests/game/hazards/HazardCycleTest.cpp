#include "game/hazards/HazardCycle.h"

#include <gtest/gtest.h>

#include "game/hazards/HazardArena.h"
#include "support/CaseNames.h"

namespace hazard_test {
namespace {

struct StrikeCase {
    const char* name;
    float x;
    float width;
    float seconds;
    int hits;
};

class Strikes : public HazardArena, public ::testing::WithParamInterface<StrikeCase> {};

// Lightning strikes at a random x of the view at 1.5 s, 4.5 s, 7.5 s...; the ice spikes thrust up
// at x -3.5 (2 s), 0 (4.5 s) and 3.5 (7 s) in turn.
TEST_P(Strikes, HitOncePerStrikeThatReachesThePlayer) {
    const StrikeCase& c = GetParam();
    Widen(c.width);
    director->SetEnvironment(c.name, 1);
    Place(c.x);
    Run(c.seconds);
    EXPECT_EQ(Hits(), c.hits);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Strikes,
    ::testing::Values(StrikeCase{"E2", 0, 16, 1.4f, 0}, StrikeCase{"E2", 0, 16, 5, 2},
                      StrikeCase{"E5", -3.5f, 0.8f, 8, 1}, StrikeCase{"E5", 0, 0.8f, 4.4f, 0},
                      StrikeCase{"E5", 0, 0.8f, 8, 1}, StrikeCase{"E5", -1.75f, 0.8f, 10, 0}),
    testnames::IndexAnd([](const StrikeCase& c) {
        return std::string(c.name) + " at " + testnames::Number(c.x) + " for " + testnames::Number(c.seconds);
    }));  // between the patches

TEST_F(HazardArena, LightningSparesAFighterNotTaggedPlayer) {
    Widen(16);
    playerObject->SetTag("Untagged");
    director->SetEnvironment("E2", 1);
    Place(0);
    Run(5);
    EXPECT_EQ(Lost(), 0);
}

}  // namespace
}  // namespace hazard_test
