#include "engine/animation/components/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include "engine/animation/components/FighterFixture.h"

namespace engine {
namespace {

using SkeletonAnimationTest = test::FighterTest;

// Re-initialising makes a new animation state: callbacks attached before never fire again, while
// the animator keeps playing its states on the new state (its exitTime still works).
TEST_F(SkeletonAnimationTest, SetSkeletonDataReplacesTheStateAndItsCallbacks) {
    GameObject& fighter = MakeFighter("enemy");
    SkeletonAnimation& skeleton = SkeletonOf(fighter);
    Animator& animator = AnimatorOf(fighter);
    std::vector<std::string> before, after;
    skeleton.state().AddListener(Recorder(before));
    SkeletonAnimation::ListenerHandle handle = skeleton.AddListener(Recorder(before));
    Frames(1);
    ASSERT_EQ(before, (std::vector<std::string>{"start:blade_idle", "start:blade_idle"}));
    before.clear();

    const AnimationState* oldState = &skeleton.state();
    auto other = SkeletonJson::Load(test::kFighterSkeleton, "enemy3.json");
    skeleton.SetSkeletonData(other);
    EXPECT_EQ(skeleton.skeletonData(), other);
    EXPECT_EQ(&skeleton.skeleton().Data(), other.get());
    EXPECT_NE(&skeleton.state(), oldState);
    EXPECT_FALSE(skeleton.IsAttached(handle));
    skeleton.RemoveListener(handle);  // stale: ignored
    skeleton.AddListener(Recorder(after));

    animator.SetTrigger("NormalAttack");
    Frames(20);  // strike starts, keys "attack", completes after 15 frames, idle follows
    EXPECT_TRUE(before.empty());
    EXPECT_EQ(after, (std::vector<std::string>{"start:blade_normal", "event:attack", "complete:blade_normal",
                                               "start:blade_idle"}));
    EXPECT_EQ(animator.CurrentStateName(), "idle");
}

// ClearState empties the tracks but keeps the animation state and its callbacks.
TEST_F(SkeletonAnimationTest, ClearStateKeepsCallbacks) {
    GameObject& fighter = MakeFighter("player");
    SkeletonAnimation& skeleton = SkeletonOf(fighter);
    std::vector<std::string> log;
    SkeletonAnimation::ListenerHandle handle = skeleton.AddListener(Recorder(log));
    Frames(1);
    skeleton.ClearState();
    EXPECT_EQ(skeleton.state().GetCurrent(0), nullptr);
    EXPECT_TRUE(skeleton.IsAttached(handle));
    AnimatorOf(fighter).SetTrigger("IsIdle");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start:blade_idle", "start:blade_idle"}));
}

// An opponent's set-up may run from inside an animation callback: the old state finishes its update
// safely and the new one plays from the next frame.
TEST_F(SkeletonAnimationTest, ReinitialisingFromACallbackIsSafe) {
    GameObject& fighter = MakeFighter("enemy");
    SkeletonAnimation& skeleton = SkeletonOf(fighter);
    auto other = SkeletonJson::Load(test::kFighterSkeleton, "enemy3.json");
    AnimationStateListener listener;
    listener.onStart = [&](TrackEntry&) { skeleton.SetSkeletonData(other); };
    skeleton.AddListener(std::move(listener));
    std::vector<std::string> log;
    skeleton.AddListener(Recorder(log));  // attached to the old state: told of that start, then gone
    Frames(1);
    EXPECT_EQ(&skeleton.skeleton().Data(), other.get());
    AnimatorOf(fighter).SetTrigger("NormalAttack");
    Frames(2);
    EXPECT_EQ(skeleton.state().GetCurrent(0)->AnimationName(), "blade_normal");
    EXPECT_EQ(log, (std::vector<std::string>{"start:blade_idle"}));
}

TEST_F(SkeletonAnimationTest, RefusesNullDataAndBadTimeScales) {
    GameObject& fighter = MakeFighter("player");
    SkeletonAnimation& skeleton = SkeletonOf(fighter);
    const AnimationState* state = &skeleton.state();
    skeleton.SetSkeletonData(nullptr);
    EXPECT_EQ(skeleton.skeletonData(), data_);
    EXPECT_EQ(&skeleton.state(), state);
    EXPECT_TRUE(Log::Contains("skeleton animation on 'player': refused null skeleton data"));
    for (float bad : {-0.5f, std::numeric_limits<float>::quiet_NaN()}) {
        skeleton.SetTimeScale(bad);
        EXPECT_FLOAT_EQ(skeleton.timeScale(), 1);
    }
}

// The root sits at the object's world position; the horizontal scale's sign faces the skeleton,
// its size sizes it; the drawing shapes come out in world units. The hip's box corner
// (0.25, 0.25) lies at root + scale * (0.25, 1.25).
TEST_F(SkeletonAnimationTest, RootFollowsTheObjectAndItsScale) {
    GameObject& fighter = MakeFighter("enemy");
    SkeletonAnimation& skeleton = SkeletonOf(fighter);
    const struct {
        Vector2 position, scale;
        const char* skin;
        float half;  // half the box size in that skin
    } cases[] = {{{3, 0}, {1, 1}, "default", 0.25f},
                 {{-2, 1}, {-1, 1}, "default", 0.25f},
                 {{4, -1}, {-2, 2}, "red", 0.5f}};
    std::vector<DrawShape> shapes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        fighter.SetLocalPosition(c.position);
        fighter.SetLocalScale(c.scale);
        ASSERT_TRUE(skeleton.SetSkin(c.skin));
        EXPECT_EQ(skeleton.SkinName(), c.skin);
        Frames(1);
        Vector2 hip;
        ASSERT_TRUE(skeleton.skeleton().BoneWorldPosition("hip", hip));
        EXPECT_FLOAT_EQ(hip.x, c.position.x);
        EXPECT_FLOAT_EQ(hip.y, c.position.y + c.scale.y);
        EXPECT_EQ(skeleton.skeleton().FlipX(), c.scale.x < 0);
        skeleton.CollectDrawShapes(shapes);
        ASSERT_EQ(shapes.size(), 1u);
        const Vector2 corner = shapes[0].points[2];
        EXPECT_NEAR(corner.x, c.position.x + c.scale.x * c.half, 1e-5);
        EXPECT_NEAR(corner.y, c.position.y + c.scale.y * (1 + c.half), 1e-5);
    }
}

}  // namespace
}  // namespace engine
