#include "engine/animation/components/SkeletonLink.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/components/BoneColliders.h"
#include "engine/animation/components/FighterFixture.h"

namespace engine {
namespace {

// Each case runs in a live scene (destruction tells OnDestroy first) and in a template scene (its
// objects are freed without it). A link or skeleton freed while the other still reaches it is a
// use-after-free that the sanitizer build reports.
class SkeletonLinkTest : public test::FighterTest, public ::testing::WithParamInterface<Scene::Kind> {
  protected:
    struct Heard {
        int replaced = 0;
        int destroyed = 0;
    };

    SkeletonAnimation& MakeSkeleton(const char* name) {
        SkeletonAnimation& skeleton = scene_.CreateGameObject(name).AddComponent<SkeletonAnimation>(data_);
        skeleton.Initialize(false);  // a template scene does not awake it
        return skeleton;
    }
    void DestroyOwnerOf(SkeletonAnimation& skeleton) {
        scene_.Destroy(skeleton.gameObject());
        scene_.FlushDestroyed();
    }
    static SkeletonLink::ChangeHandler Counting(Heard& heard) {
        return [&heard](SkeletonAnimation::Change change) {
            ++(change == SkeletonAnimation::Change::Destroyed ? heard.destroyed : heard.replaced);
        };
    }

    Scene scene_{GetParam()};
};

TEST_P(SkeletonLinkTest, EmptiesWhenTheSkeletonGoesFirst) {
    SkeletonAnimation& skeleton = MakeSkeleton("fighter");
    Heard heard;
    SkeletonLink link;
    link.Link(&skeleton, Counting(heard));
    EXPECT_EQ(link.get(), &skeleton);
    skeleton.SetSkeletonData(data_);
    EXPECT_EQ(heard.replaced, 1);
    EXPECT_EQ(link.get(), &skeleton) << "a new state keeps the link";

    DestroyOwnerOf(skeleton);
    EXPECT_EQ(link.get(), nullptr);
    EXPECT_EQ(heard.destroyed, 1);
    link.Unlink();  // and the link's own end: neither may reach the freed skeleton
}

TEST_P(SkeletonLinkTest, ASkeletonOutlivingItsLinkNoLongerCallsIt) {
    SkeletonAnimation& skeleton = MakeSkeleton("fighter");
    Heard heard;
    auto link = std::make_unique<SkeletonLink>();
    link->Link(&skeleton, Counting(heard));
    link.reset();

    skeleton.SetSkeletonData(data_);
    DestroyOwnerOf(skeleton);
    EXPECT_EQ(heard.replaced, 0);
    EXPECT_EQ(heard.destroyed, 0);
}

TEST_P(SkeletonLinkTest, RelinkingLetsGoOfTheFirstSkeleton) {
    SkeletonAnimation& first = MakeSkeleton("first");
    SkeletonAnimation& second = MakeSkeleton("second");
    Heard fromFirst;
    Heard fromSecond;
    SkeletonLink link;
    link.Link(&first, Counting(fromFirst));
    link.Link(&second, Counting(fromSecond));
    EXPECT_EQ(link.get(), &second);

    first.SetSkeletonData(data_);
    DestroyOwnerOf(first);
    EXPECT_EQ(link.get(), &second) << "the first skeleton's end leaves the second linked";
    EXPECT_EQ(fromFirst.replaced + fromFirst.destroyed, 0);

    link.Link(nullptr);
    EXPECT_EQ(link.get(), nullptr);
    DestroyOwnerOf(second);
    EXPECT_EQ(fromSecond.replaced + fromSecond.destroyed, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SkeletonLinkTest,
                         ::testing::Values(Scene::Kind::Live, Scene::Kind::Templates),
                         [](const ::testing::TestParamInfo<Scene::Kind>& kind) {
                             return kind.param == Scene::Kind::Live ? "SceneRuns" : "SceneNeverRuns";
                         });

using SkeletonOwnersTest = test::FighterTest;

// A fighter's zone pass, zone followers and animator let go of its skeleton whichever goes first:
// the pass before or after the skeleton on the fighter, a zone before the fighter.
TEST_F(SkeletonOwnersTest, LetGoOfTheSkeletonWhicheverGoesFirst) {
    for (const bool passFirst : {true, false}) {
        GameObject& fighter = scene_.CreateGameObject("player");
        if (passFirst) fighter.AddComponent<BoneColliders>();
        fighter.AddComponent<Animator>(blade_);
        SkeletonAnimation& skeleton = fighter.AddComponent<SkeletonAnimation>(data_);
        if (!passFirst) fighter.AddComponent<BoneColliders>();
        GameObject& hand = scene_.CreateGameObject("HandZone", &fighter);
        hand.AddComponent<BoneFollower>("hand");
        scene_.CreateGameObject("HipZone", &fighter).AddComponent<BoneFollower>("hip");
        Frames(2);
        const BoneColliders& pass = *fighter.GetComponent<BoneColliders>();
        EXPECT_EQ(pass.placedCount(), 2u) << "pass first " << passFirst;

        scene_.Destroy(hand);
        Frames(1);
        EXPECT_EQ(pass.placedCount(), 1u) << "pass first " << passFirst;
        skeleton.SetSkeletonData(data_);  // tells every observer left: the freed zone must not be one
        Frames(1);
        EXPECT_EQ(AnimatorOf(fighter).skeletonAnimation(), &skeleton) << "pass first " << passFirst;

        scene_.Destroy(fighter);
        Frames(1);
    }
}

}  // namespace
}  // namespace engine
