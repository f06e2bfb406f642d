// Progress store costs the player feels: one setter written through to disk and read back (as on
// every coin or counter change; goal p99 under 100 microseconds), and the campaign save file with
// all 400 levels written and read (goal under 1 ms each).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchFolder.h"
#include "LatencyPercentiles.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/progress/GameManager.h"
#include "game/progress/SavingDataWithJson.h"

namespace {

// Ids run from 0 up and the last field cycles with i % 3: level 0 gets 1, level 1 gets 2, level 2
// gets 3, level 3 gets 1 again.
game::PlayerCampaignLevelData FullCampaign() {
    game::PlayerCampaignLevelData campaign;
    for (int i = 0; i < game::GameManager::CAMPAIGN_LEVEL_COUNT; ++i)
        campaign.data.push_back({i, game::LevelType::Pass, 1 + i % 3});
    return campaign;
}

void BM_StoreSetter(benchmark::State& state) {
    bench::BenchFolder folder;
    if (!folder.Ready(state)) return;
    // Turned off only after the folder check, so the early return above has no echo to restore.
    engine::Log::SetEcho(false);
    {
        // The inner block destroys the manager and its scene while the echo is still off and the
        // folder still exists.
        engine::Scene scene;
        game::GameManager& gm = scene.CreateGameObject("GameManager").AddComponent<game::GameManager>();
        bench::LatencyPercentiles latency;
        int coins = 0;
        for (auto _ : state) {
            // One sample covers the write and the read back. The counter rises first, so each
            // sample stores a value different from the one before.
            latency.Time([&] {
                gm.SetCoin(++coins);
                benchmark::DoNotOptimize(gm.GetCoin());
            });
        }
        latency.Report(state);
    }
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_StoreSetter)->Name("BM_StoreSetter/GameManager")->Unit(benchmark::kMicrosecond);

void BM_CampaignSave(benchmark::State& state) {
    bench::BenchFolder folder;
    const std::string path = folder.Path() + "/saveCampaign Level.txt";
    // Built once ahead of the loop, so filling the level list is not part of the measured time.
    const game::PlayerCampaignLevelData campaign = FullCampaign();
    for (auto _ : state)
        if (!game::SavingDataWithJson::SaveData(campaign, path)) state.SkipWithError("write failed");
}
BENCHMARK(BM_CampaignSave)->Unit(benchmark::kMicrosecond);

void BM_CampaignLoad(benchmark::State& state) {
    bench::BenchFolder folder;
    const std::string path = folder.Path() + "/saveCampaign Level.txt";
    // Written once, untimed. The result is not looked at here, since a missing file would surface
    // as a failed read in the loop.
    game::SavingDataWithJson::SaveData(FullCampaign(), path);
    game::SavingDataWithJson::LoadFault fault = game::SavingDataWithJson::LoadFault::None;
    for (auto _ : state) {
        auto loaded = game::SavingDataWithJson::LoadData<game::PlayerCampaignLevelData>(path, fault);
        // The literal has to match CAMPAIGN_LEVEL_COUNT, which sizes the list in FullCampaign;
        // changing one without the other makes this benchmark report an error.
        if (!loaded || loaded->data.size() != 400u) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_CampaignLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
