/*
 * Drives app::SkilledPlayer frame by frame between two bare scene objects and judges it by the
 * keys and axes it leaves in a ScriptedInput. No fight runs here: the tests set the opponent's
 * position, strike flag and health by hand, and the bot reacts to those. Each test runs once per
 * skill, and some switch off parts of the skill so that a single behaviour is left to measure.
 */
#include "app/sim/SkilledPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/Player.h"
#include "game/combat/SkillState.h"
#include "game/core/ComboData.h"
#include "game/input/PlayerController.h"
#include "game/input/ScriptedInput.h"

namespace {

using game::Command;

struct NamedSkill {
    const char* name;
    app::Skill skill;
};

// googletest puts this into the test's name, so each name must be unique and made of letters,
// digits or underscores.
std::string SkillName(const ::testing::TestParamInfo<NamedSkill>& info) {
    return info.param.name;
}

// A player facing an opponent `distance` to its right, with a command table of its own.
class SkilledPlayerTest : public ::testing::TestWithParam<NamedSkill> {
  protected:
    void SetUp() override {
        table.comboDatas = {{{Command::Attack}, "NormalAttack"},
                            {{Command::BackWard, Command::Attack}, "BackwardAttack"},
                            {{Command::Forward, Command::Attack, Command::Attack}, "ForwardAttack"}};
        player.AddComponent<game::SkillState>();
        // The controller keeps a pointer to the fixture's table, so a test that changes the table
        // changes what the controller refers to.
        player.AddComponent<game::PlayerController>().comboData = &table;
        opponentDriver = &opponent.AddComponent<game::AnimationDelegate>();
    }

    // The player is never moved, so a negative distance puts the opponent on its left.
    void Place(float distance) { opponent.SetPosition({distance, 0}); }
    // One frame of the simulated player; the keys it pressed, in order.
    std::vector<std::string> Frame(app::SimulatedPlayer& bot) {
        // The input moves on before the bot acts, so the keys read below belong to this frame.
        input.NextFrame();
        bot.Act({&player, &opponent}, input);
        std::vector<std::string> keys;
        // Keys pressed in the same frame come out in this list's order, directions before j and k.
        for (const char* key : {"a", "d", "w", "s", "j", "k"})
            if (input.GetKeyDown(key)) keys.emplace_back(key);
        return keys;
    }

    // Members are built in the order declared, and the two references below call into the scene,
    // so it has to come first.
    engine::Scene scene;
    engine::GameObject& player = scene.CreateGameObject("Player");
    engine::GameObject& opponent = scene.CreateGameObject("Enemy");
    game::AnimationDelegate* opponentDriver = nullptr;
    game::ComboData table;
    game::ScriptedInput input;
};

TEST_P(SkilledPlayerTest, BlocksAStrikeItSeesStartingAfterAHumanReactionTime) {
    app::Skill skill = GetParam().skill;
    // With every strike blocked and none anticipated, the time until the block is the reaction
    // alone.
    skill.blockChance = 1;
    skill.anticipateChance = 0;
    // The reaction lies in a range, so several seeds are tried, each with a fresh bot.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        app::SkilledPlayer bot(skill, seed);
        Place(2.2f);  // close enough to be struck, far enough to be walking in rather than striking
        // An opponent that only now starts its strike.
        opponentDriver->isAttack = false;
        // Five quiet frames first, so the bot sees the flag change from false to true and not a
        // strike already running.
        for (int f = 0; f < 5; ++f) Frame(bot);
        opponentDriver->isAttack = true;
        int framesToBlock = -1;
        for (int f = 1; f <= 60 && framesToBlock < 0; ++f) {
            Frame(bot);
            if (input.GetAxis("Vertical") < 0) framesToBlock = f;
        }
        ASSERT_GT(framesToBlock, 0) << "seed " << seed;
        const float seconds = static_cast<float>(framesToBlock) / 60.0f;
        // Frames are whole, so the bounds give one frame below and two above. A block on frame 15
        // is 0.25 s: it passes if reactMin is at most 0.267 and reactMax at least 0.217.
        EXPECT_GE(seconds, skill.reactMin - 1.0f / 60) << "seed " << seed;
        EXPECT_LE(seconds, skill.reactMax + 2.0f / 60) << "seed " << seed;
    }
}

TEST_P(SkilledPlayerTest, LearnsWhichStrikeOfTheWornWeaponPaysAndPlaysItInsideTheCommandBuffer) {
    app::Skill skill = GetParam().skill;
    skill.punishChance = 0;
    skill.blockChance = 0;
    skill.anticipateChance = 0;
    app::SkilledPlayer bot(skill, 7);
    auto& own = player.AddComponent<game::Player>();
    auto& rival = opponent.AddComponent<game::Player>();
    // Both start with equal, full health, and nothing but the loop below lowers it.
    own.maxHealth = own.curHealth = rival.maxHealth = rival.curHealth = 1000;
    Place(1.0f);  // in reach, facing right
    // Only the table's one front combo (forward, punch, punch) hurts this opponent.
    const std::vector<std::string> combo{"d", "j", "j"};
    std::vector<std::string> recent;
    int combos = 0, strikes = 0;
    for (int f = 0; f < 60 * 120; ++f) {
        for (const std::string& key : Frame(bot)) {
            if (key == "j" || key == "k") ++strikes;
            recent.push_back(key);
            // A sliding window of the last three keys: a, d, j, j drops the a and matches. Any
            // other key in between breaks the combo.
            if (recent.size() > 3) recent.erase(recent.begin());
            if (recent == combo) {
                ++combos;
                // The health drop stands in for a hit and is there for the bot to see on its next
                // frame. Clearing the window keeps these keys from counting towards another combo.
                rival.curHealth -= 60;
                recent.clear();
            }
        }
    }
    // Enough strikes for the share to mean something. 25 combos in 60 strikes give 50 / 60 = 0.83
    // and pass; 15 give 0.5 and fail.
    ASSERT_GT(strikes, 40);
    // Most strikes end up being the combo (each takes two of the strikes counted).
    EXPECT_GT(2.0f * static_cast<float>(combos) / static_cast<float>(strikes), 0.6f)
        << combos << " combos in " << strikes << " strikes";
}

TEST_P(SkilledPlayerTest, WalksOrDashesInFromAfar) {
    app::SkilledPlayer bot(GetParam().skill, 3);
    Place(-6.0f);  // the opponent stands far to the left
    bool movedLeft = false;
    for (int f = 0; f < 60 && !movedLeft; ++f) {
        const std::vector<std::string> keys = Frame(bot);
        // Either sign of going left will do, the axis held or a as the frame's first key. The loop
        // ends at the first one, so d is ruled out only up to then.
        movedLeft = input.GetAxis("Horizontal") < 0 || (!keys.empty() && keys.front() == "a");
        EXPECT_EQ(std::find(keys.begin(), keys.end(), "d"), keys.end()) << "frame " << f;
    }
    EXPECT_TRUE(movedLeft);
}

INSTANTIATE_TEST_SUITE_P(Skills, SkilledPlayerTest,
                         ::testing::Values(NamedSkill{"Good", app::Skill::Good()},
                                           NamedSkill{"Expert", app::Skill::Expert()}),
                         SkillName);

}  // namespace
