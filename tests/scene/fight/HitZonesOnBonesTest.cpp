// The hit zones and strike boxes of both fighters of a shipped fight lie along their bones as the
// skeleton draws them, whichever way the fighter faces, and the fighter's zone pass agrees with the
// object chain it stands in for.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/animation/components/BoneFollower.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/components/Collider2D.h"
#include "game/combat/Enemy.h"
#include "game/combat/Player.h"
#include "scene/fight/FightTestSupport.h"

namespace game::test {
namespace {

struct BonePose {
    engine::Vector2 origin;
    float degrees = 0;  // the bone's x axis as drawn
};

BonePose PoseOf(const engine::GameObject& zone) {
    const auto& follower = *zone.GetComponent<engine::BoneFollower>();
    const engine::Skeleton& skeleton = zone.parent()->GetComponent<engine::SkeletonAnimation>()->skeleton();
    BonePose pose;
    EXPECT_TRUE(skeleton.BoneWorldPosition(follower.boneName(), pose.origin));
    EXPECT_TRUE(skeleton.BoneWorldRotation(follower.boneName(), pose.degrees));
    return pose;
}

/// A shipped level-0 fight four seconds in: the player faces right, the opponent left.
class HitZonesOnBonesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.fight.campaign->PlayNewGame(0);
        for (int i = 0; i < 4 * 60; ++i) world_.Step();
        const Player* player = world_.live.FindObjectOfType<Player>();
        const Enemy* enemy = world_.live.FindObjectOfType<Enemy>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(enemy, nullptr);
        fighters_[0] = &player->gameObject();
        fighters_[1] = &enemy->gameObject();
        ASSERT_GT(fighters_[0]->lossyScale().x, 0);
        ASSERT_LT(fighters_[1]->lossyScale().x, 0);
    }

    /// One frame of the player walking in and striking, so the arms swing.
    void Step() {
        world_.Step([](ScriptedInput& input, long step) {
            input.SetStick(1, 0);
            input.SetButton("Punch", step % 20 < 3);
        });
    }

    FightWorld world_{1e6f, 10};
    const engine::GameObject* fighters_[2] = {};
};

TEST_F(HitZonesOnBonesTest, ZoneCentresLieAlongTheDrawnBoneForBothFacings) {
    const auto& fighters = fighters_;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        // The shapes are placed as soon as the bones are posed, at the end of each frame.
        constexpr const char* kZones[] = {"Head", "LowerArmL", "RightWeaponAttack"};
        for (int f = 0; f < 2; ++f) {
            for (const char* name : kZones) {
                SCOPED_TRACE(std::string(f == 0 ? "player " : "enemy ") + name + " frame " +
                             std::to_string(frame));
                const engine::GameObject& zone = *fighters[f]->Find(name);
                const BonePose bone = PoseOf(zone);
                const auto& collider = *zone.GetComponent<engine::Collider2D>();
                const float along = collider.offset().x * std::abs(fighters[f]->lossyScale().x);
                const float radians = bone.degrees * std::numbers::pi_v<float> / 180;
                const engine::Vector2 expected =
                    bone.origin + engine::Vector2{std::cos(radians), std::sin(radians)} * along;
                const engine::Vector2 centre = collider.collider()->WorldCenter();
                EXPECT_NEAR(centre.x, expected.x, 1e-4);
                EXPECT_NEAR(centre.y, expected.y, 1e-4);
            }
        }
    }
}

// The fighter's zone pass writes each shape in the body's frame straight from the bone. It agrees
// with the object chain it replaces: a child at the collider's offset under the zone object, and
// the zone's x axis, for every zone of both fighters.
TEST_F(HitZonesOnBonesTest, ThePassPutsEveryShapeWhereTheObjectChainPutsIt) {
    struct Probe {
        const engine::Collider2D* collider;
        const engine::GameObject* centre;
        const engine::GameObject* along;
    };
    std::vector<Probe> probes;
    for (const engine::GameObject* fighter : fighters_) {
        for (engine::GameObject* zone : fighter->children()) {
            const auto* collider = zone->GetComponent<engine::Collider2D>();
            if (collider == nullptr || zone->GetComponent<engine::BoneFollower>() == nullptr) continue;
            engine::GameObject& centre = world_.live.CreateGameObject("Centre", zone);
            centre.SetLocalPosition(collider->offset());
            engine::GameObject& along = world_.live.CreateGameObject("Along", zone);
            along.SetLocalPosition(collider->offset() + engine::Vector2{1, 0});
            probes.push_back({collider, &centre, &along});
        }
    }
    ASSERT_EQ(probes.size(), 34u);

    for (int frame = 0; frame < 120; ++frame) {
        Step();
        for (const Probe& probe : probes) {
            SCOPED_TRACE(probe.collider->gameObject().parent()->name() + " " +
                         probe.collider->gameObject().name() + " frame " + std::to_string(frame));
            const engine::Collider& shape = *probe.collider->collider();
            const engine::Vector2 centre = probe.centre->position();
            const engine::Vector2 along = probe.along->position() - centre;
            EXPECT_NEAR(shape.WorldCenter().x, centre.x, 1e-5);
            EXPECT_NEAR(shape.WorldCenter().y, centre.y, 1e-5);
            EXPECT_NEAR(shape.Axis().x, along.x / along.Length(), 1e-5);
            EXPECT_NEAR(shape.Axis().y, along.y / along.Length(), 1e-5);
        }
    }
}

}  // namespace
}  // namespace game::test
