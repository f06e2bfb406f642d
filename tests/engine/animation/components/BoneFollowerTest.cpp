#include "engine/animation/components/BoneFollower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/animation/components/FighterFixture.h"

namespace engine {
namespace {

using BoneFollowerTest = test::FighterTest;

// The idle turns the arm by 90 degrees per second about a point 0.5 right of the hip (1 up from the
// root); the hand sits 1 along the arm. Under scale (sx, sy) at position p the hand is at
// p + (sx * (0.5 + cos a), sy * (1 + sin a)). The follower turns by a in its owner's own frame and
// the owner's scale (a mirror when it faces left) carries that into the world, so a child of the
// follower sits where the skeleton draws that point of the hand: p_hand + S R(a) q.
TEST_F(BoneFollowerTest, TracksARotatingBoneAndFlipsWithTheOwner) {
    GameObject& fighter = MakeFighter("player");
    fighter.SetLocalPosition({3, 0});
    GameObject& zone = scene_.CreateGameObject("HandZone", &fighter);
    zone.AddComponent<BoneFollower>("hand");
    const Vector2 q{0.3f, 0.2f};
    GameObject& tip = scene_.CreateGameObject("Tip", &zone);
    tip.SetLocalPosition(q);
    SkeletonAnimation& skeleton = SkeletonOf(fighter);
    const Vector2 scales[] = {{1, 1}, {-1, 1}, {-1.5f, 1.5f}, {1, 1}};
    for (const Vector2 scale : scales) {
        fighter.SetLocalScale(scale);
        for (int frame = 0; frame < 12; ++frame) {
            Frames(1);
            const float t = skeleton.state().GetCurrent(0)->AnimationTime();
            const float a = 90 * t * std::numbers::pi_v<float> / 180;
            const Vector2 at = zone.position();
            EXPECT_NEAR(at.x, 3 + scale.x * (0.5f + std::cos(a)), 1e-4);
            EXPECT_NEAR(at.y, scale.y * (1 + std::sin(a)), 1e-4);
            EXPECT_NEAR(std::remainder(zone.rotation() - 90 * t, 360.f), 0, 1e-3);
            const Vector2 turned{q.x * std::cos(a) - q.y * std::sin(a),
                                 q.x * std::sin(a) + q.y * std::cos(a)};
            EXPECT_NEAR(tip.position().x, at.x + scale.x * turned.x, 1e-4);
            EXPECT_NEAR(tip.position().y, at.y + scale.y * turned.y, 1e-4);
        }
    }
}

// The skeleton ignores its owner's rotation, so under a turned owner the follower's local rotation
// is the bone's world rotation less the owner's, brought into (-180, 180].
TEST_F(BoneFollowerTest, LocalRotationUnderATurnedOwnerStaysWithinAHalfTurn) {
    GameObject& fighter = MakeFighter("player");
    GameObject& zone = scene_.CreateGameObject("HandZone", &fighter);
    zone.AddComponent<BoneFollower>("hand");
    SkeletonAnimation& skeleton = SkeletonOf(fighter);
    for (const float ownerRotation : {0.f, 170.f, -170.f, 180.f, -180.f, 350.f, -530.f}) {
        fighter.SetLocalRotation(ownerRotation);
        for (int frame = 0; frame < 12; ++frame) {
            Frames(1);
            const float t = skeleton.state().GetCurrent(0)->AnimationTime();
            const float boneRotation = 90 * t;  // the hand's x axis, unscaled and unflipped
            const float local = zone.localRotation();
            EXPECT_GT(local, -180) << "owner " << ownerRotation << " frame " << frame;
            EXPECT_LE(local, 180) << "owner " << ownerRotation << " frame " << frame;
            EXPECT_NEAR(std::remainder(local - (boneRotation - ownerRotation), 360.f), 0, 1e-3)
                << "owner " << ownerRotation << " frame " << frame;
        }
    }
}

// An unknown bone is reported once and the object keeps its place.
TEST_F(BoneFollowerTest, UnknownBoneIsLoggedOnceAndStaysPut) {
    GameObject& fighter = MakeFighter("player");
    GameObject& zone = scene_.CreateGameObject("Tail", &fighter);
    zone.SetLocalPosition({0.5f, 0.25f});
    zone.AddComponent<BoneFollower>("tail");
    Frames(10);
    EXPECT_EQ(zone.localPosition(), (Vector2{0.5f, 0.25f}));
    int lines = 0;
    for (const std::string& line : Log::Lines())
        lines += line.find("bone follower on 'Tail': skeleton fighter.json has no bone named 'tail'") !=
                 std::string::npos;
    EXPECT_EQ(lines, 1);
}

// A copy made from a template follows the copy's own skeleton.
TEST_F(BoneFollowerTest, InstantiatedFighterFollowsItsOwnSkeleton) {
    GameObject& original = MakeFighter("template");
    scene_.CreateGameObject("HandZone", &original).AddComponent<BoneFollower>("hand");
    original.SetLocalPosition({-4, 0});
    GameObject& copy = scene_.Instantiate(original);
    copy.SetLocalPosition({4, 0});
    Frames(3);
    Vector2 hand;
    ASSERT_TRUE(SkeletonOf(copy).skeleton().BoneWorldPosition("hand", hand));
    EXPECT_FLOAT_EQ(copy.FindChild("HandZone")->position().x, hand.x);
    EXPECT_GT(hand.x, 0);
}

}  // namespace
}  // namespace engine
