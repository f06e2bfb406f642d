// Equipment costs the player feels: a purchase (one store transaction, written through; goal p99
// under 1 ms), rebuilding a 25-entry shop tab from the pool (goal under 0.5 ms) and opening the
// inventory with a full bag (goal under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchFolder.h"
#include "LatencyPercentiles.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Scene.h"
#include "game/equipment/EquipmentTrade.h"
#include "game/equipment/ItemShopController.h"
#include "game/equipment/ShopManager.h"
#include "game/input/ScriptedInput.h"
#include "game/progress/GameManager.h"
#include "game/ui/UIManager.h"
#include "scene/game/GameScene.h"

namespace {

// The whole game scene over a bench folder, with coins to spend.
struct BenchGame {
    bench::BenchFolder folder;
    game::ScriptedInput input;
    std::unique_ptr<game::GameScene> scene;

    BenchGame() {
        engine::Log::SetEcho(false);
        engine::Resources::SetRoot("");
        std::vector<std::string> errors;
        if (folder.Ok()) scene = game::GameScene::Create(input, errors);
        if (scene != nullptr) scene->progress().SetCoin(2'000'000'000);
    }
    ~BenchGame() {
        scene.reset();
        engine::Log::SetEcho(true);
    }
};

void BM_Purchase(benchmark::State& state) {
    BenchGame game;
    if (game.scene == nullptr) {
        state.SkipWithError("no game scene");
        return;
    }
    game::GameManager& gm = game.scene->progress();
    bench::LatencyPercentiles latency;
    for (auto _ : state) {
        int32_t id = 0;
        latency.Time([&] { benchmark::DoNotOptimize(game::EquipmentTrade::BuyItem(gm, 0, &id)); });
        // Sold again, so the owned list stays the size of a real bag.
        game::EquipmentTrade::SellItem(gm, id);
    }
    latency.Report(state);
}
BENCHMARK(BM_Purchase)->Unit(benchmark::kMicrosecond);

void BM_RebuildShopList(benchmark::State& state) {
    BenchGame game;
    if (game.scene == nullptr) {
        state.SkipWithError("no game scene");
        return;
    }
    game.scene->screens().ui->ShowShop();
    game::ShopManager::ins->ShowItemShop(game::ItemType::Weapon);
    auto* list = game.scene->live().FindObjectOfType<game::ItemShopController>();
    if (list == nullptr) {
        state.SkipWithError("no shop list");
        return;
    }
    for (auto _ : state) list->ShowShop();
    state.counters["entries"] = static_cast<double>(list->itemInfors.size());
}
BENCHMARK(BM_RebuildShopList)->Unit(benchmark::kMicrosecond);

void BM_OpenInventory(benchmark::State& state) {
    BenchGame game;
    if (game.scene == nullptr) {
        state.SkipWithError("no game scene");
        return;
    }
    game::GameManager& gm = game.scene->progress();
    for (int piece = 0; piece < 40; ++piece) game::EquipmentTrade::BuyItem(gm, 0);
    game::UIManager& ui = *game.scene->screens().ui;
    bench::LatencyPercentiles latency;
    for (auto _ : state) {
        ui.ShowMainPage();
        latency.Time([&] { ui.ShowInventory(); });
    }
    latency.Report(state);
}
BENCHMARK(BM_OpenInventory)->Unit(benchmark::kMicrosecond);

}  // namespace
