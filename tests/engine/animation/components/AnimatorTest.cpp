#include "engine/animation/components/Animator.h"

#include <gtest/gtest.h>

#include "engine/animation/components/FighterFixture.h"

namespace engine {
namespace {

using AnimatorTest = test::FighterTest;

// Entering a state clears the tracks and starts its animation on track 0 with its loop flag at
// the state's speed times the animator's multiplier, on a skeleton found on a child object.
TEST_F(AnimatorTest, EnteredStatePlaysItsAnimationOnTrackZero) {
    GameObject& fighter = MakeFighter("player", /*skeletonOnChild=*/true);
    Animator& animator = AnimatorOf(fighter);
    animator.SetSpeedMultiplier(1.5f);
    const struct {
        const char* trigger;  // fired before the frame; null for the first frame
        const char* state;
        const char* animation;
        bool loop;
        float speed;
    } steps[] = {{nullptr, "idle", "blade_idle", true, 1.5f},
                 {"NormalAttack", "attack", "blade_normal", false, 3}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.state);
        if (step.trigger != nullptr) animator.SetTrigger(step.trigger);
        Frames(1);
        EXPECT_EQ(animator.CurrentStateName(), step.state);
        AnimationState& state = SkeletonOf(fighter).state();
        TrackEntryPtr entry = state.GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry, animator.CurrentEntry());
        EXPECT_EQ(entry->AnimationName(), step.animation);
        EXPECT_EQ(entry->Loop(), step.loop);
        EXPECT_FLOAT_EQ(entry->TimeScale(), step.speed);
        EXPECT_EQ(state.GetCurrent(1), nullptr);
    }
}

// The strike completes after 0.5 s / speed 2 = 0.25 s; its exitTime transition then returns to idle.
TEST_F(AnimatorTest, CompletionOfTheStateAnimationEnablesExitTime) {
    GameObject& fighter = MakeFighter("player");
    Animator& animator = AnimatorOf(fighter);
    Frames(1);
    animator.SetTrigger("NormalAttack");
    Frames(15);  // 15 frames of 1/60 s = 0.25 s: the strike completes in the last
    EXPECT_EQ(animator.CurrentStateName(), "attack");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "idle");
    EXPECT_EQ(SkeletonOf(fighter).state().GetCurrent(0)->AnimationName(), "blade_idle");
}

// Swapping the asset at run time enters the new asset's default state at the next frame.
TEST_F(AnimatorTest, AssetSwapReentersTheDefaultState) {
    GameObject& fighter = MakeFighter("enemy");
    Animator& animator = AnimatorOf(fighter);
    std::vector<std::string> entered;
    animator.AddStateEnterObserver([&](const StateMachineState& s) { entered.push_back(s.name); });
    Frames(1);
    animator.SetTrigger("NormalAttack");
    Frames(1);
    animator.SetAsset(stance_);
    EXPECT_EQ(animator.runtimeAnimatorController(), stance_);
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "stance");
    TrackEntryPtr entry = SkeletonOf(fighter).state().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->AnimationName(), "blade_normal");
    EXPECT_TRUE(entry->Loop());
    EXPECT_EQ(entered, (std::vector<std::string>{"idle", "attack", "stance"}));
}

// Behaviours hear of an entry after its animation started, so they may adjust the new entry.
TEST_F(AnimatorTest, ObserversSeeTheStartedEntry) {
    GameObject& fighter = MakeFighter("player");
    Animator& animator = AnimatorOf(fighter);
    std::string seen;
    animator.AddStateEnterObserver([&](const StateMachineState&) {
        seen = animator.CurrentEntry() != nullptr ? animator.CurrentEntry()->AnimationName() : "none";
    });
    Frames(1);
    EXPECT_EQ(seen, "blade_idle");
}

// Destroying the skeleton's object unbinds the animator; it finds a new skeleton at the next entry.
TEST_F(AnimatorTest, SurvivesItsSkeletonBeingDestroyed) {
    GameObject& fighter = MakeFighter("player", /*skeletonOnChild=*/true);
    Animator& animator = AnimatorOf(fighter);
    Frames(1);
    scene_.Destroy(*fighter.FindChild("Skeleton"));
    Frames(1);
    EXPECT_EQ(animator.skeletonAnimation(), nullptr);
    SkeletonAnimation& replacement =
        scene_.CreateGameObject("Skeleton2", &fighter).AddComponent<SkeletonAnimation>(data_);
    animator.SetTrigger("NormalAttack");
    Frames(1);
    EXPECT_EQ(animator.skeletonAnimation(), &replacement);
    EXPECT_EQ(replacement.state().GetCurrent(0)->AnimationName(), "blade_normal");
}

TEST_F(AnimatorTest, RefusesANullAssetAndBadMultipliers) {
    GameObject& fighter = MakeFighter("player");
    Animator& animator = AnimatorOf(fighter);
    animator.SetAsset(nullptr);
    EXPECT_EQ(animator.runtimeAnimatorController(), blade_);
    EXPECT_TRUE(Log::Contains("animator on 'player': refused a null state machine asset"));
    for (float bad :
         {-1.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        animator.SetSpeedMultiplier(bad);
        EXPECT_FLOAT_EQ(animator.speedMultiplier(), 1);
    }
}

// Without an asset or a skeleton nothing plays, with one log line each, however many frames run.
TEST_F(AnimatorTest, MissingAssetOrSkeletonIsLoggedOnce) {
    GameObject& bare = scene_.CreateGameObject("bare");
    bare.AddComponent<Animator>();
    GameObject& noSkeleton = scene_.CreateGameObject("noSkeleton");
    noSkeleton.AddComponent<Animator>(blade_);
    Frames(5);
    EXPECT_EQ(noSkeleton.GetComponent<Animator>()->CurrentStateName(), "idle");
    int lines = 0;
    for (const std::string& line : Log::Lines()) {
        lines += line.find("animator on 'bare': no state machine asset") != std::string::npos;
        lines += line.find("animator on 'noSkeleton': no skeleton animation") != std::string::npos;
    }
    EXPECT_EQ(lines, 2);
}

}  // namespace
}  // namespace engine
