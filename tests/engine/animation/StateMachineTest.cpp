/*
 * Steps a StateMachine through its updates, first alone and then joined to an AnimationState by a
 * StateMachineClip. Callers set triggers and bools, Update takes a transition that fits, and enter
 * observers hear of the new state. The clip answers an entry by starting that state's animation,
 * and the end of the animation comes back to the machine, where it allows an exit-time transition
 * on a following Update. Many tests compare the whole list of entered states, which also shows a
 * state entered too often or too early.
 */
#include "engine/animation/StateMachine.h"

#include <gtest/gtest.h>

#include "engine/animation/SampleContent.h"
#include "engine/animation/StateMachineClip.h"
#include "engine/core/Log.h"
#include "engine/serialization/JsonSerializer.h"

namespace engine {
namespace {

class StateMachineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // Added before the first Update so that the default state's entry is recorded as well.
        machine_.AddStateEnterObserver([this](const StateMachineState& s) { entered_.push_back(s.name); });
    }

    StateMachine machine_{test::SampleStateMachine()};
    std::vector<std::string> entered_;
};

TEST_F(StateMachineTest, EntersTheDefaultStateOnTheFirstUpdate) {
    // Building the machine enters nothing; entry waits for Update, which leaves time to add
    // observers. The second Update below must not enter "idle" again.
    EXPECT_TRUE(entered_.empty());
    machine_.Update();
    machine_.Update();
    EXPECT_EQ(entered_, std::vector<std::string>{"idle"});
    EXPECT_EQ(machine_.CurrentStateName(), "idle");
}

TEST_F(StateMachineTest, TriggerIsConsumedByTheTransitionItFiresAndOthersWait) {
    machine_.Update();
    machine_.SetTrigger("NormalAttack");
    machine_.SetTrigger("Jump");  // only leaves idle; waits while attacking
    machine_.Update();
    EXPECT_EQ(machine_.CurrentStateName(), "attack");
    EXPECT_FALSE(machine_.IsTriggerSet("NormalAttack"));
    EXPECT_TRUE(machine_.IsTriggerSet("Jump"));
    // No completion has been reported yet, so "attack" stays, and the waiting Jump has no
    // transition out of this state.
    machine_.Update();
    EXPECT_EQ(machine_.CurrentStateName(), "attack");
    machine_.NotifyAnimationComplete();
    machine_.Update();  // exit time: back to idle
    machine_.Update();  // the waiting trigger now fires
    EXPECT_EQ(entered_, (std::vector<std::string>{"idle", "attack", "idle", "jump"}));
    EXPECT_FALSE(machine_.IsTriggerSet("Jump"));
}

TEST_F(StateMachineTest, ResetTriggerDropsAWaitingTrigger) {
    machine_.Update();
    machine_.SetTrigger("NormalAttack");
    machine_.ResetTrigger("NormalAttack");
    machine_.Update();
    EXPECT_EQ(machine_.CurrentStateName(), "idle");
}

// The machine keeps count of the triggers set, and tries no triggered transition while none is.
TEST_F(StateMachineTest, TriggersResetWhileUnsetOrSetTwiceFireOnceSet) {
    machine_.Update();
    // Resetting a trigger that is not set must leave the count alone, or it would no longer match
    // the one trigger set next.
    machine_.ResetTrigger("NormalAttack");
    machine_.ResetTrigger("Jump");
    machine_.SetTrigger("NormalAttack");
    machine_.Update();
    EXPECT_EQ(machine_.CurrentStateName(), "attack");
    machine_.NotifyAnimationComplete();
    machine_.Update();
    machine_.SetTrigger("Jump");
    // The second set must not count again: one firing clears the trigger, and a count of two would
    // then claim that one is still set.
    machine_.SetTrigger("Jump");
    machine_.Update();
    EXPECT_EQ(machine_.CurrentStateName(), "jump");
    machine_.SetTrigger("IsGetHit");
    machine_.Update();
    EXPECT_EQ(entered_, (std::vector<std::string>{"idle", "attack", "idle", "jump", "hit"}));
}

TEST_F(StateMachineTest, AnyStateTransitionsFireFromEveryStateAndReenterByTrigger) {
    machine_.Update();
    machine_.SetTrigger("Jump");
    machine_.Update();
    machine_.SetTrigger("IsGetHit");
    machine_.Update();
    EXPECT_EQ(machine_.CurrentStateName(), "hit");
    machine_.SetTrigger("IsGetHit");
    machine_.Update();
    // The trigger was used up by the update before, so this one must not enter "hit" a third time.
    machine_.Update();
    EXPECT_EQ(entered_, (std::vector<std::string>{"idle", "jump", "hit", "hit"}));
}

// Both transitions can leave "idle" here. The one to "hit" is first in the sample's list and wins,
// and the loser's trigger stays set.
TEST_F(StateMachineTest, ListOrderGivesPriority) {
    machine_.Update();
    machine_.SetTrigger("NormalAttack");
    machine_.SetTrigger("IsGetHit");  // listed first
    machine_.Update();
    EXPECT_EQ(machine_.CurrentStateName(), "hit");
    EXPECT_TRUE(machine_.IsTriggerSet("NormalAttack"));
}

// Entering a state forgets completions reported earlier. Otherwise the end of idle's loop would
// send the machine out of "attack" on its second update.
TEST_F(StateMachineTest, ExitTimeNeedsACompletionSinceEntry) {
    machine_.Update();
    machine_.NotifyAnimationComplete();  // idle's loop, not the attack's
    machine_.SetTrigger("NormalAttack");
    machine_.Update();
    machine_.Update();
    EXPECT_EQ(machine_.CurrentStateName(), "attack");
}

TEST_F(StateMachineTest, BoolConditionsHoldWithoutBeingConsumed) {
    machine_.Update();
    machine_.SetTrigger("Jump");
    machine_.Update();
    // IsFall starts out false, so "jump" holds.
    machine_.Update();
    EXPECT_EQ(machine_.CurrentStateName(), "jump");
    machine_.SetBool("IsFall", true);
    machine_.Update();
    // IsFall is still true and the way out of "fall" needs false, so a second update changes
    // nothing.
    machine_.Update();
    EXPECT_EQ(machine_.CurrentStateName(), "fall");
    EXPECT_TRUE(machine_.GetBool("IsFall"));
    machine_.SetBool("IsFall", false);
    machine_.Update();
    EXPECT_EQ(entered_, (std::vector<std::string>{"idle", "jump", "fall", "idle"}));
}

TEST_F(StateMachineTest, UnknownNamesAreLoggedOnceAndIgnored) {
    machine_.Update();
    machine_.SetTrigger("Uppercut");
    machine_.SetTrigger("Uppercut");
    // The name exists with another type, which counts as unknown to SetBool. If it set the trigger
    // instead, the transition from any state would enter "idle" again.
    machine_.SetBool("IsIdle", true);  // a trigger, not a bool
    machine_.Update();
    EXPECT_EQ(machine_.CurrentStateName(), "idle");
    size_t lines = 0;
    // The comparison adds 1 for a line that contains the name and 0 otherwise.
    for (const std::string& line : Log::Lines()) lines += line.find("'Uppercut'") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(Log::Contains("no bool named 'IsIdle'"));
}

TEST_F(StateMachineTest, SwappingTheAssetResetsParametersAndReentersItsDefaultState) {
    machine_.Update();
    machine_.SetBool("IsFall", true);
    machine_.SetTrigger("NormalAttack");
    json::Json other = json::Json::parse(test::kSampleStateMachine);
    other["defaultState"] = "fall";
    machine_.SetAsset(StateMachineAsset::Load(other.dump(), "other.json"));
    // The new default state is reported right after the swap, before any Update; observers hear of
    // it with the next one.
    EXPECT_EQ(machine_.CurrentStateName(), "fall");
    EXPECT_FALSE(machine_.GetBool("IsFall"));
    EXPECT_FALSE(machine_.IsTriggerSet("NormalAttack"));
    // Observers stay registered through the swap, and a single Update can both enter the default
    // state and leave it again.
    machine_.Update();  // enters "fall", then IsFall false leads to idle
    EXPECT_EQ(entered_, (std::vector<std::string>{"idle", "fall", "idle"}));
    // A null asset is refused and "other.json" stays in use.
    machine_.SetAsset(nullptr);
    EXPECT_EQ(machine_.Asset().file, "other.json");
}

class StateMachineClipTest : public StateMachineTest {
  protected:
    // The order of these members matters: each is built from those above it, and clip_ also uses
    // machine_ from the base class. Destruction runs in reverse, so the clip goes first, while the
    // machine and the animation state still exist.
    std::shared_ptr<const SkeletonData> data_ = test::SampleSkeleton();
    Skeleton skeleton_{data_};
    AnimationState animation_{skeleton_};
    StateMachineClip clip_{machine_, animation_};

    // One frame: the machine takes its triggers, then the skeleton advances.
    void Frame(float dt) {
        machine_.Update();
        animation_.Update(dt);
    }
};

TEST_F(StateMachineClipTest, StateEntryStartsItsAnimationWithLoopAndScaledSpeed) {
    // Set before the first frame, so the default state's animation starts with it: speed 1 x 1.5.
    clip_.SetSpeedMultiplier(1.5f);
    Frame(0.1f);
    TrackEntryPtr idle = animation_.GetCurrent(0);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->AnimationName(), "loop");
    EXPECT_TRUE(idle->Loop());
    EXPECT_FLOAT_EQ(idle->TimeScale(), 1.5f);

    machine_.SetTrigger("NormalAttack");
    Frame(0.1f);
    TrackEntryPtr attack = animation_.GetCurrent(0);
    EXPECT_EQ(attack->AnimationName(), "swing");
    EXPECT_FALSE(attack->Loop());
    EXPECT_FLOAT_EQ(attack->TimeScale(), 3.f);  // state speed 2 x 1.5
    EXPECT_EQ(clip_.CurrentEntry(), attack);
}

TEST_F(StateMachineClipTest, AnimationCompletionTakesTheExitTimeTransition) {
    Frame(0.1f);
    machine_.SetTrigger("NormalAttack");
    int frames = 0;
    // The machine is still in "idle" when the loop begins, so the frame count lets the first pass
    // in.
    while (machine_.CurrentStateName() == "attack" || frames == 0) {
        Frame(1.f / 60);
        // Stops the test after 60 frames if the completion never reaches the machine, instead of
        // looping for ever.
        ASSERT_LT(++frames, 60);
    }
    // "swing" lasts 1 s at speed 2: complete after 30 frames, idle entered on the next.
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(machine_.CurrentStateName(), "idle");
    EXPECT_EQ(animation_.GetCurrent(0)->AnimationName(), "loop");
}

TEST_F(StateMachineClipTest, MissingAnimationLeavesNoTrackAndLogs) {
    json::Json broken = json::Json::parse(test::kSampleStateMachine);
    // State 0 is "idle", the default, so the first frame already asks for the missing animation.
    // The asset itself loads, as animation names are not checked without a skeleton.
    broken["states"][0]["animation"] = "nap";
    machine_.SetAsset(StateMachineAsset::Load(broken.dump(), "broken.json"));
    Frame(0.1f);
    EXPECT_EQ(animation_.GetCurrent(0), nullptr);
    EXPECT_EQ(clip_.CurrentEntry(), nullptr);
    EXPECT_TRUE(Log::Contains("no animation named 'nap'"));
}

}  // namespace
}  // namespace engine
