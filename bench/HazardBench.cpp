// Cost of one boss-fight frame with arena hazards running: the arena, the player and the boss
// built from the fighter templates (body shape, hit zones, weapons, strike colliders), walking to
// and fro, and the busiest environments: the lasers (two probes casting every frame while the
// beams show) and the spinning blade (a trigger sweeping through both fighters).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/Player.h"
#include "game/hazards/EnvironmentController.h"
#include "scene/fighters/FighterTemplates.h"
#include "scene/hazards/HazardTemplates.h"

namespace {

using engine::Vector2;

constexpr float kFrame = 1.0f / 60.0f;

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

        game::FighterDef playerDef;
        game::FighterDef bossDef;
        bossDef.characterType = game::CharacterType::Boss;
        const engine::GameObject& playerTemplate = game::BuildFighterTemplate(templates, physics, playerDef);
        const engine::GameObject& bossTemplate = game::BuildFighterTemplate(templates, physics, bossDef);
        const game::HazardArena arena;
        const game::HazardTemplates made = game::BuildHazardTemplates(templates, physics, arena);
        game::BuildArena(scene);

        engine::GameObject& camera = scene.CreateGameObject("Main Camera");
        camera.SetLocalPosition({0, 2.6f});
        director =
            &scene.CreateGameObject("EnvironmentController").AddComponent<game::EnvironmentController>();
        game::AssignHazardTemplates(*director, made, arena);
        director->mainCamera = &camera;

        fighters[0] = &game::SpawnFighter(scene, playerTemplate, {-2, 0}, true);
        fighters[1] = &game::SpawnFighter(scene, bossTemplate, {2, 0}, false);
        for (engine::GameObject* fighter : fighters) {
            auto* entity = fighter->GetComponent<game::Entity>();
            entity->maxHealth = entity->curHealth = 1000;
            entity->damage = 10;
        }
        player = fighters[0]->GetComponent<game::Player>();
        player->maxDamage = 10;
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

BENCHMARK_CAPTURE(BM_BossFrame, NoHazard, "E0");  // the fight alone, for comparison
BENCHMARK_CAPTURE(BM_BossFrame, Lasers, "E3");
BENCHMARK_CAPTURE(BM_BossFrame, Blade, "E4");

}  // namespace
