/*
 * Checks how AnimationDelegate turns animation callbacks into combat state: open strike colliders,
 * damage rates, chained moves, velocities and sounds. Some tests step the live scene so that the
 * animation itself raises the events. Others call OnStart, OnEvent and OnComplete by hand with a
 * made-up track entry, in the order a real move would. What these calls change is read back from
 * the delegate's fields, the fighter's SkillState and the rigid body.
 */
#include "game/combat/AnimationDelegate.h"

#include <gtest/gtest.h>

#include "engine/physics/components/Rigidbody2D.h"
#include "game/combat/CombatTestSupport.h"
#include "game/combat/Enemy.h"
#include "game/combat/Player.h"
#include "game/core/NameTables.h"

namespace game::test {
namespace {

using Names = AnimationDelegate::StrikeColliderNames;

class AnimationDelegateTest : public FightFixture {
  protected:
    // The base fixture is built first, so the template is ready when the player is spawned. One
    // frame then runs so that the components have started before a test uses them.
    AnimationDelegateTest() : player(Spawn<Player>(*playerTemplate, -3, true)) { Frames(1); }

    AnimationDelegate& driver() { return *player.anim; }
    SkillState& state() { return *player.skillState(); }
    engine::Vector2 velocity() { return driver().rb->velocity(); }
    int Layer(std::string_view name) { return physics.NameToLayer(name); }
    // The result of Find is dereferenced at once, so the name must belong to an existing child.
    const engine::GameObject& Child(std::string_view name) { return *player.gameObject().Find(name); }

    Player& player;
};

TEST_F(AnimationDelegateTest, StrikeWindowsFollowAnimationTimeAtAnyFrameRate) {
    // The window is defined in animation time, so the check uses TrackTime and not a frame count:
    // 0.3 s is about 9 frames at 30 fps but about 43 at 144.
    for (const float fps : {30.f, 60.f, 144.f}) {
        SCOPED_TRACE(fps);
        driver().SetTrigger(Parameters::NORMAL_ATTACK);
        bool opened = false;
        bool closed = false;
        // Runs for at most one second, so a window that never closes ends the loop and fails the
        // checks after it.
        for (int frame = 0; frame < static_cast<int>(fps) && !closed; ++frame) {
            live.Frame(1 / fps);
            const engine::TrackEntryPtr& entry = driver().animator->CurrentEntry();
            // Until the trigger has taken effect the current entry may be missing or belong to
            // another animation, and its time would mean nothing here.
            if (entry == nullptr || entry->AnimationName() != "blade_normal") continue;
            const double t = entry->TrackTime();
            const bool open = driver().rightWP->isCanAttack;
            // The window includes its start at 0.3 and excludes its end at 0.6.
            EXPECT_EQ(open, t >= 0.3 && t < 0.6) << "animation time " << t;
            EXPECT_EQ(driver().leftWP->isCanAttack, open);
            // The layer must change together with the flag, since layers decide which colliders
            // can meet.
            EXPECT_EQ(Child(Names::RIGHT_WEAPON).layer(),
                      Layer(open ? LayerNames::ATTACKER : LayerNames::DEFAULTS));
            opened = opened || open;
            closed = opened && t >= 0.6;
        }
        // These two make sure the window was really seen opening and closing; the checks in the
        // loop alone would also pass if the move never played.
        EXPECT_TRUE(opened);
        EXPECT_TRUE(closed);
        // The fighter has to be back in idle, which also gives the next frame rate the same
        // starting state.
        Frames(2);
        EXPECT_EQ(driver().animator->CurrentStateName(), "idle");
    }
}

// With the "punch" prefix the same attack event opens both hands and leaves the weapon shut. On
// completion the hands go to the VICTIM layer, unlike weapons, which go to DEFAULTS: a hand is
// part of the body and can be struck again.
TEST_F(AnimationDelegateTest, BareHandsStrikeWithTheHandsAndCloseOnVictim) {
    driver().prefix = "punch";
    engine::TrackEntry normal = Entry("punch_normal");
    driver().OnStart(normal);
    driver().OnEvent(normal, {"attack", 0.3f});
    EXPECT_TRUE(driver().rightHand->isCanAttack);
    EXPECT_TRUE(driver().leftHand->isCanAttack);
    EXPECT_FALSE(driver().rightWP->isCanAttack);
    EXPECT_EQ(Child(Names::LEFT_HAND).layer(), Layer(LayerNames::ATTACKER));
    EXPECT_EQ(driver().atType, AttackType::HandAttack);
    driver().OnComplete(normal);
    EXPECT_FALSE(driver().rightHand->isCanAttack);
    EXPECT_EQ(Child(Names::LEFT_HAND).layer(), Layer(LayerNames::VICTIM));
    EXPECT_EQ(Child(Names::RIGHT_HAND).layer(), Layer(LayerNames::VICTIM));
    EXPECT_EQ(driver().atType, AttackType::None);
}

TEST_F(AnimationDelegateTest, AttackEventOpensTheMoveWindowAndTakesItsRecord) {
    driver().damageData.forwardATDamage = {1.7f, 30, true, -1};
    driver().damageData.normalKickDamage = {0.9f, 10, false, 1};
    engine::TrackEntry forward = Entry("blade_forward1");
    driver().OnEvent(forward, {"attack", 0.25f});
    EXPECT_EQ(driver().atType, AttackType::HandAttack);
    EXPECT_FLOAT_EQ(driver().rateDamage, 1.7f);
    EXPECT_TRUE(driver().isSlash1);
    EXPECT_FLOAT_EQ(driver().rotate, 30);
    // The strike counts as a miss from the moment the window opens.
    EXPECT_TRUE(state().isLastATMiss);
    engine::TrackEntry kick = Entry("blade_kick_normal");
    driver().OnStart(kick);
    driver().OnEvent(kick, {"attack", 0.2f});
    EXPECT_EQ(driver().atType, AttackType::Kick);
    EXPECT_TRUE(driver().rightLeg->isCanAttack);
    EXPECT_FLOAT_EQ(driver().rateDamage, 0.9f);

    engine::TrackEntry hit = Entry("blade_hit");  // not a damaging move: only marks a miss
    driver().OnStart(hit);
    // Cleared by hand because the events above already set it; otherwise the check would pass even
    // if this event did nothing.
    state().isLastATMiss = false;
    driver().OnEvent(hit, {"attack", 0.1f});
    EXPECT_TRUE(state().isLastATMiss);
    EXPECT_EQ(driver().atType, AttackType::None);
}

// isNext is the permission to chain. Without it the "call" event changes neither the trigger nor
// isUsingSkill; with it the follow-up is triggered, the fighter is marked busy and track 0 is left
// empty.
TEST_F(AnimationDelegateTest, CallEventChainsOnlyWhenTheComboAllowsIt) {
    engine::TrackEntry forward = Entry("blade_forward1");
    state().isNext = false;
    state().isUsingSkill = false;
    driver().OnEvent(forward, {"call", 0.4f});
    EXPECT_FALSE(driver().animator->IsTriggerSet(Parameters::DOUBLE_FORWARD_ATTACK));
    EXPECT_FALSE(state().isUsingSkill);
    state().isNext = true;
    driver().OnEvent(forward, {"call", 0.4f});
    EXPECT_TRUE(driver().animator->IsTriggerSet(Parameters::DOUBLE_FORWARD_ATTACK));
    EXPECT_TRUE(state().isUsingSkill);
    EXPECT_EQ(driver().skeleAnim->state().GetCurrent(0), nullptr);
}

struct VelocityCase {
    const char* name;
    bool faceRight;
    JumpType jump;
    engine::Vector2 expected;
};

// The horizontal speed is 4 times the facing times the jump direction, and the rise is 7. Jumping
// backward while facing left gives -1 * -1 * 4 = 4, and forward while facing left gives -4.
TEST_F(AnimationDelegateTest, JumpsAndKnockBackMoveByFacing) {
    const VelocityCase cases[] = {
        {"straight up", true, JumpType::None, {0, 7}},
        {"backward facing right", true, JumpType::Backward, {-4, 7}},
        {"backward facing left", false, JumpType::Backward, {4, 7}},
        {"forward facing left", false, JumpType::Forward, {-4, 7}},
    };
    for (const VelocityCase& c : cases) {
        SCOPED_TRACE(c.name);
        player.gameObject().SetLocalScale({c.faceRight ? 1.f : -1.f, 1});
        state().jumpType = c.jump;
        engine::TrackEntry jump = Entry("blade_jump1");
        driver().OnStart(jump);
        EXPECT_FLOAT_EQ(velocity().x, c.expected.x);
        EXPECT_FLOAT_EQ(velocity().y, c.expected.y);
        EXPECT_TRUE(state().isJump);
    }
    // The last case left the fighter facing left, so the facing is restored before the knock back
    // is checked.
    player.gameObject().SetLocalScale({1, 1});
    engine::TrackEntry jumpHit = Entry("blade_jump_hit");
    driver().OnEvent(jumpHit, {"move", 0.1f});
    // The push goes against the facing, at 1.1 * 4 = 4.4 to the left, and comes with the "move"
    // event.
    EXPECT_FLOAT_EQ(velocity().x, -1.1f * 4);
}

TEST_F(AnimationDelegateTest, AMoveThatEndsWhileFallenLeavesVelocityAndTriggers) {
    engine::TrackEntry normal = Entry("blade_normal");
    driver().OnStart(normal);
    // The fall comes between the start and the end of the move. OnComplete must then leave the
    // knock-back velocity alone and not ask for idle, or the old move would cut the fall short.
    state().KnockDown();
    driver().rb->SetVelocity({-2.5f, 0});
    driver().OnComplete(normal);
    EXPECT_FLOAT_EQ(velocity().x, -2.5f);
    EXPECT_FALSE(driver().animator->IsTriggerSet(Parameters::IS_IDLE));
}

TEST_F(AnimationDelegateTest, KnockedDownFighterIsDamageableExactlyOneSecondAfterGettingUp) {
    Enemy& enemy = Spawn<Enemy>(*enemyTemplate, 2, false);
    Frames(2);
    enemy.skillState()->KnockDown();
    enemy.anim->SetTrigger(Parameters::IS_JUMP_HIT);
    int upFrame = -1;
    float xBefore = 0;
    // 200 frames is a little over three seconds, enough for the fall, getting up and the 60 frames
    // after it.
    for (int frame = 0; frame < 200; ++frame) {
        const float x = enemy.gameObject().position().x;
        Frames(1);
        const SkillState& s = *enemy.skillState();
        // The first frame on which isFallOver is clear marks getting up. The position was read
        // just before that frame, so the difference is the shift made within it alone; the enemy
        // faces left, so away from its facing is +1.
        if (upFrame < 0 && !s.isFallOver) {
            upFrame = frame;
            xBefore = x;
            EXPECT_EQ(enemy.anim->animator->CurrentStateName(), "get_up");
            EXPECT_NEAR(enemy.gameObject().position().x - xBefore, 1, 0.05) << "away from its facing";
        }
        if (upFrame >= 0) {
            // isFreeDamage means the fighter cannot be damaged. It must hold from upFrame through
            // upFrame + 59 and be gone at upFrame + 60, one second at 60 frames a second.
            EXPECT_EQ(s.isFreeDamage, frame < upFrame + 60) << "frame " << frame - upFrame;
        }
    }
    // If the fighter never got up, none of the checks in the loop would have run.
    ASSERT_GE(upFrame, 0);
}

TEST_F(AnimationDelegateTest, StrikeSoundByWeaponFamily) {
    const std::pair<const char*, AudioType> table[] = {
        {"axe", AudioType::HammerAtk},  {"blade", AudioType::BladeAtk},   {"spear", AudioType::SpearAtk},
        {"sword", AudioType::SwordAtk}, {"dagger", AudioType::DaggerAtk}, {"fist", AudioType::DaggerAtk},
        {"mace", AudioType::DaggerAtk}, {"punch", AudioType::DaggerAtk},
    };
    for (const auto& [prefix, sound] : table) {
        // Set to a sound that no weapon family uses, so a call that changes nothing is noticed.
        driver().audioType = AudioType::BtnClick;
        driver().ChangeAudioType(prefix);
        EXPECT_EQ(driver().audioType, sound) << prefix;
    }
    driver().ChangeAudioType("bow");
    EXPECT_EQ(driver().audioType, AudioType::DaggerAtk);
}

}  // namespace
}  // namespace game::test
