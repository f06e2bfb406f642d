/*
 * Checks how a stick position becomes a fight command. An angle is turned into a point on the unit
 * circle, StickCommand picks the sector's command for a fighter facing right, and ForFacing then
 * swaps forward and backward for one facing left. The remaining tests cover the centred stick and
 * commands that have no mirror.
 */
#include "game/input/StickDirection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include "support/CaseNames.h"

namespace {

using game::Command;

struct SectorCase {
    float degrees;
    Command facingRight;
    Command facingLeft;
};

class StickSectorTest : public ::testing::TestWithParam<SectorCase> {};

TEST_P(StickSectorTest, AngleGivesTheSectorCommandForEachFacing) {
    const SectorCase& c = GetParam();
    const float rad = c.degrees * std::numbers::pi_v<float> / 180.0f;
    const auto memory = game::StickCommand(std::cos(rad), std::sin(rad));
    // Dereferencing an empty optional is undefined, so the test must stop here if no command came
    // back.
    ASSERT_TRUE(memory.has_value());
    EXPECT_EQ(*memory, c.facingRight) << c.degrees;
    EXPECT_EQ(game::ForFacing(*memory, false), c.facingLeft) << c.degrees;
}

// The angles sit close to the sector edges: 22.4 is still Forward and 22.6 is UpForward, so that
// edge lies between them. Forward reaches down to at least -67.4, and BackWard spans the jump from
// 180 to -170.
INSTANTIATE_TEST_SUITE_P(
    Sectors, StickSectorTest,
    ::testing::Values(SectorCase{0, Command::Forward, Command::BackWard},
                      SectorCase{-67.4f, Command::Forward, Command::BackWard},
                      SectorCase{22.4f, Command::Forward, Command::BackWard},
                      SectorCase{22.6f, Command::UpForward, Command::UpBackward},
                      SectorCase{55.6f, Command::Up, Command::Up}, SectorCase{90, Command::Up, Command::Up},
                      SectorCase{124.9f, Command::Up, Command::Up},
                      SectorCase{125.1f, Command::UpBackward, Command::UpForward},
                      SectorCase{157.6f, Command::BackWard, Command::Forward},
                      SectorCase{180, Command::BackWard, Command::Forward},
                      SectorCase{-170, Command::BackWard, Command::Forward},
                      SectorCase{-112.4f, Command::Block, Command::Block},
                      SectorCase{-90, Command::Block, Command::Block}),
    testnames::IndexAnd([](const SectorCase& c) { return testnames::Number(c.degrees) + " degrees"; }));

TEST(StickDirectionTest, ReleasedStickIsNoCommand) {
    EXPECT_FALSE(game::StickCommand(0, 0).has_value());
}

TEST(StickDirectionTest, OnlyDirectionsHaveAMirror) {
    EXPECT_FALSE(game::MirrorCommand(Command::Attack).has_value());
    EXPECT_FALSE(game::MirrorCommand(Command::Down).has_value());
    EXPECT_EQ(game::MirrorCommand(Command::Forward), Command::BackWard);
}

}  // namespace
