#include "scene/game/GameScene.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "game/combat/FightServices.h"
#include "game/core/LevelFiles.h"
#include "game/equipment/ItemCatalogue.h"
#include "game/modes/BossModeController.h"
#include "game/modes/CampaignController.h"
#include "game/modes/GameController.h"
#include "game/progress/GameManager.h"
#include "scene/ads/AdsBuilder.h"
#include "scene/screens/ResultScreens.h"
#include "scene/screens/ScreenRoots.h"

namespace game {

std::unique_ptr<GameScene> GameScene::Create(const InputSource& input, std::vector<std::string>& errors) {
    TuningLoadResult tuning = LoadTuningDatabase();
    errors.insert(errors.end(), tuning.errors.begin(), tuning.errors.end());
    ItemCatalogue::Result items = ItemCatalogue::Load();
    errors.insert(errors.end(), items.errors.begin(), items.errors.end());
    if (!errors.empty()) return nullptr;

    std::unique_ptr<GameScene> game(new GameScene());
    game->tuning_ = std::move(tuning.database);
    game->items_ = std::move(items.data);
    engine::Time::Reset();

    // The progress store runs its creation step (first run, day check, VIP) before anything
    // reads progress, so its references are set while its object is still switched off.
    engine::GameObject& managerObject = game->live_.CreateGameObject("GameManager");
    managerObject.SetActive(false);
    GameManager& manager = managerObject.AddComponent<GameManager>();
    manager.config = &game->tuning_.gameConfig;
    manager.weaponData = &game->tuning_.gameConfig.skinData;
    manager.itemData = &game->items_;
    managerObject.SetActive(true);
    game->manager_ = &manager;
    game->playerProgress_ = std::make_unique<GameManagerProgress>(manager);

    FightSceneDef def;
    def.tuning = &game->tuning_;
    def.progress = game->playerProgress_.get();
    def.input = &input;
    BuildFightScene(game->live_, game->templates_, def, game->fight_);

    ScreenContext& screens = game->screens_;
    screens.scene = &game->live_;
    screens.templates = &game->templates_;
    screens.tuning = &game->tuning_;
    screens.items = &game->items_;
    screens.progress = &manager;
    screens.fight = &game->fight_;
    screens.input = &input;
    BuildScreenRoots(screens);
    BuildResultScreens(screens);
    BuildAds(game->live_, game->tuning_);
    EventDispatcher::Instance().RegisterListener(EventID::OnEndGame,
                                                 Callback(game.get(), &GameScene::OnEndGame));
    // One frame so every component has started and registered on the bus before a mode starts.
    game->Frame();
    return game;
}

GameScene::~GameScene() {
    FightServices::ins = {};
    engine::Time::Reset();
}

int GameScene::NextCampaignLevel() {
    return std::clamp(manager_->GetMaxCampaignLevelPass() + 1, 0, LevelFiles::kCampaignLevelCount - 1);
}

void GameScene::StartCampaign(int index) {
    fight_.campaign->PlayNewGame(std::clamp(index, 0, LevelFiles::kCampaignLevelCount - 1));
}

void GameScene::StartSurvival() {
    fight_.gameController->mode = GameMode::Survival;
    ModeServices::Call(&ModeServices::ShowPlayUI);
    EventDispatcher::Instance().PostEvent(EventID::OnPlaySurvivalMode);
}

void GameScene::StartBoss(int index) {
    fight_.gameController->mode = GameMode::BossMode;
    ModeServices::Call(&ModeServices::ShowPlayUI);
    fight_.bossMode->PlayNewGame(std::clamp(index, 0, LevelFiles::kBossCount - 1), false, 1.0f);
}

void GameScene::Frame(float seconds) {
    live_.Frame(seconds);
}

}  // namespace game
