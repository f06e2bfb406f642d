// The hit zones and strike boxes of both fighters of a shipped fight lie along their bones as the
// skeleton draws them, whichever way the fighter faces.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

TEST(HitZonesOnBonesTest, ZoneCentresLieAlongTheDrawnBoneForBothFacings) {
    FightWorld world(1e6f, 10);
    world.fight.campaign->PlayNewGame(0);
    for (int i = 0; i < 4 * 60; ++i) world.Step();
    const Player* player = world.live.FindObjectOfType<Player>();
    const Enemy* enemy = world.live.FindObjectOfType<Enemy>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    const engine::GameObject* fighters[] = {&player->gameObject(), &enemy->gameObject()};
    ASSERT_GT(fighters[0]->lossyScale().x, 0);
    ASSERT_LT(fighters[1]->lossyScale().x, 0);

    for (int frame = 0; frame < 120; ++frame) {
        // The shapes follow at the start of the next step what the bones showed at this frame's
        // end; a fighter that moves in that step carries its shapes along.
        struct Seen {
            BonePose bone;
            engine::Vector2 root;
        };
        constexpr const char* kZones[] = {"Head", "LowerArmL", "RightWeaponAttack"};
        Seen seen[2][3];
        for (int f = 0; f < 2; ++f)
            for (int z = 0; z < 3; ++z)
                seen[f][z] = {PoseOf(*fighters[f]->Find(kZones[z])), fighters[f]->position()};
        world.Step([](ScriptedInput& input, long step) {  // walk in and strike, so the arms swing
            input.SetStick(1, 0);
            input.SetButton("Punch", step % 20 < 3);
        });
        for (int f = 0; f < 2; ++f) {
            for (int z = 0; z < 3; ++z) {
                SCOPED_TRACE(std::string(f == 0 ? "player " : "enemy ") + kZones[z] + " frame " +
                             std::to_string(frame));
                const auto& collider = *fighters[f]->Find(kZones[z])->GetComponent<engine::Collider2D>();
                const float along = collider.offset().x * std::abs(fighters[f]->lossyScale().x);
                const float radians = seen[f][z].bone.degrees * std::numbers::pi_v<float> / 180;
                const engine::Vector2 moved = fighters[f]->position() - seen[f][z].root;
                const engine::Vector2 expected =
                    seen[f][z].bone.origin + moved +
                    engine::Vector2{std::cos(radians), std::sin(radians)} * along;
                const engine::Vector2 centre = collider.collider()->WorldCenter();
                EXPECT_NEAR(centre.x, expected.x, 2e-3);
                EXPECT_NEAR(centre.y, expected.y, 2e-3);
            }
        }
    }
}

}  // namespace
}  // namespace game::test
