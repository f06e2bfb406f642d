#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/core/LevelFiles.h"
#include "scene/fight/StrikeLab.h"
#include "support/CaseNames.h"

namespace {

using game::test::StrikeLab;

// The first campaign level whose opponent wears a skin of `prefix`, or -1.
int FirstLevelWith(const std::string& prefix) {
    const auto& skins = game::test::ShippedTuning().gameConfig.skinData.weaponDatas;
    for (int i = 0; i < game::LevelFiles::kCampaignLevelCount; ++i) {
        const game::LevelLoad load = game::LevelFiles::Load(game::GameMode::Campaign, i);
        if (!load.Ok()) continue;
        for (const auto& skin : skins)
            if (skin.skinName == load.level->skinName && skin.prefix == prefix) return i;
    }
    return -1;
}

struct ReachClassCase {
    const char* reachClass;
    const char* prefix;
};

class OpponentRangeTest : public ::testing::TestWithParam<ReachClassCase> {};

// Against a player who stands still, every reach class walks in from across the arena and keeps
// striking from its own range: it never waits for the clock.
TEST_P(OpponentRangeTest, ClosesInOnAStillPlayerAndKeepsStriking) {
    const int level = FirstLevelWith(GetParam().prefix);
    ASSERT_GE(level, 0) << "no opponent of " << GetParam().prefix;
    StrikeLab lab("blade", 7.0f, level, true);
    float closest = 99;
    for (int i = 0; i < 60 * 30; ++i) {
        lab.world.Step();
        closest = std::min(closest, std::abs(lab.opponent->position().x - lab.player->position().x));
    }
    EXPECT_LT(closest, 3.0f) << "closed in";
    EXPECT_GE(lab.OpponentStrikes(), 10) << "landed strikes in 30 s, level " << level;
}

INSTANTIATE_TEST_SUITE_P(ReachClasses, OpponentRangeTest,
                         ::testing::Values(ReachClassCase{"near", "fist"}, ReachClassCase{"near", "dagger"},
                                           ReachClassCase{"normal", "blade"}, ReachClassCase{"normal", "axe"},
                                           ReachClassCase{"far", "spear"}),
                         testnames::IndexAnd([](const ReachClassCase& c) {
                             return std::string(c.reachClass) + " " + c.prefix;
                         }));

}  // namespace
