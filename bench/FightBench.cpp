#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/FightServices.h"
#include "game/core/EventDispatcher.h"
#include "game/core/TuningDatabase.h"
#include "game/input/GetCommandInput.h"
#include "game/input/ScriptedInput.h"
#include "game/modes/CampaignController.h"
#include "game/modes/OnPlayManager.h"
#include "scene/fight/BaseStatsProgress.h"
#include "scene/fight/FightSceneBuilder.h"

namespace {

const game::TuningDatabase& Tuning() {
    static const game::TuningLoadResult loaded = game::LoadTuningDatabase();
    return loaded.database;
}

// A campaign fight of level 0 with both fighters released: the player walks in and strikes on a
// fixed script, the opponent follows its behaviour. The player's strikes deal nothing and its
// health is out of reach, so only the clock ends a round.
struct Fight {
    engine::Scene templates{engine::Scene::Kind::Templates};
    engine::Scene live;
    game::EventDispatcher::SceneBinding binding{live};
    game::BaseStatsProgress progress;
    game::ScriptedInput input;
    game::FightScene fight;
    long frame = 0;

    explicit Fight(float playerHealth) {
        engine::Log::SetEcho(false);
        engine::Time::Reset();
        engine::Random::Shared().Reseed(1);
        progress.gameConfig = Tuning().gameConfig;
        progress.gameConfig.basePlayerData.health = playerHealth;
        progress.gameConfig.basePlayerData.damage = 0;  // strikes land, but nobody falls
        game::FightSceneDef def;
        def.tuning = &Tuning();
        def.progress = &progress;
        def.input = &input;
        game::BuildFightScene(live, templates, def, fight);
        fight.campaign->PlayNewGame(0);
        while (fight.campaign->p_Controller == nullptr || !fight.campaign->p_Controller->enabled()) Step();
    }
    ~Fight() {
        game::EventDispatcher::DestroyInstance();
        game::FightServices::ins = {};
        engine::Time::Reset();
    }
    void Step() {
        switch (frame++ % 30) {
            case 0:
                input.PressKey("d");
                break;
            case 10:
                input.PressKey("j");
                break;
            case 20:
                input.PressKey("k");
                break;
            default:
                break;
        }
        live.Frame(1.0f / 60.0f);
        input.NextFrame();
    }
};

void BM_FightFrame(benchmark::State& state) {
    Fight f(1e9f);
    for (int i = 0; i < 600; ++i) f.Step();  // into the thick of it
    for (auto _ : state) {
        // Keep the round from timing out, so every measured frame is a frame of fighting.
        if (f.frame % 3000 == 0) f.fight.onPlay->RestartTimerCountDown();
        f.Step();
    }
    state.SetLabel("both fighters, behaviour, input, orchestrator, camera, physics");
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

void BM_WholeRound(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<Fight>(1e9f);
        state.ResumeTiming();
        // The player cannot fall, so the round runs its whole 99 s to the time-out. Only the
        // timed frames count: the set-up steps up to the fighters' release are not in the time.
        const long setUpFrames = f->frame;
        while (f->fight.campaign->enemyWinCount == 0) f->Step();
        state.counters["frames"] = static_cast<double>(f->frame - setUpFrames);
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
    state.SetLabel("99 s of fight at 1/60 s frames, to the time-out");
}
BENCHMARK(BM_WholeRound)->Unit(benchmark::kMillisecond);

}  // namespace
