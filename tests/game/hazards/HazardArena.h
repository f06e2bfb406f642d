#pragma once

// A boss arena for hazard tests: a live scene with physics (no gravity) and the fight layers, a
// camera at (0, 2.6), the hazard director with the real templates, and a player stand-in shaped
// like a fighter: a root tagged and layered "Player" with a `Player` component and a rigidbody
// moved by the test, a solid body shape on "FighterBody" and a trigger hit zone on "Player".
// Stepped at a fixed 1/60 s.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/components/BoxCollider2D.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/Player.h"
#include "game/core/NameTables.h"
#include "game/hazards/EnvironmentController.h"
#include "scene/fighters/FightLayers.h"
#include "scene/hazards/HazardTemplates.h"

namespace hazard_test {

using engine::Vector2;

class HazardArena : public ::testing::Test {
  protected:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr float kMaxHealth = 100;
    static constexpr float kDamage = 10;

    void SetUp() override {
        engine::Time::Reset();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::Random::Shared().Reseed(7);
        auto& physics = engine::Physics2D::Of(scene);
        physics.SetGravity({0, 0});
        game::FightLayers::SetUp(physics);
        made = game::BuildHazardTemplates(templates, physics, arena);

        camera = &scene.CreateGameObject("Main Camera");
        camera->SetLocalPosition({0, 2.6f});
        director =
            &scene.CreateGameObject("EnvironmentController").AddComponent<game::EnvironmentController>();
        game::AssignHazardTemplates(*director, made, arena);
        director->mainCamera = camera;

        playerObject = &scene.CreateGameObject("Player");
        playerObject->SetTag(std::string(game::Tags::PLAYER));
        playerObject->SetLayer(physics.NameToLayer(game::LayerNames::PLAYER));
        player = &playerObject->AddComponent<game::Player>();
        player->maxHealth = player->curHealth = kMaxHealth;
        player->damage = player->maxDamage = kDamage;
        playerObject->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::MovedByGame);
        engine::GameObject& shape = scene.CreateGameObject("BodyCollider", playerObject);
        shape.SetLayer(physics.NameToLayer(game::FightLayers::FIGHTER_BODY));
        body = &shape.AddComponent<engine::BoxCollider2D>(Vector2{0.8f, 1.8f}, Vector2{0, 0.9f});
        engine::GameObject& chest = scene.CreateGameObject("Chest", playerObject);
        chest.SetTag(std::string(game::Tags::BODY));
        chest.SetLayer(playerObject->layer());
        zone = &chest.AddComponent<engine::BoxCollider2D>(Vector2{0.6f, 0.9f}, Vector2{0, 1.0f});
        zone->SetIsTrigger(true);
        Away();
    }
    void TearDown() override { engine::Time::Reset(); }

    /// Feet of the stand-in at (x, y).
    void Place(float x, float y = 0) { playerObject->SetPosition({x, y}); }
    /// Far above the view, touching nothing.
    void Away() { Place(0, 40); }
    /// Widens the stand-in to `width` units (a fighter no beam or bolt can miss).
    void Widen(float width) {
        body->SetSize({width, 1.8f});
        zone->SetSize({width, 0.9f});
    }

    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kStep)); i < n; ++i) scene.Frame(kStep);
    }
    /// Hazard hits taken so far, each `director->damage` of the maximum health.
    int Hits() const {
        const float lost = kMaxHealth - player->curHealth;
        return director->damage > 0 ? static_cast<int>(std::lround(lost / (director->damage * kMaxHealth)))
                                    : 0;
    }
    float Lost() const { return kMaxHealth - player->curHealth; }

    engine::Scene templates{engine::Scene::Kind::Templates};
    engine::Scene scene;
    game::HazardArena arena;
    game::HazardTemplates made;
    engine::GameObject* camera = nullptr;
    game::EnvironmentController* director = nullptr;
    engine::GameObject* playerObject = nullptr;
    game::Player* player = nullptr;
    engine::BoxCollider2D* body = nullptr;  // what hazards touch
    engine::BoxCollider2D* zone = nullptr;  // what laser rays see
};

}  // namespace hazard_test
