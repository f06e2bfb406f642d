#include "game/modes/CampaignController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ClipPlayer.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/Enemy.h"
#include "game/combat/Player.h"
#include "game/combat/SkillState.h"
#include "game/core/EventDispatcher.h"
#include "game/input/GetCommandInput.h"
#include "game/input/PlayerController.h"
#include "game/modes/GameController.h"
#include "game/modes/LoadingGameController.h"
#include "game/modes/ModeServices.h"
#include "game/modes/OnPlayManager.h"

namespace game {
namespace {

using Bus = EventDispatcherExtension;

// Places a fighter for a new round: at its start position, facing as given, at rest.
void Place(engine::GameObject& fighter, engine::Vector2 position, engine::Vector2 scale) {
    fighter.SetPosition(position);
    fighter.SetLocalScale(scale);
    if (auto* body = fighter.GetComponent<engine::Rigidbody2D>()) {
        body->SetPosition(position);
        body->SetVelocity({0, 0});
    }
}

}  // namespace

void CampaignController::Start() {
    Bus::RegisterListener(*this, EventID::OnPlayCampaignGame,
                          Callback(this, &CampaignController::WaitToPlay));
    Bus::RegisterListener(*this, EventID::OnWaitTFightCampaign,
                          Callback(this, &CampaignController::WaitForFight));
    Bus::RegisterListener(*this, EventID::OnCampaignModeWin, Callback(this, &CampaignController::OnWin));
    Bus::RegisterListener(*this, EventID::OnCampaignModeLose, Callback(this, &CampaignController::OnLose));
    Bus::RegisterListener(*this, EventID::OnEndGame, Callback(this, &CampaignController::OnEndGame));
}

void CampaignController::PlayNewGame(int32_t index) {
    CancelNextRound();
    curIndex = index;
    playerWinCount = enemyWinCount = 0;
    ModeServices::Call(&ModeServices::ShowPlayUI);
    if (LoadingGameController::ins != nullptr) LoadingGameController::ins->PlayLoadingAnimation(index);
}

void CampaignController::WaitToPlay() {
    CancelNextRound();
    playerWinCount = enemyWinCount = 0;
    InstanceFighters(curIndex);
}

engine::GameObject* CampaignController::ObtainPlayer() {
    GameController* root = GameController::ins;
    if (playerCache != nullptr) {
        playerCache->SetPosition(p_Pos);
    } else if (root != nullptr && root->playerCache != nullptr) {
        playerCache = root->playerCache;
        p_Pos = root->p_Pos;
        playerCache->SetPosition(p_Pos);
        p_Controller = playerCache->GetComponent<GetCommandInput>();
    } else if (playerTemplate != nullptr) {
        playerCache = &scene().Instantiate(*playerTemplate);
        p_Controller = playerCache->GetComponent<GetCommandInput>();
        p_Pos = playerCache->position();
        if (root != nullptr) {
            root->playerCache = playerCache;
            root->p_Pos = p_Pos;
        }
        engine::Log::Info("Instance");
    }
    return playerCache;
}

engine::GameObject* CampaignController::ObtainEnemy() {
    GameController* root = GameController::ins;
    if (enemyCache != nullptr) {
        enemyCache->SetPosition(e_Pos);
    } else if (root != nullptr && root->enemyCache != nullptr) {
        enemyCache = root->enemyCache;
        e_Pos = root->e_Pos;
        enemyCache->SetPosition(e_Pos);
        e_Controller = enemyCache->GetComponent<ShortATAI>();
    } else if (enemyTemplate != nullptr) {
        enemyCache = &scene().Instantiate(*enemyTemplate);
        e_Controller = enemyCache->GetComponent<ShortATAI>();
        e_Pos = enemyCache->position();
        if (root != nullptr) {
            root->enemyCache = enemyCache;
            root->e_Pos = e_Pos;
        }
    }
    return enemyCache;
}

void CampaignController::InstanceFighters(int32_t index) {
    curIndex = index;
    engine::GameObject* player = ObtainPlayer();
    engine::GameObject* enemy = ObtainEnemy();
    if (player == nullptr || enemy == nullptr) return AbandonMatch("no fighter template");

    Place(*player, p_Pos, {1, 1});
    auto* playerEntity = player->GetComponent<Player>();
    if (playerEntity == nullptr || !playerEntity->SetUpData())
        return AbandonMatch("the player cannot be set up");
    if (p_Controller != nullptr) {
        p_Controller->SetEnabled(false);
        p_Controller->ResetInput();
    }
    player->SetActive(true);

    Place(*enemy, e_Pos, {-1, 1});
    auto* enemyEntity = enemy->GetComponent<Enemy>();
    if (enemyEntity == nullptr || !enemyEntity->Config(index, GameMode::Campaign))
        return AbandonMatch("the opponent cannot be built");
    if (e_Controller != nullptr) e_Controller->SetEnabled(false);
    enemy->SetActive(true);
    // The opponent watches the player's strikes and knock-downs.
    if (auto* executor = enemy->GetComponent<PlayerController>())
        executor->animDelegate = player->GetComponent<AnimationDelegate>();

    if (p_Controller != nullptr) p_Controller->ChangeEnemy(enemy);
    PlayWaitAnim();
}

void CampaignController::AbandonMatch(const char* why) {
    engine::Log::Error("campaign level " + std::to_string(curIndex) + ": " + why +
                       "; the match is abandoned");
    SetControls(false);
    for (engine::GameObject* fighter : {playerCache, enemyCache})
        if (fighter != nullptr) fighter->SetActive(false);
    Bus::PostEvent(*this, EventID::OnEndGame);
}

void CampaignController::PlayWaitAnim() {
    if (waitAnim == nullptr) return;
    waitAnim->gameObject().SetActive(true);
    waitAnim->Play(WaitAnim);
}

void CampaignController::SetControls(bool enabled) {
    if (p_Controller != nullptr) p_Controller->SetEnabled(enabled);
    if (e_Controller != nullptr) e_Controller->SetEnabled(enabled);
}

void CampaignController::WaitForFight() {
    SetControls(true);
    if (OnPlayManager::ins != nullptr) OnPlayManager::ins->RestartTimerCountDown();
}

void CampaignController::EndRound(int32_t& winnerCount) {
    winnerCount += 1;
    SetControls(false);
    if (winnerCount < kWinsToTakeMatch) {
        CancelNextRound();
        nextRound_ = Invoke([this] { PlayGame(); }, kRoundPause);
        return;
    }
    for (engine::GameObject* fighter : {playerCache, enemyCache})
        if (fighter != nullptr) fighter->SetActive(false);
    Bus::PostEvent(*this, EventID::OnEndGame);
}

void CampaignController::OnWin() {
    EndRound(playerWinCount);
}

void CampaignController::OnLose() {
    EndRound(enemyWinCount);
}

void CampaignController::PlayGame() {
    nextRound_ = 0;
    InstanceFighters(curIndex);
}

void CampaignController::CancelNextRound() {
    if (nextRound_ != 0) CancelInvoke(nextRound_);
    nextRound_ = 0;
}

void CampaignController::OnEndGame() {
    CancelNextRound();
}

int32_t CampaignController::GetMaxCombo() const {
    const SkillState* state = playerCache != nullptr ? playerCache->GetComponent<SkillState>() : nullptr;
    return state != nullptr ? state->maxCombo : 0;
}

}  // namespace game
