/*
 * Turns a small combo table into the list of moves to show, and checks which entries survive, in
 * what order and under which names.
 */
#include "game/ads/ComboDemo.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using C = Command;

TEST(ComboDemoTest, ShowsEachMoveOnceWithItsCommandsAndLeavesOutSingleKeysAndMovesWithoutAStrike) {
    ComboData table;
    table.comboDatas = {
        {{C::Attack}, "NormalAttack"},                    // one key: nothing to learn
        {{C::Forward, C::Forward}, "MoveForward", true},  // no strike at the end
        {{C::Forward, C::Attack}, "ForwardAttack"},
        {{C::Forward, C::Attack, C::Attack}, "ForwardAttack", true},  // the same move again
        {{C::Up, C::Kick}, "IsJumpKick"},
        {{C::Attack, C::Attack}, "NormalAttack", true},
    };
    const std::vector<ComboDemo> demos = ComboDemos(table);
    // Of six entries, the single key, the one without a strike and the repeat drop out.
    ASSERT_EQ(demos.size(), 3u);
    EXPECT_EQ(demos[0].name, "Forward Attack");
    // The first entry of a repeated move wins, so the three-key variant is not shown.
    EXPECT_EQ(demos[0].commands, (std::vector<Command>{C::Forward, C::Attack}));
    // The leading "Is" is dropped and the words are split.
    EXPECT_EQ(demos[1].name, "Jump Kick");
    EXPECT_EQ(demos[1].commands, (std::vector<Command>{C::Up, C::Kick}));
    // Still listed, because the skipped single-key entry of that name does not count as shown.
    EXPECT_EQ(demos[2].name, "Normal Attack");
    EXPECT_EQ(demos[2].commands, (std::vector<Command>{C::Attack, C::Attack}));
}

}  // namespace
}  // namespace game
