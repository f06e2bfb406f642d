// Cost of one boss-fight frame with arena hazards running: a floor, the player and the boss as
// fighter stand-ins (a body collider and five hit-zone triggers each, walking to and fro), and
// the busiest environments: the lasers (two probes casting every frame while the beams show) and
// the spinning blade (a trigger sweeping through both fighters).
#include <benchmark/benchmark.h>

#include <cmath>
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
#include "scene/hazards/HazardTemplates.h"

namespace {

using engine::Vector2;

constexpr float kFrame = 1.0f / 60.0f;

struct Zone {
    const char* tag;
    Vector2 size;
    Vector2 offset;
};
constexpr Zone kZones[] = {{"Head", {0.5f, 0.5f}, {0, 1.7f}},
                           {"Body", {0.6f, 0.9f}, {0, 1.0f}},
                           {"Hand", {0.25f, 0.25f}, {0.5f, 1.2f}},
                           {"Leg", {0.3f, 0.7f}, {0.2f, 0.35f}},
                           {"Leg", {0.3f, 0.7f}, {-0.2f, 0.35f}}};

struct BossArena {
    engine::Scene templates{engine::Scene::Kind::Templates};
    engine::Scene scene;
    game::EnvironmentController* director = nullptr;
    game::Player* player = nullptr;
    engine::GameObject* fighters[2] = {};
    float time = 0;

    explicit BossArena(const char* environment) {
        engine::Time::Reset();
        engine::Log::SetEcho(false);
        engine::Random::Shared().Reseed(3);
        auto& physics = engine::Physics2D::Of(scene);
        const int playerLayer = physics.AddLayer(game::LayerNames::PLAYER);
        const int enemyLayer = physics.AddLayer(game::LayerNames::ENEMY);
        const int groundLayer = physics.AddLayer(game::LayerNames::GROUND);

        game::HazardArena arena;
        arena.playerMask = physics.LayerMask(game::LayerNames::PLAYER);
        const game::HazardTemplates made = game::BuildHazardTemplates(templates, arena);

        engine::GameObject& floor = scene.CreateGameObject("Ground");
        floor.SetTag(std::string(game::Tags::GROUND));
        floor.SetLayer(groundLayer);
        floor.SetLocalPosition({0, -0.5f});
        floor.AddComponent<engine::BoxCollider2D>(Vector2{40, 1});

        engine::GameObject& camera = scene.CreateGameObject("Main Camera");
        camera.SetLocalPosition({0, 2.6f});
        director =
            &scene.CreateGameObject("EnvironmentController").AddComponent<game::EnvironmentController>();
        game::AssignHazardTemplates(*director, made, arena);
        director->mainCamera = &camera;

        for (int i = 0; i < 2; ++i) {
            engine::GameObject& fighter = scene.CreateGameObject(i == 0 ? "Player" : "Boss");
            fighter.SetTag(std::string(i == 0 ? game::Tags::PLAYER : game::Tags::ENEMY));
            fighter.SetLayer(i == 0 ? playerLayer : enemyLayer);
            fighter.SetLocalPosition({i == 0 ? -2.0f : 2.0f, 0.05f});
            auto& entity = fighter.AddComponent<game::Player>();
            entity.maxHealth = entity.curHealth = 1000;
            entity.damage = entity.maxDamage = 10;
            fighter.AddComponent<engine::Rigidbody2D>().SetFreezeRotation(true);
            fighter.AddComponent<engine::BoxCollider2D>(Vector2{0.8f, 1.8f}, Vector2{0, 0.9f});
            for (const Zone& zone : kZones) {
                engine::GameObject& part = scene.CreateGameObject(zone.tag, &fighter);
                part.SetTag(zone.tag);
                part.SetLayer(fighter.layer());
                part.AddComponent<engine::BoxCollider2D>(zone.size, zone.offset).SetIsTrigger(true);
            }
            fighters[i] = &fighter;
            if (i == 0) player = &entity;
        }
        director->SetEnvironment(environment, 1);
    }

    /// One frame: the fighters walk to and fro, then the scene runs.
    void Frame() {
        time += kFrame;
        for (int i = 0; i < 2; ++i) {
            auto* body = fighters[i]->GetComponent<engine::Rigidbody2D>();
            body->SetVelocity(
                {std::sin(time * (1.3f + 0.4f * static_cast<float>(i))) * 3, body->velocity().y});
        }
        scene.Frame(kFrame);
        // Keep the player standing so the fight never turns to slow motion.
        if (player->curHealth < player->maxHealth / 2) player->curHealth = player->maxHealth;
    }
};

void BM_BossFrame(benchmark::State& state, const char* environment) {
    BossArena arena(environment);
    for (int i = 0; i < 600; ++i) arena.Frame();  // past the first laser shot
    for (auto _ : state) arena.Frame();
    benchmark::DoNotOptimize(arena.player->curHealth);
    engine::Time::Reset();
}

BENCHMARK_CAPTURE(BM_BossFrame, Lasers, "E3");
BENCHMARK_CAPTURE(BM_BossFrame, Blade, "E4");

}  // namespace
