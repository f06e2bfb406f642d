/*
 * Puts the player into the "E8" field and watches the attack value drop and come back. The field
 * takes strength away while the player is inside, and the tests end that in three ways: walking
 * out, stopping the environment, and destroying the field's object.
 */
#include "game/hazards/MagicGroundEnvironment.h"

#include <gtest/gtest.h>

#include "game/hazards/HazardArena.h"
#include "support/CaseNames.h"

namespace hazard_test {
namespace {

struct ZoneCase {
    int level;
    float x;
    float damageInside;
};

class MagicGround : public HazardArena, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(MagicGround, LowersAttackInsideAndRestoresOnLeaving) {
    const ZoneCase& c = GetParam();
    director->SetEnvironment("E8", c.level);
    Place(c.x);
    Run(0.1f);
    EXPECT_FLOAT_EQ(player->damage, c.damageInside);
    EXPECT_FLOAT_EQ(player->curHealth, kMaxHealth);  // it weakens, it does not hurt
    Away();
    Run(0.1f);
    EXPECT_FLOAT_EQ(player->damage, kDamage);
}

// Each level takes 15 % of the attack of 10: level 1 leaves 8.5, level 2 leaves 7, and level 10
// would take 150 %.
INSTANTIATE_TEST_SUITE_P(Table, MagicGround,
                         ::testing::Values(ZoneCase{2, 0, 7},  // 70 % strength
                                           ZoneCase{1, 1.5f, 8.5f},
                                           ZoneCase{10, 0, 0},  // 1.5 clamped to 1: never negative
                                           ZoneCase{2, 4, 10}),
                         testnames::IndexAnd([](const ZoneCase& c) {
                             return "level " + testnames::Number(c.level) + " at " + testnames::Number(c.x);
                         }));  // outside the 4-unit field

TEST_F(HazardArena, MagicGroundGivesTheAttackBackWhenTheFightEndsInside) {
    director->SetEnvironment("E8", 2);
    Place(0);
    Run(0.1f);
    // Stops the test here if the attack was never lowered, as the checks below would then pass
    // without anything being given back.
    ASSERT_FLOAT_EQ(player->damage, 7);
    director->StopEnvironment();
    EXPECT_FLOAT_EQ(player->damage, kDamage);  // at once, not at the end of the frame
    // A further run shows that the attack is not given back a second time, which would make it 13.
    Run(0.1f);
    EXPECT_FLOAT_EQ(player->damage, kDamage);
}

TEST_F(HazardArena, MagicGroundGivesTheAttackBackWhenItsObjectGoes) {
    director->SetEnvironment("E8", 2);
    Place(0);
    Run(0.1f);
    scene.Destroy(*director->curObj);
    director->curObj = nullptr;
    Run(kStep);
    EXPECT_FLOAT_EQ(player->damage, kDamage);
}

}  // namespace
}  // namespace hazard_test
