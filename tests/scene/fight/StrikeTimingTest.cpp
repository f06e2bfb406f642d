#include <gtest/gtest.h>

#include <string>

#include "scene/fight/StrikeLab.h"
#include "support/CaseNames.h"

namespace {

using game::test::StrikeLab;

const char* const kFamilies[] = {"fist", "blade", "sword", "spear", "axe", "mace", "dagger"};

class ComboTimingTest : public ::testing::TestWithParam<const char*> {};

// A beginner presses Punch about four times a second: two presses fall in one buffering time,
// and the plain strike chains into the two forward strikes, each landing within the combo window
// of the last, so the third knocks the opponent down. (A strike the opponent's weapon parries
// breaks the chain; the next presses start another.)
TEST_P(ComboTimingTest, PunchPressedFourTimesASecondLandsThreeHitsInsideTheComboWindow) {
    StrikeLab lab(GetParam(), 1.4f);
    auto* opponentState = lab.opponent->GetComponent<game::SkillState>();
    bool knockedDown = false;
    const long start = lab.world.frames;
    for (int i = 0; i < 60 * 3 && !knockedDown; ++i) {
        lab.world.Step([&](game::ScriptedInput& in, long frame) {
            if ((frame - start) % 15 == 0) in.PressKey("j");
        });
        knockedDown = opponentState->isFallOver;
    }
    ASSERT_TRUE(knockedDown);
    ASSERT_GE(lab.strikes.size(), 3u);
    const size_t third = lab.strikes.size() - 1;
    EXPECT_EQ(lab.strikes[third].comboCount, 3);
    for (size_t i = third - 1; i < third + 1; ++i) {
        EXPECT_TRUE(lab.strikes[i].byPlayer);
        EXPECT_LT(lab.strikes[i].time - lab.strikes[i - 1].time, 0.8) << "strike " << i;
    }
}

// One press at a time, waiting for each strike to end, stays a single strike each time: the
// chain needs the second press inside the buffering time.
TEST_P(ComboTimingTest, SinglePressesStaySingleStrikes) {
    StrikeLab lab(GetParam(), 1.4f);
    lab.Press("j", 1.5f, 1.0f);
    EXPECT_EQ(lab.PlayerStrikes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Families, ComboTimingTest, ::testing::ValuesIn(kFamilies),
                         testnames::IndexAnd([](const char* family) { return family; }));

// Getting up steps a fighter back; against an arena wall it must not step through it, or the
// fight goes on with one fighter out of reach behind the wall.
TEST(GetUpTest, AFighterKnockedDownAgainstTheWallGetsUpInsideTheArena) {
    StrikeLab lab("blade", 1.2f);
    lab.Place(1.2f, 7.2f);
    auto* opponentState = lab.opponent->GetComponent<game::SkillState>();
    lab.Press("j", 0.25f, 0.5f);
    for (int i = 0; i < 60 * 3 && !opponentState->isFallOver; ++i) lab.world.Step();
    ASSERT_TRUE(opponentState->isFallOver);
    for (int i = 0; i < 60 * 3 && opponentState->isFallOver; ++i) lab.world.Step();
    for (int i = 0; i < 30; ++i) lab.world.Step();
    EXPECT_FALSE(opponentState->isFallOver);
    EXPECT_LT(lab.opponent->position().x, 8.0f);
    EXPECT_GT(lab.opponent->position().x, lab.player->position().x);
}

struct JumpKickCase {
    const char* family;
    float distance;
};

class JumpKickReachTest : public ::testing::TestWithParam<JumpKickCase> {};

// Up then Kick leaps at the opponent and the flying kick lands from close in to a few strides
// away, past the opponent's raised weapon.
TEST_P(JumpKickReachTest, UpThenKickLandsOnAStandingOpponent) {
    StrikeLab lab(GetParam().family, GetParam().distance);
    lab.world.Step([](game::ScriptedInput& in, long) { in.PressKey("w"); });
    lab.world.Step([](game::ScriptedInput& in, long) { in.PressKey("k"); });
    for (int i = 0; i < 120 && lab.PlayerStrikes() == 0; ++i) lab.world.Step();
    EXPECT_EQ(lab.PlayerStrikes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Distances, JumpKickReachTest,
                         ::testing::Values(JumpKickCase{"blade", 1.0f}, JumpKickCase{"blade", 2.0f},
                                           JumpKickCase{"blade", 3.5f}, JumpKickCase{"fist", 1.0f},
                                           JumpKickCase{"fist", 3.0f}, JumpKickCase{"spear", 2.5f},
                                           JumpKickCase{"axe", 1.5f}, JumpKickCase{"axe", 3.0f}),
                         testnames::IndexAnd([](const JumpKickCase& c) {
                             return std::string(c.family) + " at " + testnames::Number(c.distance);
                         }));

}  // namespace
