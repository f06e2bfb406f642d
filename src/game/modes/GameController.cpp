#include "game/modes/GameController.h"

#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/modes/CampaignController.h"

namespace game {

using Bus = EventDispatcherExtension;

void GameController::Awake() {
    ins = this;
}

void GameController::Start() {
    CampaignController::ins = c_Campaign;
    Bus::RegisterListener(*this, EventID::OnPlayCampaignGame,
                          Callback(this, &GameController::OnPlayCampaign));
    Bus::RegisterListener(*this, EventID::OnPlayBossMode, Callback(this, &GameController::OnPlayBossMode));
    Bus::RegisterListener(*this, EventID::OnPlaySurvivalMode,
                          Callback(this, &GameController::OnPlaySurvival));
}

void GameController::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void GameController::ResetFight(GameMode newMode) {
    maxCombo = 0;
    isFirstStrike = false;
    coinGetInLevel = 0;
    mode = newMode;
    ++matchCount;
}

void GameController::OnPlayCampaign() {
    ResetFight(GameMode::Campaign);
}

void GameController::OnPlayBossMode() {
    ResetFight(GameMode::BossMode);
}

void GameController::OnPlaySurvival() {
    ResetFight(GameMode::Survival);
}

void GameController::HideCharacter() {
    for (engine::GameObject* fighter : {playerCache, enemyCache, bossCache})
        if (fighter != nullptr) fighter->SetActive(false);
}

const ModeSequencer* GameController::CurrentSequencer() const {
    switch (mode) {
        case GameMode::Campaign:
            return c_Campaign;
        case GameMode::Survival:
            return c_Survival;
        case GameMode::BossMode:
            return c_BossMode;
    }
    return nullptr;
}

}  // namespace game
