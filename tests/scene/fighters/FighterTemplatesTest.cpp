/*
 * Spawns fighters from the fight fixture's player and enemy templates and checks how they are
 * built and how they behave once simulated. One test walks a table of child objects for both kinds
 * of fighter, comparing tags, layers, strike components and trigger flags. The other drops a
 * player onto the floor and checks that the zones move with the skeleton.
 */
#include "scene/fighters/FighterTemplates.h"

#include <gtest/gtest.h>

#include "engine/animation/components/BoneFollower.h"
#include "engine/physics/components/Collider2D.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "game/combat/CombatTestSupport.h"
#include "game/combat/Enemy.h"
#include "game/combat/Player.h"
#include "game/core/NameTables.h"
#include "game/equipment/Inventory.h"
#include "scene/fighters/FightLayers.h"

namespace game::test {
namespace {

using FighterTemplatesTest = FightFixture;

// What one named child of a fighter must look like; the same row is checked on the player and on
// the enemy.
struct ChildCase {
    const char* name;
    const char* tag;
    std::string_view layer;  // "" for the fighter's own layer
    // Whether the child carries an Attack component; a false here also demands that it has none.
    bool strikes;
};

constexpr ChildCase kChildren[] = {
    {"Head", "Head", "", false},
    {"Chest", "Body", "", false},
    {"LowerArmL", "Hand", "", false},
    {"ShinR", "Leg", "", false},
    {"WeaponR", "Weapon", "", false},
    {"RightWeaponAttack", "Untagged", LayerNames::DEFAULTS, true},
    {"LeftHandAttack", "Untagged", LayerNames::VICTIM, true},
    {"RightLegAttack", "Untagged", LayerNames::DEFAULTS, true},
    {"BodyCollider", "Untagged", FightLayers::FIGHTER_BODY, false},
};

TEST_F(FighterTemplatesTest, FightersCarryTheirZonesAndStrikeCollidersOnTheirLayers) {
    for (const bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer ? "player" : "enemy");
        engine::GameObject& fighter =
            SpawnFighter(live, isPlayer ? *playerTemplate : *enemyTemplate, {0, 0}, true);
        EXPECT_EQ(fighter.tag(), isPlayer ? "Player" : "Enemy");
        EXPECT_EQ(fighter.layer(), physics.NameToLayer(isPlayer ? LayerNames::PLAYER : LayerNames::ENEMY));
        // Comparing presence with isPlayer tests both directions: the player must have the
        // component and the enemy must lack it.
        EXPECT_EQ(fighter.GetComponent<Inventory>() != nullptr, isPlayer);
        EXPECT_EQ(fighter.GetComponent<Player>() != nullptr, isPlayer);
        EXPECT_EQ(fighter.GetComponent<Enemy>() != nullptr, !isPlayer);
        ASSERT_NE(fighter.GetComponent<engine::Rigidbody2D>(), nullptr);
        EXPECT_TRUE(fighter.GetComponent<engine::Rigidbody2D>()->freezeRotation());
        for (const ChildCase& c : kChildren) {
            SCOPED_TRACE(c.name);
            const engine::GameObject* child = fighter.Find(c.name);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(child->tag(), c.tag);
            // An empty layer name stands for the fighter's own layer, so Head is expected on
            // PLAYER in the first pass and on ENEMY in the second.
            EXPECT_EQ(child->layer(), c.layer.empty() ? fighter.layer() : physics.NameToLayer(c.layer));
            EXPECT_EQ(child->GetComponent<Attack>() != nullptr, c.strikes);
            ASSERT_NE(child->GetComponent<engine::Collider2D>(), nullptr);
            // Exactly one side may be true: BodyCollider, on FIGHTER_BODY, has to be solid, and
            // the other children have to be triggers.
            EXPECT_NE(child->GetComponent<engine::Collider2D>()->isTrigger(),
                      c.layer == FightLayers::FIGHTER_BODY);
        }
        live.Destroy(fighter);
        Frames(1);
    }
}

TEST_F(FighterTemplatesTest, AFighterStandsOnTheFloorAndItsZonesFollowTheBones) {
    Player& player = Spawn<Player>(*playerTemplate, 1, false);
    // Starts half a unit above the floor, so the player has to fall and land before the checks
    // below can hold.
    player.gameObject().SetPosition({1, 0.5f});
    Frames(60);
    EXPECT_NEAR(player.gameObject().position().y, 0, 0.02f);
    EXPECT_TRUE(player.skillState()->isGrounded);
    // The head bone sits 1 + 0.5 + 0.35 above the feet in the test skeleton.
    const engine::Vector2 head = player.gameObject().Find("Head")->position();
    EXPECT_NEAR(head.x, 1, 0.02f);
    // The feet are at 0 by now, so the head is due at 1.85. A zone that had not followed the fall
    // would still be near 2.35, far outside the tolerance.
    EXPECT_NEAR(head.y, 1.85f, 0.03f);
    // Facing left, the weapon reaches to the left of the fighter.
    EXPECT_LT(player.gameObject().Find("WeaponR")->position().x, 1);
}

}  // namespace
}  // namespace game::test
