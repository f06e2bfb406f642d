/*
 * Checks the preview fighter: which move a random draw gives, how a move plays on the animator and
 * falls back to idle, and how moves repeat while the fighter stands in the centre. The fixture
 * builds one fighter in a scene of its own and advances it in fixed steps of 1/60 s, so a test can
 * name the state expected at a given time. The last test goes through `GetCurrentItem` and the
 * `PlayerController` instead of calling `GraphicAnimationShow` directly.
 */
#include "game/equipment/GraphicAnimationShow.h"

#include <gtest/gtest.h>

#include "engine/animation/components/Animator.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/scene/Time.h"
#include "game/combat/CombatTestSupport.h"
#include "game/combat/SkillState.h"
#include "game/equipment/GraphicItemShow.h"
#include "game/input/PlayerController.h"

namespace game::test {
namespace {

struct MoveCase {
    float v;
    std::vector<Command> coms;
};

TEST(GraphicAnimationShowRandomMoveTest, DrawsPickTheMovesOfTheTable) {
    // The draws sit at and just below the limits: 0.099 is still a plain attack while 0.1 already
    // steps forward, so a limit belongs to the band above it. 1.0 is included and still gives the
    // kick.
    const MoveCase cases[] = {{0.0f, {Command::Attack}},
                              {0.099f, {Command::Attack}},
                              {0.1f, {Command::Forward, Command::Attack}},
                              {0.299f, {Command::Forward, Command::Attack}},
                              {0.3f, {Command::BackWard, Command::Attack}},
                              {0.45f, {Command::Forward, Command::Attack, Command::Attack}},
                              {0.849f, {Command::Forward, Command::Attack, Command::Attack}},
                              {0.85f, {Command::Kick}},
                              {1.0f, {Command::Kick}}};
    for (const MoveCase& c : cases) EXPECT_EQ(GraphicAnimationShow::RandomMove(c.v), c.coms) << "v = " << c.v;
}

// A preview fighter: the test skeleton and state machine, a skill state and a command executor.
class PreviewFixture : public ::testing::Test {
  public:
    PreviewFixture() {
        // The clock is shared by all scenes, so it is reset here and again in the destructor to
        // keep one test's time out of the next. The order of the table below matters too: the move
        // list test picks entry 2 for the kick and entry 0 for the normal attack.
        engine::Time::Reset();
        combos.comboDatas = {
            {{}, "NormalAttack", false, false, JumpType::None},
            {{Command::Forward, Command::Attack}, "ForwardAttack", true, false, JumpType::None},
            {{Command::Kick}, "Kick_Normal", false, false, JumpType::None}};
        engine::GameObject& o = live.CreateGameObject("Preview");
        skeleton = &o.AddComponent<engine::SkeletonAnimation>(FighterSkeleton());
        animator = &o.AddComponent<engine::Animator>(FighterStateMachine());
        o.AddComponent<SkillState>();
        controller = &o.AddComponent<PlayerController>();
        controller->comboData = &combos;
        show = &o.AddComponent<GraphicAnimationShow>();
        show->comboData = &combos;
        show->prefix = "blade";
        // One frame runs before the test body, so the tests act on a fighter that has already been
        // updated once.
        live.Frame(kFrame);
    }
    ~PreviewFixture() override { engine::Time::Reset(); }

    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.1 s gives 6.5, cut to 6 frames. Without
        // it a product just under a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) live.Frame(kFrame);
    }

    static constexpr float kFrame = 1.0f / 60;
    // Declared before `live` so that it is destroyed after the scene, whose components hold
    // pointers to it.
    ComboData combos;
    engine::Scene live;
    engine::SkeletonAnimation* skeleton = nullptr;
    engine::Animator* animator = nullptr;
    PlayerController* controller = nullptr;
    GraphicAnimationShow* show = nullptr;
};

TEST_F(PreviewFixture, AMoveByTriggerNamePlaysAndReturnsToIdle) {
    EXPECT_TRUE(show->PlayCombo("Kick_Normal"));
    Seconds(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "kick");
    Seconds(0.6f);
    EXPECT_EQ(animator->CurrentStateName(), "idle") << "a finished move returns to idle";
    EXPECT_FALSE(show->PlayCombo("NoSuchMove"));
}

TEST_F(PreviewFixture, AChainingForwardAttackCutsToTheSecondStrikeOnItsCall) {
    show->ShowAnimation({Command::Forward, Command::Attack});
    // Set while a second strike is to follow; the "call" event of the animation uses it up.
    EXPECT_TRUE(show->isNext);
    Seconds(0.2f);
    EXPECT_EQ(animator->CurrentStateName(), "forward");
    Seconds(0.3f);  // past the "call" at 0.4 s
    EXPECT_FALSE(show->isNext);
    EXPECT_TRUE(animator->IsTriggerSet("DoubleForwardAttack")) << "waiting for the state that takes it";
}

TEST_F(PreviewFixture, WithoutCentreMapItNeverMovesByItself) {
    show->isCenterMap = false;
    // Longer than the longest wait of 5 s, so a move that started by itself would have had time to
    // show.
    Seconds(6);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
}

TEST_F(PreviewFixture, InTheCentreItPlaysARandomMoveThenWaitsThreeAndAHalfToFiveSeconds) {
    show->timePlayAnim = 4;
    show->isCenterMap = true;
    // Move and wait are drawn at random, so the range is checked over 20 draws. Setting
    // `timeCount` to 0 makes the next frame draw again without waiting.
    for (int move = 0; move < 20; ++move) {
        show->timeCount = 0;
        live.Frame(kFrame);
        EXPECT_GE(show->timeCount, 3.5f);
        EXPECT_LE(show->timeCount, 5.0f);
    }
}

TEST_F(PreviewFixture, TheMoveListDrivesTheFighterThroughItsCommandExecutor) {
    engine::GameObject& list = live.CreateGameObject("Moves");
    GetCurrentItem& picker = list.AddComponent<GetCurrentItem>();
    picker.controller = controller;
    picker.data = &combos;
    picker.index = 2;
    picker.ShowAnimation();
    Seconds(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "kick");
    Seconds(0.6f);
    picker.index = 7;
    // The refusal is logged on purpose here; with the echo off it stays out of the test output but
    // can still be found by `Contains`.
    engine::Log::SetEcho(false);
    picker.ShowAnimation();
    engine::Log::SetEcho(true);
    EXPECT_TRUE(engine::Log::Contains("entry 7")) << "an entry outside the table is refused";
    // By now 0.7 s have passed since the kick began, so it is over. A skill state still held by it
    // would keep this attack from playing.
    picker.index = 0;
    picker.ShowAnimation();
    Seconds(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "normal") << "the skill state was freed when the kick ended";
}

}  // namespace
}  // namespace game::test
