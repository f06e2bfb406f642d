/*
 * Checks which physics layers may touch once FightLayers::SetUp has configured the world.
 * Overlapping trigger colliders are placed on seven layers, and a Meetings component on each
 * object writes the layer names of its contacts into one set shared by the whole test. After two
 * frames that set must equal the expected list exactly, so a missing pair fails the test just as
 * an extra one does.
 */
#include "scene/fighters/FightLayers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/physics/components/CircleCollider2D.h"
#include "engine/physics/components/Collider2D.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/core/NameTables.h"

namespace game {
namespace {

/// Remembers the layer pairs whose colliders began to touch.
class Meetings : public engine::ComponentOf<Meetings> {
  public:
    // Borrowed from the test and not owned. It has to be set before the first frame, because the
    // handler uses it without a check.
    std::set<std::pair<std::string, std::string>>* met = nullptr;
    void OnTriggerEnter2D(const engine::Contact2D& contact) override {
        const engine::Physics2D& physics = *engine::Physics2D::Find(*gameObject().scene());
        std::string a(physics.LayerToName(contact.collider->layer()));
        std::string b(physics.LayerToName(contact.otherCollider->layer()));
        // The names are put in order, so a contact gives the same pair whichever of its two
        // colliders reports it.
        met->insert(a < b ? std::pair(a, b) : std::pair(b, a));
    }
};

TEST(FightLayersTest, OnlyTheAllowedLayersTouch) {
    engine::Time::Reset();
    engine::Scene scene;
    engine::Physics2D& physics = engine::Physics2D::Of(scene);
    FightLayers::SetUp(physics);
    std::set<std::pair<std::string, std::string>> met;
    const std::string_view layers[] = {LayerNames::ATTACKER,     LayerNames::PLAYER, LayerNames::ENEMY,
                                       LayerNames::DEFAULTS,     LayerNames::VICTIM, LayerNames::GROUND,
                                       FightLayers::FIGHTER_BODY};
    // Two colliders per layer, on separate bodies, all overlapping at the origin.
    for (int copy = 0; copy < 2; ++copy) {
        // The second copy is what lets a layer meet itself; with one object per layer,
        // FIGHTER_BODY against FIGHTER_BODY could not show up.
        for (std::string_view layer : layers) {
            engine::GameObject& object = scene.CreateGameObject(std::string(layer));
            object.SetLayer(physics.NameToLayer(layer));
            object.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::MovedByGame);
            object.AddComponent<engine::CircleCollider2D>(0.5f).SetIsTrigger(true);
            object.AddComponent<Meetings>().met = &met;
        }
    }
    scene.Frame(1.f / 60);
    scene.Frame(1.f / 60);

    const auto pair = [](std::string_view a, std::string_view b) {
        return a < b ? std::pair(std::string(a), std::string(b)) : std::pair(std::string(b), std::string(a));
    };
    // Seven layers can form 28 pairs, counting each with itself, and only these six may meet.
    // VICTIM is in none of them, and ATTACKER does not meet its own kind.
    const std::set<std::pair<std::string, std::string>> expected = {
        pair(LayerNames::ATTACKER, LayerNames::PLAYER),
        pair(LayerNames::ATTACKER, LayerNames::ENEMY),
        pair(FightLayers::FIGHTER_BODY, LayerNames::GROUND),
        pair(FightLayers::FIGHTER_BODY, FightLayers::FIGHTER_BODY),
        pair(LayerNames::GROUND, LayerNames::GROUND),
        pair(LayerNames::DEFAULTS, LayerNames::DEFAULTS),  // not ours: left as the world had it
    };
    EXPECT_EQ(met, expected);
}

}  // namespace
}  // namespace game
