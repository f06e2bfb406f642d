#include "engine/animation/components/BoneColliders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/components/BoneFollower.h"
#include "engine/animation/components/FighterFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/components/BoxCollider2D.h"
#include "engine/physics/components/Rigidbody2D.h"

namespace engine {
namespace {

class BoneCollidersTest : public test::FighterTest {
  protected:
    /// A fighter at (3, 0) on a kinematic body, with a box zone on the hand and, under the zone,
    /// two probes where a child at the box's offset and one unit along its x axis sit.
    GameObject& MakeZonedFighter(bool withPass) {
        GameObject& fighter = MakeFighter("player");
        fighter.SetLocalPosition({3, 0});
        fighter.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        if (withPass) fighter.AddComponent<BoneColliders>();
        GameObject& zone = scene_.CreateGameObject("HandZone", &fighter);
        zone.AddComponent<BoneFollower>("hand");
        zone.AddComponent<BoxCollider2D>(Vector2{0.4f, 0.1f}, kOffset).SetIsTrigger(true);
        scene_.CreateGameObject("Centre", &zone).SetLocalPosition(kOffset);
        scene_.CreateGameObject("Along", &zone).SetLocalPosition(kOffset + Vector2{1, 0});
        return fighter;
    }

    /// The box lies where the object chain puts a child at its offset, along the zone's x axis.
    static void ExpectShapeOnTheChain(const GameObject& zone) {
        const Collider& shape = *zone.GetComponent<Collider2D>()->collider();
        const Vector2 centre = zone.Find("Centre")->position();
        const Vector2 along = zone.Find("Along")->position() - centre;
        const Vector2 axis = along * (1 / along.Length());
        EXPECT_NEAR(shape.WorldCenter().x, centre.x, 1e-5);
        EXPECT_NEAR(shape.WorldCenter().y, centre.y, 1e-5);
        EXPECT_NEAR(shape.Axis().x, axis.x, 1e-5);
        EXPECT_NEAR(shape.Axis().y, axis.y, 1e-5);
    }

    static constexpr Vector2 kOffset{0.2f, 0.05f};
};

// The pass sets the zone's local pose with a follower's own arithmetic (bit for bit), and puts the
// shape where the object chain puts it, for each facing and size, as soon as the bone is posed.
TEST_F(BoneCollidersTest, PlacesZonesAsTheirFollowersAndShapesOnTheBoneForEveryFacing) {
    GameObject& placed = MakeZonedFighter(true);
    GameObject& followed = MakeZonedFighter(false);
    GameObject& placedZone = *placed.Find("HandZone");
    GameObject& followedZone = *followed.Find("HandZone");
    for (const Vector2 scale : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{-1.5f, 1.5f}, Vector2{1.2f, 1.2f}}) {
        SCOPED_TRACE("scale " + std::to_string(scale.x));
        placed.SetLocalScale(scale);
        followed.SetLocalScale(scale);
        for (int frame = 0; frame < 12; ++frame) {
            Frames(1);
            EXPECT_EQ(placed.GetComponent<BoneColliders>()->placedCount(), 1u);
            EXPECT_EQ(placedZone.localPosition().x, followedZone.localPosition().x);
            EXPECT_EQ(placedZone.localPosition().y, followedZone.localPosition().y);
            EXPECT_EQ(placedZone.localRotation(), followedZone.localRotation());
            ExpectShapeOnTheChain(placedZone);
        }
    }
}

// Switched off, the pass hands the zone back: the follower moves it and the collider follows it
// at the next step again. A zone added later is taken, and one that goes is let go.
TEST_F(BoneCollidersTest, HandsZonesBackWhenOffAndTakesNewOnes) {
    GameObject& fighter = MakeZonedFighter(true);
    auto& pass = *fighter.GetComponent<BoneColliders>();
    GameObject& zone = *fighter.Find("HandZone");
    Frames(2);
    ASSERT_EQ(pass.placedCount(), 1u);
    EXPECT_EQ(zone.GetComponent<BoneFollower>()->placedBy(), &pass);

    pass.SetEnabled(false);
    EXPECT_EQ(zone.GetComponent<BoneFollower>()->placedBy(), nullptr);
    EXPECT_EQ(zone.GetComponent<Collider2D>()->placer(), nullptr);
    const float before = zone.localRotation();
    Frames(3);
    EXPECT_NE(zone.localRotation(), before);  // the follower turns it with the arm
    Frames(1);  // the last step placed the shape from the pose of the frame before it
    const Vector2 centre = zone.Find("Centre")->position();
    Frames(1);
    EXPECT_NEAR(zone.GetComponent<Collider2D>()->collider()->WorldCenter().x, centre.x, 1e-5);
    EXPECT_NEAR(zone.GetComponent<Collider2D>()->collider()->WorldCenter().y, centre.y, 1e-5);

    pass.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(pass.placedCount(), 1u);
    ExpectShapeOnTheChain(zone);

    GameObject& second = scene_.CreateGameObject("ArmZone", &fighter);
    second.AddComponent<BoneFollower>("arm");
    second.AddComponent<BoxCollider2D>(Vector2{0.4f, 0.1f}, kOffset).SetIsTrigger(true);
    scene_.CreateGameObject("Centre", &second).SetLocalPosition(kOffset);
    scene_.CreateGameObject("Along", &second).SetLocalPosition(kOffset + Vector2{1, 0});
    Frames(2);
    EXPECT_EQ(pass.placedCount(), 2u);
    ExpectShapeOnTheChain(second);

    scene_.Destroy(zone);
    Frames(2);
    EXPECT_EQ(pass.placedCount(), 1u);
    ExpectShapeOnTheChain(second);
}

}  // namespace
}  // namespace engine
