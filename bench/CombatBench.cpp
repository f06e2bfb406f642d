// Cost of one fight frame for the fighters: two fighters built from the shipped templates in an
// arena, trading strikes, stepped at 1/60 s (animation state machines, skeletons, the animation
// driver's callbacks, bone followers, one physics step with contact delivery and hit resolution).
// Reports the median and 99th percentile of single frames as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/Entity.h"
#include "game/core/EventDispatcher.h"
#include "game/core/NameTables.h"
#include "game/core/TuningDatabase.h"
#include "scene/fighters/FighterTemplates.h"

namespace {

using namespace game;

void BM_FighterFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Time::Reset();
    const TuningLoadResult tuning = LoadTuningDatabase();
    engine::Scene live;
    EventDispatcher::SceneBinding binding(live);
    engine::Scene templates(engine::Scene::Kind::Templates);
    engine::Physics2D& physics = engine::Physics2D::Of(live);
    const FighterTemplates made = BuildFighterTemplates(templates, physics, tuning.database);
    BuildArena(live);
    Entity* fighters[] = {
        SpawnFighter(live, *made.player, {-0.6f, 0}, true).GetComponent<Entity>(),
        SpawnFighter(live, *made.enemy, {0.6f, 0}, false).GetComponent<Entity>(),
    };
    for (Entity* f : fighters) f->maxHealth = f->curHealth = 1e9f;  // nobody falls during the run
    for (int i = 0; i < 10; ++i) live.Frame(1.f / 60);

    std::vector<double> micros;
    micros.reserve(1 << 16);
    long frame = 0;
    for (auto _ : state) {
        // Each side strikes every 40 frames, half a cycle apart.
        if (frame % 40 == 0) fighters[0]->anim->SetTrigger(Parameters::NORMAL_ATTACK);
        if (frame % 40 == 20) fighters[1]->anim->SetTrigger(Parameters::NORMAL_ATTACK);
        const auto start = std::chrono::steady_clock::now();
        live.Frame(1.f / 60);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        ++frame;
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
    benchmark::DoNotOptimize(fighters[1]->curHealth);
    EventDispatcher::DestroyInstance();
}
BENCHMARK(BM_FighterFrame)->Repetitions(5)->ReportAggregatesOnly(false)->Unit(benchmark::kMicrosecond);

}  // namespace
