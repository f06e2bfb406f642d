#include "engine/animation/components/AnimationSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/components/FighterFixture.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

using AnimationSystemTest = test::FighterTest;

class AnimationSystemRateTest : public AnimationSystemTest, public ::testing::WithParamInterface<float> {};

// Frame n covers scaled time ((n - 1) / fps, n / fps]; the idle's "move" keyed at 0.31 s of each
// 1 s loop fires once per loop, in the frame whose span holds it.
TEST_P(AnimationSystemRateTest, KeyedEventFiresInTheFrameWhoseSpanHoldsIt) {
    const float fps = GetParam();
    GameObject& fighter = MakeFighter("player");
    std::vector<long> frames;
    AnimationStateListener listener;
    listener.onEvent = [&](TrackEntry&, const EventKey& key) {
        if (key.name == "move") frames.push_back(Time::frameCount());
    };
    SkeletonOf(fighter).AddListener(std::move(listener));
    Frames(static_cast<int>(std::lround(2.2f * fps)), fps);
    const std::vector<long> expected{static_cast<long>(std::ceil(0.31 * fps)),
                                     static_cast<long>(std::ceil(1.31 * fps))};
    EXPECT_EQ(frames, expected);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AnimationSystemRateTest, ::testing::Values(30.f, 60.f, 144.f),
                         testnames::IndexAnd([](float fps) { return testnames::Number(fps) + " fps"; }));

// At time scale 0 nothing advances and no callback runs; triggers wait; the root still follows
// its object. Back at scale 1 the waiting trigger is taken.
TEST_F(AnimationSystemTest, TimeScaleZeroFreezesAnimation) {
    GameObject& fighter = MakeFighter("player");
    SkeletonAnimation& skeleton = SkeletonOf(fighter);
    std::vector<std::string> log;
    skeleton.AddListener(Recorder(log));
    Frames(10);
    const double trackTime = skeleton.state().GetCurrent(0)->TrackTime();
    float arm = 0;
    ASSERT_TRUE(skeleton.skeleton().BoneWorldRotation("arm", arm));
    log.clear();

    Time::SetTimeScale(0);
    AnimatorOf(fighter).SetTrigger("NormalAttack");
    fighter.SetLocalPosition({5, 0});
    Frames(60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(AnimatorOf(fighter).CurrentStateName(), "idle");
    EXPECT_EQ(skeleton.state().GetCurrent(0)->TrackTime(), trackTime);
    float frozen = 0;
    skeleton.skeleton().BoneWorldRotation("arm", frozen);
    EXPECT_EQ(frozen, arm);
    Vector2 hip;
    skeleton.skeleton().BoneWorldPosition("hip", hip);
    EXPECT_FLOAT_EQ(hip.x, 5);

    Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(AnimatorOf(fighter).CurrentStateName(), "attack");
    EXPECT_EQ(log, (std::vector<std::string>{"start:blade_normal"}));
}

// A component's own time scale of 0 freezes only that skeleton.
TEST_F(AnimationSystemTest, SkeletonTimeScaleScalesItsTime) {
    GameObject& slow = MakeFighter("slow");
    GameObject& frozen = MakeFighter("frozen");
    SkeletonOf(slow).SetTimeScale(0.5f);
    SkeletonOf(frozen).SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(SkeletonOf(slow).state().GetCurrent(0)->TrackTime(), 0.25, 1e-5);
    EXPECT_EQ(SkeletonOf(frozen).state().GetCurrent(0)->TrackTime(), 0);
    EXPECT_FALSE(SkeletonOf(frozen).state().GetCurrent(0)->Started());
}

// Skeletons advance in creation order, even when an earlier one woke up later.
TEST_F(AnimationSystemTest, SkeletonsAdvanceInCreationOrder) {
    std::vector<std::string> order;
    GameObject& first = scene_.CreateGameObject("first");
    first.SetActive(false);  // its components wake up after the second fighter's
    first.AddComponent<Animator>(blade_);
    first.AddComponent<SkeletonAnimation>(data_);
    GameObject& second = MakeFighter("second");
    first.SetActive(true);
    for (GameObject* fighter : {&first, &second}) {
        AnimationStateListener listener;
        listener.onStart = [&order, fighter](TrackEntry&) { order.push_back(fighter->name()); };
        SkeletonOf(*fighter).AddListener(std::move(listener));
    }
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace engine
