/*
 * Times the state hash of a campaign fight caught in mid-play. A fight scene is built from the
 * loaded tuning, scripted key presses drive it for 600 frames, and the loop then hashes that one
 * frozen state again and again. The clock, random source, event dispatcher and service pointers
 * are shared by the process, so they are set up before the fight and cleared after it.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/FightServices.h"
#include "game/core/EventDispatcher.h"
#include "game/core/TuningDatabase.h"
#include "game/input/ScriptedInput.h"
#include "game/modes/CampaignController.h"
#include "game/modes/ModeServices.h"
#include "game/replay/StateHash.h"
#include "scene/fight/BaseStatsProgress.h"
#include "scene/fight/FightSceneBuilder.h"

namespace {

// One state hash of a campaign fight in progress: both fighters moving, the clock running.
void BM_StateHash(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Time::Reset();
    engine::Random::Shared().Reseed(1);
    // Static, so the tuning is loaded once even when the library calls this function several times
    // to settle on an iteration count.
    static const game::TuningLoadResult tuning = game::LoadTuningDatabase();
    {
        // Locals die in reverse order: the binding goes before the live scene, and the live scene
        // before the templates.
        engine::Scene templates{engine::Scene::Kind::Templates};
        engine::Scene live;
        game::EventDispatcher::SceneBinding binding{live};
        game::BaseStatsProgress progress;
        progress.gameConfig = tuning.database.gameConfig;
        game::ScriptedInput input;
        game::FightScene fight;
        game::FightSceneDef def;
        def.tuning = &tuning.database;
        def.progress = &progress;
        def.input = &input;
        game::BuildFightScene(live, templates, def, fight);
        fight.campaign->PlayNewGame(0);
        // Ten seconds of play at 60 frames a second, with a press every 20 frames: "d" at 0, "j"
        // at 20, "d" at 40.
        for (int frame = 0; frame < 600; ++frame) {
            if (frame % 20 == 0) input.PressKey(frame % 40 == 0 ? "d" : "j");
            live.Frame(1.0f / 60.0f);
            input.NextFrame();
        }
        const game::HashedFight parts{fight.gameController, fight.onPlay,   fight.campaign,
                                      fight.survival,       fight.bossMode, fight.environment};
        for (auto _ : state) benchmark::DoNotOptimize(game::StateHash(parts));
        game::EventDispatcher::DestroyInstance();
    }
    game::FightServices::ins = {};
    game::ModeServices::ins = nullptr;
    engine::Time::Reset();
}
BENCHMARK(BM_StateHash);

}  // namespace
