/*
 * Checks how a Skeleton goes from set-up data to local poses, world transforms and draw shapes, on
 * a sample small enough to work out by hand. ApplyAnimation writes the bones' local values,
 * UpdateWorldTransform carries them down the parent chain with the root placement, and the
 * position, rotation and shape queries read that result. Tests that move or animate the skeleton
 * therefore update the world transforms before they ask for positions. Where one skeleton is posed
 * again and again, it goes back to the set-up pose first.
 */
#include "engine/animation/Skeleton.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/animation/SampleContent.h"
#include "engine/core/Log.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

class SkeletonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        ASSERT_NE(data_, nullptr);
    }
    // The odd start value makes a failed lookup show up in the caller's comparison too, since an
    // unknown bone leaves the output as it was.
    Vector2 Position(const char* bone) const {
        Vector2 p{-99, -99};
        EXPECT_TRUE(skeleton_.BoneWorldPosition(bone, p));
        return p;
    }
    // Collects the shapes afresh on each call and returns a pointer into shapes_, so use the
    // result before the next call. Null means that the slot draws nothing.
    const DrawShape* Shape(const char* slot) {
        skeleton_.CollectDrawShapes(shapes_);
        for (const DrawShape& shape : shapes_) {
            if (shape.slot->name == slot) return &shape;
        }
        return nullptr;
    }

    // Must stay above skeleton_: members are initialised in declaration order, and skeleton_ is
    // built from data_.
    std::shared_ptr<const SkeletonData> data_ = test::SampleSkeleton();
    Skeleton skeleton_{data_};
    std::vector<DrawShape> shapes_;
};

struct SampleCase {
    const char* animation;
    float time;
    float armRotation;  // degrees, local
    float armScaleX;
    float hipX;
};

class SkeletonSampleTest : public SkeletonTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SkeletonSampleTest, SamplesKeysAndBetweenThem) {
    // Expected values come from the sample's keys. At 0.25 s "swing" is halfway from 0 to 90
    // degrees, giving 45, and the hip has slid 0.25 * 2 = 0.5. At 0.9 s "curves" still holds its
    // stepped rotation of 0, while the linear scale on the same bone has reached 1 + 2 * 0.45 =
    // 1.9.
    const SampleCase& c = GetParam();
    skeleton_.ApplyAnimation(*data_->FindAnimation(c.animation), c.time);
    const BoneLocal& arm = skeleton_.Locals()[static_cast<size_t>(data_->FindBone("arm"))];
    const BoneLocal& hip = skeleton_.Locals()[static_cast<size_t>(data_->FindBone("hip"))];
    EXPECT_NEAR(arm.rotation, c.armRotation, 1e-4f);
    EXPECT_NEAR(arm.scaleX, c.armScaleX, 1e-5f);
    EXPECT_NEAR(hip.x, c.hipX, 1e-5f);
    EXPECT_NEAR(hip.y, 1.f, 1e-6f);  // translation adds to the set-up position
}

INSTANTIATE_TEST_SUITE_P(
    Times, SkeletonSampleTest,
    ::testing::Values(SampleCase{"swing", 0, 0, 1, 0}, SampleCase{"swing", 0.25f, 45, 1, 0.5f},
                      SampleCase{"swing", 0.5f, 90, 1, 1}, SampleCase{"swing", 0.75f, 45, 1, 1.5f},
                      SampleCase{"swing", 1, 0, 1, 2}, SampleCase{"swing", 7, 0, 1, 2},  // clamped to the end
                      SampleCase{"curves", 0.9f, 0, 1.9f, 0},                            // stepped holds
                      SampleCase{"curves", 1, 40, 2, 0},                                 // next key reached
                      SampleCase{"curves", 1.25f, 46.25f, 2.25f, 0},  // eased: 40 + 40 * 0.15625
                      SampleCase{"curves", 1.5f, 60, 2.5f, 0}),
    testnames::IndexAnd([](const SampleCase& c) {
        return std::string(c.animation) + " at " + testnames::Number(c.time);
    }));

TEST_F(SkeletonTest, SamplingInAnyOrderPosesAsAFreshSkeletonDoes) {
    // One skeleton samples forward frame by frame, jumps back, past the end, onto keys and between
    // animations; each pose must equal, bit for bit, that of a skeleton sampling only that time.
    const struct {
        // The list covers going forward, jumping back, a time before the first key (-1), one past
        // the end (9) and changes of animation, so a key position remembered from the previous
        // sample cannot go unnoticed if it is wrong for the next.
        const char* animation;
        float time;
    } steps[] = {{"curves", 0},    {"curves", 0.4f}, {"curves", 0.95f}, {"curves", 1},     {"curves", 1.01f},
                 {"curves", 1.5f}, {"curves", 2},    {"curves", 9},     {"curves", 0.2f},  {"curves", 1.99f},
                 {"curves", -1},   {"swing", 0.75f}, {"swing", 0.5f},   {"curves", 1.25f}, {"swing", 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.animation) + " at " + testnames::Number(step.time));
        const Animation& animation = *data_->FindAnimation(step.animation);
        // "curves" has no keys for the hip, so without this reset the slide left by "swing" (1
        // unit at 0.5 s) could stay in the next pose and differ from the fresh skeleton's.
        skeleton_.SetBonesToSetupPose();
        skeleton_.ApplyAnimation(animation, step.time);
        Skeleton fresh{data_};
        fresh.ApplyAnimation(animation, step.time);
        ASSERT_EQ(skeleton_.Locals().size(), fresh.Locals().size());
        for (size_t i = 0; i < fresh.Locals().size(); ++i) {
            const BoneLocal& a = skeleton_.Locals()[i];
            const BoneLocal& b = fresh.Locals()[i];
            // Comparing bytes is stricter than comparing floats: 0 and -0 would count as
            // different.
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "bone " << data_->bones[i].name;
        }
    }
}

TEST_F(SkeletonTest, WorldTransformsFollowTheChainRootPlacementAndFacing) {
    skeleton_.ApplyAnimation(*data_->FindAnimation("swing"), 0.5f);  // arm up at 90 degrees, hip 1 right
    skeleton_.SetPosition(10, 0);
    skeleton_.UpdateWorldTransform();
    // Root at 10, hip slid 1, arm 1 further right: x = 12. The arm points up, so the hand is 1
    // above the hip's height of 1: y = 2.
    EXPECT_NEAR(Position("hand").x, 12, 1e-5f);
    EXPECT_NEAR(Position("hand").y, 2, 1e-5f);
    float rotation = 0;
    ASSERT_TRUE(skeleton_.BoneWorldRotation("hand", rotation));
    EXPECT_NEAR(rotation, 90, 1e-4f);

    skeleton_.SetFlipX(true);
    skeleton_.SetScale(2, 2);
    skeleton_.UpdateWorldTransform();
    // The hand's offset from the root was (2, 2). Doubling and mirroring make it (-4, 4), so the
    // hand lands at (6, 4).
    EXPECT_NEAR(Position("hand").x, 10 - 2 * 2, 1e-5f);
    EXPECT_NEAR(Position("hand").y, 2 * 2, 1e-5f);
    ASSERT_TRUE(skeleton_.BoneWorldRotation("hand", rotation));
    // The hand's x axis points straight up, and mirroring left to right leaves that direction
    // alone.
    EXPECT_NEAR(rotation, 90, 1e-4f);
    ASSERT_TRUE(skeleton_.BoneWorldRotation("hip", rotation));
    // 180 and -180 are the same direction, so either sign is accepted.
    EXPECT_NEAR(std::abs(rotation), 180, 1e-4f);  // x axis points left when facing left

    Vector2 untouched{5, 5};
    // A failed lookup returns false and must not write to the output.
    EXPECT_FALSE(skeleton_.BoneWorldPosition("tail", untouched));
    EXPECT_EQ(untouched.x, 5);
}

// Posing the same skeleton again and again turns its bones to each new pose (and back).
TEST_F(SkeletonTest, RePosedSkeletonTurnsItsBonesEveryTime) {
    const Animation& swing = *data_->FindAnimation("swing");
    struct Pose {
        float time;
        float handRotation;  // degrees: the arm's swing, the hand follows it
    };
    // 0.75 s comes twice to cover an unchanged pose, and the list ends on its first pose after
    // passing through 0 degrees, so a world rotation kept from an earlier pose would be caught.
    for (const Pose pose : {Pose{0.5f, 90}, Pose{0.75f, 45}, Pose{0.75f, 45}, Pose{1, 0}, Pose{0.5f, 90}}) {
        skeleton_.SetBonesToSetupPose();
        skeleton_.ApplyAnimation(swing, pose.time);
        skeleton_.UpdateWorldTransform();
        float rotation = 0;
        ASSERT_TRUE(skeleton_.BoneWorldRotation("hand", rotation));
        EXPECT_NEAR(rotation, pose.handRotation, 1e-4f) << "at " << pose.time;
    }
}

TEST_F(SkeletonTest, DrawsSlotsInOrderInWorldSpaceAndSkinsChangeTheWeapon) {
    skeleton_.SetPosition(3, 0);
    skeleton_.UpdateWorldTransform();
    skeleton_.CollectDrawShapes(shapes_);
    ASSERT_EQ(shapes_.size(), 2u);  // the empty slot draws nothing
    EXPECT_EQ(shapes_[0].slot->name, "body");
    EXPECT_EQ(shapes_[1].slot->name, "weapon");
    EXPECT_NEAR(shapes_[0].points[2].x, 3.5f, 1e-6f);  // hip at (3, 1), corner (0.5, 0.5)
    EXPECT_NEAR(shapes_[0].points[2].y, 1.5f, 1e-6f);
    EXPECT_EQ(Shape("weapon")->fill, (Rgba{255, 255, 255, 0x80}));

    ASSERT_TRUE(skeleton_.SetSkin("sword"));
    // This pointer is good only until the next Shape call, which is why its checks are all done
    // before the body is looked up.
    const DrawShape* sword = Shape("weapon");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->points.size(), 3u);
    EXPECT_NEAR(sword->points[1].x, 3 + 2 + 1.5f, 1e-5f);  // hand at (5, 1), tip 1.5 further
    EXPECT_EQ(sword->fill, (Rgba{0xC0, 0xC0, 0xC0, 255}));
    EXPECT_NEAR(sword->outlineWidth, 0.02f, 1e-6f);
    // The "sword" skin has nothing for the body slot, so the lookup falls back to the default
    // skin. Comparing pointers shows that the shape refers to the data's own attachment.
    EXPECT_EQ(Shape("body")->attachment, data_->DefaultSkin().Find(0, "body"));  // default shapes stay

    EXPECT_FALSE(skeleton_.SetSkin("axe"));
    EXPECT_TRUE(Log::Contains("no skin named 'axe'"));
    // A refused skin name leaves the skin chosen before in place.
    EXPECT_EQ(skeleton_.CurrentSkin().name, "sword");
}

TEST_F(SkeletonTest, SetupPoseAndDataReplacementReinitialise) {
    skeleton_.SetSkin("sword");
    skeleton_.ApplyAnimation(*data_->FindAnimation("swing"), 0.5f);
    skeleton_.SetToSetupPose();
    // The hip is back at x = 0 and the arm at 0 degrees, so the hand is at 1 + 1 = 2. The chosen
    // skin survives the reset.
    EXPECT_NEAR(Position("hand").x, 2, 1e-6f);
    EXPECT_EQ(skeleton_.CurrentSkin().name, "sword");
    EXPECT_EQ(Shape("weapon")->points.size(), 3u);  // still the sword
    ASSERT_TRUE(skeleton_.SetSkin("default"));
    skeleton_.SetToSetupPose();
    EXPECT_EQ(Shape("weapon")->attachment, data_->DefaultSkin().Find(1, "weapon"));

    // Same content but a separate object, so the pointer comparisons below can tell whose
    // attachment is drawn.
    auto other = test::SampleSkeleton();
    skeleton_.SetSkeletonData(other);
    EXPECT_EQ(skeleton_.DataPtr(), other);
    EXPECT_EQ(skeleton_.CurrentSkin().name, "default");
    EXPECT_EQ(Shape("body")->attachment, other->DefaultSkin().Find(0, "body"));  // the new data's
    skeleton_.SetSkeletonData(nullptr);
    // Null is refused with a log line and the current data stays in use.
    EXPECT_EQ(skeleton_.DataPtr(), other);
    EXPECT_TRUE(Log::Contains("refused null skeleton data"));
}

TEST_F(SkeletonTest, NewDataBringsItsOwnSetUpPose) {
    // Position, rotation and scaleY all differ from the first data, so a set-up pose still held
    // from before the swap would fail the comparison at the end.
    SkeletonData moved = *data_;
    for (BoneData& bone : moved.bones) {
        bone.x += 5;
        bone.rotation += 30;
        bone.scaleY *= 2;
    }
    skeleton_.SetSkeletonData(std::make_shared<const SkeletonData>(std::move(moved)));
    // Moves bones away from the set-up pose, so that the reset has something to undo.
    skeleton_.ApplyAnimation(*skeleton_.Data().FindAnimation("swing"), 0.5f);
    skeleton_.SetBonesToSetupPose();
    const std::vector<BoneData>& bones = skeleton_.Data().bones;
    ASSERT_EQ(skeleton_.Locals().size(), bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneLocal& local = skeleton_.Locals()[i];
        // Exact equality is meant: the reset must bring back the stored set-up values themselves,
        // with no rounding.
        EXPECT_EQ(local.x, bones[i].x) << bones[i].name;
        EXPECT_EQ(local.y, bones[i].y) << bones[i].name;
        EXPECT_EQ(local.rotation, bones[i].rotation) << bones[i].name;
        EXPECT_EQ(local.scaleX, bones[i].scaleX) << bones[i].name;
        EXPECT_EQ(local.scaleY, bones[i].scaleY) << bones[i].name;
    }
}

}  // namespace
}  // namespace engine
