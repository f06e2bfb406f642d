/*
 * Builds move lists from the shipped tuning, state machines and skeleton and checks the start-up,
 * active and recovery frames and the damage per zone of each entry. BladeMoves does this for the
 * first weapon and a given combo table; the sweep over all weapons fills its own MoveListSource
 * for each strike. Both read one tuning database that is loaded once and shared. FrameOf, which
 * turns seconds into frame numbers, is tested on its own because the expected frames rest on it.
 */
#include "game/ui/MoveList.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/StateMachineAsset.h"
#include "engine/animation/components/SkeletonDataCache.h"
#include "engine/animation/components/StateMachineAssetCache.h"
#include "engine/core/Log.h"
#include "game/combat/Player.h"
#include "game/core/ComboData.h"
#include "game/core/NameTables.h"
#include "game/core/TuningDatabase.h"
#include "support/CaseNames.h"

namespace {

using game::Command;

// The function-local static loads the database on the first call and keeps it until the program
// ends, so references into it, such as the one Blade returns, stay valid across tests.
const game::TuningDatabase& Tuning() {
    static const game::TuningLoadResult loaded = game::LoadTuningDatabase();
    return loaded.database;
}

// The shipped blade "blade1" on the player's skeleton, struck by a fighter of damage 100 whose
// zone multipliers are head 1.5, body 1, hand 0.5, leg 0.8.
struct BladeMoves {
    game::Player attacker;
    game::ComboData table;
    std::vector<game::MoveListEntry> list;

    // The table is moved into the member first because source.table points at that member, not at
    // the parameter.
    explicit BladeMoves(game::ComboData commands) : table(std::move(commands)) {
        engine::Log::SetEcho(false);
        attacker.damage = 100;
        attacker.damageCharater.Damage_Head = 1.5f;
        attacker.damageCharater.Damage_Body = 1;
        attacker.damageCharater.Damage_Hand = 0.5f;
        attacker.damageCharater.Damage_Leg = 0.8f;
        // front() needs at least one weapon in the tuning; with an empty list the behaviour is
        // undefined.
        const game::Weapon& blade = Tuning().gameConfig.skinData.weaponDatas.front();
        // These two locals hold the assets while BuildMoveList reads them through the raw pointers
        // in source; both go out of scope with the constructor.
        const auto machine = engine::StateMachineAssetCache::Get(blade.controller);
        const auto skeleton = engine::SkeletonDataCache::Get("Skeletons/player");
        game::MoveListSource source;
        source.table = &table;
        source.machine = machine.get();
        source.skeleton = skeleton.get();
        source.damage = &blade.damageData;
        source.attacker = &attacker;
        list = game::BuildMoveList(source);
    }
};

struct MoveCase {
    const char* name;
    game::Combo combo;
    int startUp;
    // Empty when the window has no fixed length, as with the jump kick, which strikes until it
    // lands.
    std::optional<int> active;
    int recovery;
    float rate;  // the blade's damage rate of the move
};

class MoveFramesTest : public ::testing::TestWithParam<MoveCase> {};

// Frames worked out from the blade's animations (assets/Skeletons/player.json): blade_normal opens its
// window at 0.175 s (frame 11) of 0.46 s (frame 28); blade_forward1 at 0.23 s (frame 14) of 0.552 s
// (frame 34); blade_kick_normal at 0.17 s of 0.50 s (frame 30); the jump kick rises for 0.10 s (6
// frames), strikes until it lands, and lands in 0.40 s (24 frames).
TEST_P(MoveFramesTest, FramesAndDamagePerZoneComeFromTheContent) {
    const MoveCase& c = GetParam();
    BladeMoves moves(game::ComboData{{c.combo}});
    ASSERT_EQ(moves.list.size(), 1u);
    const game::MoveListEntry& entry = moves.list.front();
    ASSERT_TRUE(entry.frames.has_value());
    EXPECT_EQ(entry.frames->startUp, c.startUp);
    EXPECT_EQ(entry.frames->active, c.active);
    EXPECT_EQ(entry.frames->recovery, c.recovery);
    // The zones run head, body, hand, leg. Each is damage 100 times the zone's multiplier times
    // the rate, so the head gives 100 * 1.5 = 150 and the leg 100 * 0.8 = 80 before the rate.
    EXPECT_FLOAT_EQ(entry.damage[0], 150 * c.rate);
    EXPECT_FLOAT_EQ(entry.damage[1], 100 * c.rate);
    EXPECT_FLOAT_EQ(entry.damage[2], 50 * c.rate);
    EXPECT_FLOAT_EQ(entry.damage[3], 80 * c.rate);
}

// Used for the rates in the case list, which is evaluated before any test body runs and so cannot
// take them from a BladeMoves.
const game::DamageData& Blade() {
    return Tuning().gameConfig.skinData.weaponDatas.front().damageData;
}

// Start-up is one less than the frame in which the window opens, and active runs from there to the
// clip's last frame. The strike opens in frame 11 of 28: 10 and 28 - 10 = 18. The lunge opens in
// frame 14 of 34: 13 and 21. The kick opens at 0.17 s, which is frame 11 of 30: 10 and 20. The
// jump kick has a landing, so it alone has recovery.
INSTANTIATE_TEST_SUITE_P(
    Blade, MoveFramesTest,
    ::testing::Values(
        MoveCase{"strike", {{Command::Attack}, "NormalAttack"}, 10, 18, 0, Blade().normalATDamage.damage},
        MoveCase{"lunge",
                 {{Command::Forward, Command::Attack}, "ForwardAttack"},
                 13,
                 21,
                 0,
                 Blade().forwardATDamage.damage},
        MoveCase{"kick", {{Command::Kick}, "Kick_Normal"}, 10, 20, 0, Blade().normalKickDamage.damage},
        MoveCase{"jump kick",
                 {{Command::Up, Command::Kick}, "IsJumpKick"},
                 6,
                 std::nullopt,
                 24,
                 Blade().jumpKickDamage.damage}),
    [](const ::testing::TestParamInfo<MoveCase>& c) { return testnames::Identifier(c.param.name); });

// Every ground strike of every shipped weapon: its window opens after the move starts and stays open
// to the move's end (or its first touch), when the fighter is free again, so start-up and active
// frames fill the clip. A strike without its "attack" event, or with one at the start, fails here.
TEST(MoveListTest, EveryShippedGroundStrikeOpensAfterItStartsAndFillsItsClip) {
    struct Strike {
        game::Combo combo;
        // Joined to the weapon's prefix, this gives the name of the clip in the skeleton.
        std::string_view suffix;
    };
    const Strike strikes[] = {
        {{{Command::Attack}, "NormalAttack"}, game::AnimationNames::ATTACK_NORMAL},
        {{{Command::Up, Command::Attack}, "UpAttack"}, game::AnimationNames::ATTACK_UP},
        {{{Command::BackWard, Command::Attack}, "BackwardAttack"}, game::AnimationNames::ATTACK_BACKWARD},
        {{{Command::Forward, Command::Attack}, "ForwardAttack"}, game::AnimationNames::ATTACK_NEAR_FORWARD},
        {{{Command::Kick}, "Kick_Normal"}, game::AnimationNames::KICK_NORMAL},
        {{{Command::Forward, Command::Kick}, "Kick_Forward"}, game::AnimationNames::KICK_FORWARD},
    };
    const auto skeleton = engine::SkeletonDataCache::Get("Skeletons/player");
    ASSERT_NE(skeleton, nullptr);
    game::Player attacker;
    attacker.damage = 100;
    // The body multiplier is set because damage[1], the body's entry, is the one checked below.
    attacker.damageCharater.Damage_Body = 1;
    for (const game::Weapon& weapon : Tuning().gameConfig.skinData.weaponDatas) {
        const auto machine = engine::StateMachineAssetCache::Get(weapon.controller);
        ASSERT_NE(machine, nullptr) << weapon.name;
        for (const Strike& strike : strikes) {
            const std::string clip = weapon.prefix + std::string(strike.suffix);
            // Adds the weapon and clip to any failure in this pass of the loop, which otherwise
            // would not say which strike broke.
            SCOPED_TRACE(weapon.name + " " + clip);
            const game::ComboData table{{strike.combo}};
            game::MoveListSource source{&table, machine.get(), skeleton.get(), &weapon.damageData, &attacker,
                                        1};
            const std::vector<game::MoveListEntry> list = game::BuildMoveList(source);
            ASSERT_EQ(list.size(), 1u);
            ASSERT_TRUE(list.front().frames.has_value());
            const game::MoveFrames& f = *list.front().frames;
            const engine::Animation* animation = skeleton->FindAnimation(clip);
            ASSERT_NE(animation, nullptr);
            // A state that plays the clip faster shortens it on screen: at speed 2 a clip of 0.5 s
            // is over after 0.25 s, in frame 15. If no state names the clip, speed stays 1.
            float speed = 1;
            for (const engine::StateMachineState& state : machine->states)
                if (state.animation == clip) speed = state.speed;
            EXPECT_GT(f.startUp, 0);
            ASSERT_TRUE(f.active.has_value());
            EXPECT_GT(*f.active, 0);
            EXPECT_EQ(f.recovery, 0);
            // The three parts must add up to the clip's last frame, so a rounding slip in either
            // start-up or active shows here.
            EXPECT_EQ(f.startUp + *f.active + f.recovery, game::FrameOf(animation->duration / speed));
            EXPECT_GT(list.front().damage[1], 0) << "a strike that deals nothing";
        }
    }
}

TEST(MoveListTest, OnlyStrikesAreListedAndAnUnknownTriggerHasNoFrames) {
    BladeMoves moves(game::ComboData{{{{Command::Forward}, "MoveForward"},
                                      {{Command::Down}, "IsBlock"},
                                      {{Command::Attack, Command::Attack}, "NoSuchTrigger"}}});
    // Three combos go in and one entry comes out. Movement and block are left out, while a trigger
    // the machine does not know keeps its row, with empty frames and no damage.
    ASSERT_EQ(moves.list.size(), 1u);
    EXPECT_FALSE(moves.list.front().frames.has_value());
    EXPECT_EQ(moves.list.front().damage[0], 0);
}

// Time is rounded up to a whole frame, with 1 as the least: 0.02 s is 1.2 frames and gives 2.
// Exactly one sixtieth must stay in frame 1 and not spill into the next through float error.
TEST(MoveListTest, FramesCountFromOneAtSixtyASecond) {
    EXPECT_EQ(game::FrameOf(0), 1);
    EXPECT_EQ(game::FrameOf(1.0f / 60), 1);
    EXPECT_EQ(game::FrameOf(0.02f), 2);
    EXPECT_EQ(game::FrameOf(0.5f), 30);
}

}  // namespace
