// Opening the selection screens as the player does, read from the store each time: the level map
// of a stage with its 20 levels (records, stars, the stage's star total) and the boss list with
// its 20 bosses (the boss save file, badges, the first page). Goal: under 1 ms each.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/SimulatedProgress.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/input/ScriptedInput.h"
#include "game/modes/LevelMap.h"
#include "game/progress/GameManager.h"
#include "game/ui/UIManager.h"
#include "scene/game/GameScene.h"

namespace {

// The whole game scene on progress of its own, the first stage all but won.
struct SelectionScene {
    SelectionScene() {
        engine::Log::SetEcho(false);
        std::vector<std::string> errors;
        game = game::GameScene::Create(input, errors);
        if (game == nullptr) return;
        game::GameManager& progress = game->progress();
        for (int32_t i = 0; i < game::GameManager::LEVELS_PER_STAGE - 1; ++i)
            progress.UpdateCampaignLevel({i, game::LevelType::Pass, 1 + i % 3});
        progress.SetMaxCampaignLevelPass(game::GameManager::LEVELS_PER_STAGE - 2);
    }
    game::UIManager& ui() { return *game->screens().ui; }

    app::SimulatedProgress folder{std::nullopt};
    game::ScriptedInput input;
    std::unique_ptr<game::GameScene> game;
};

void BM_OpenLevelMap(benchmark::State& state) {
    SelectionScene scene;
    if (scene.game == nullptr) return state.SkipWithError("the content does not load");
    scene.ui().ShowCampaignStage();
    scene.game->Frame();
    for (auto _ : state) {
        game::ShowLevel::ins->ShowLevelMap(0);
        benchmark::DoNotOptimize(game::ShowLevel::ins->stageStarText);
    }
}
BENCHMARK(BM_OpenLevelMap)->Unit(benchmark::kMicrosecond);

void BM_OpenBossList(benchmark::State& state) {
    SelectionScene scene;
    if (scene.game == nullptr) return state.SkipWithError("the content does not load");
    scene.ui().ShowBossStage();
    scene.game->Frame();
    engine::GameObject& list = *scene.ui().bossMode;
    for (auto _ : state) {
        list.SetActive(false);
        list.SetActive(true);  // every activation reads the records again
    }
}
BENCHMARK(BM_OpenBossList)->Unit(benchmark::kMicrosecond);

}  // namespace
