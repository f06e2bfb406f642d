// Costs of the daily quests and free rewards the player feels: opening either panel in the whole
// game scene (day check, store reads, evaluation, the rows drawn; goal under 1 ms), and the
// online-time routine's once-a-second step with its write through to disk (goal p99 under
// 100 microseconds).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "LatencyPercentiles.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/input/EngineInputSource.h"
#include "game/progress/GameManager.h"
#include "game/ui/UIManager.h"
#include "scene/game/GameScene.h"

namespace {

// Opens the panel `open` shows and goes back to the home page, once per iteration.
void OpenPanel(benchmark::State& state, void (game::UIManager::*open)()) {
    bench::BenchFolder folder;
    if (!folder.Ready(state)) return;
    engine::Log::SetEcho(false);
    {
        game::EngineInputSource input;
        std::vector<std::string> errors;
        std::unique_ptr<game::GameScene> scene = game::GameScene::Create(input, errors);
        if (scene == nullptr) {
            state.SkipWithError("content did not load");
            return;
        }
        game::UIManager& ui = *scene->screens().ui;
        game::GameManager& progress = scene->progress();
        progress.WinCampaignCount(2);
        progress.GetFreeRewardCount(2);
        progress.SetTimeOnline(400);
        for (auto _ : state) {
            (ui.*open)();
            ui.ShowHomePage();
        }
    }
    engine::Log::Clear();
    engine::Log::SetEcho(true);
}

void BM_OpenDailyQuest(benchmark::State& state) {
    OpenPanel(state, &game::UIManager::ShowDailyQuest);
}
BENCHMARK(BM_OpenDailyQuest)->Unit(benchmark::kMicrosecond);

void BM_OpenFreeReward(benchmark::State& state) {
    OpenPanel(state, &game::UIManager::ShowFreeReward);
}
BENCHMARK(BM_OpenFreeReward)->Unit(benchmark::kMicrosecond);

// One second of the online-time routine: the scene frame in which it resumes, counts and writes.
void BM_OnlineTimeWrite(benchmark::State& state) {
    bench::BenchFolder folder;
    if (!folder.Ready(state)) return;
    engine::Log::SetEcho(false);
    {
        engine::Scene scene;
        game::GameManager& gm = scene.CreateGameObject("GameManager").AddComponent<game::GameManager>();
        gm.StartTime();
        bench::LatencyPercentiles latency;
        for (auto _ : state) {
            if (gm.OnlineTime >= gm.maxTime - 1) {
                state.PauseTiming();
                gm.SetTimeOnline(0);
                gm.StartTime();
                state.ResumeTiming();
            }
            latency.Time([&] { scene.Frame(1.0f); });
        }
        latency.Report(state);
    }
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_OnlineTimeWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
