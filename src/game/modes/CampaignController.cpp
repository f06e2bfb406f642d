/*
 * Drives a campaign match from round to round through bus events. PlayNewGame stores the level and
 * shows the loading overlay, WaitToPlay starts the count afresh, and InstanceFighters prepares
 * both sides and plays the wait clip. WaitForFight then hands over control until a win or lose
 * event reaches EndRound. That either schedules PlayGame for another round or posts OnEndGame. The
 * id in nextRound_ marks a scheduled round, and it is cancelled whenever a match starts or ends.
 */
#include "game/modes/CampaignController.h"

#include <string>

#include "engine/core/Log.h"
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
#include "game/modes/SharedFighter.h"

namespace game {
namespace {

using Bus = EventDispatcherExtension;

constexpr engine::Vector2 kPlayerScale{1, 1};
constexpr engine::Vector2 kEnemyScale{-1, 1};  // the opponent faces left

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
    // A round still scheduled from the previous match would otherwise place its fighters while the
    // new match is loading.
    CancelNextRound();
    curIndex = index;
    playerWinCount = enemyWinCount = 0;
    ModeServices::Call(&ModeServices::ShowPlayUI);
    if (LoadingGameController::ins != nullptr) LoadingGameController::ins->PlayLoadingAnimation(index);
}

// Repeats the reset done by PlayNewGame, so the event alone is enough to start a clean match at
// the level last stored.
void CampaignController::WaitToPlay() {
    CancelNextRound();
    playerWinCount = enemyWinCount = 0;
    InstanceFighters(curIndex);
}

// Runs once for every round and leaves the win counts alone, so the round number carries on: at
// one win to none, RoundNumber gives 2.
void CampaignController::InstanceFighters(int32_t index) {
    curIndex = index;
    const SharedFighter<GetCommandInput> playerFighter{playerCache,
                                                       p_Pos,
                                                       p_Controller,
                                                       playerTemplate,
                                                       &GameController::playerCache,
                                                       &GameController::p_Pos,
                                                       "Instance"};
    const SharedFighter<ShortATAI> enemyFighter{
        enemyCache, e_Pos, e_Controller, enemyTemplate, &GameController::enemyCache, &GameController::e_Pos};
    // Both are obtained even when the player is missing, so a made opponent is kept for later.
    engine::GameObject* player = playerFighter.Obtain(scene());
    engine::GameObject* enemy = enemyFighter.Obtain(scene());
    if (player == nullptr || enemy == nullptr) return AbandonMatch("no fighter template");

    PlaceFighter(*player, p_Pos, kPlayerScale);
    auto* playerEntity = player->GetComponent<Player>();
    if (playerEntity == nullptr || !playerEntity->SetUpData())
        return AbandonMatch("the player cannot be set up");
    // Switched off and reset before the player is activated, so input from the previous round does
    // not carry over into the wait.
    if (p_Controller != nullptr) {
        p_Controller->SetEnabled(false);
        p_Controller->ResetInput();
    }
    player->SetActive(true);

    PlaceFighter(*enemy, e_Pos, kEnemyScale);
    auto* enemyEntity = enemy->GetComponent<Enemy>();
    // Configured before it is activated, so an opponent that cannot be built is not switched on by
    // this round.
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

// The player may already be active when the opponent fails, so both are hidden here. Posting
// OnEndGame then ends the match for its listeners just as a decided one does.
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

// The countdown starts together with the controls, so time spent on the overlay is not taken from
// the round.
void CampaignController::WaitForFight() {
    SetControls(true);
    if (OnPlayManager::ins != nullptr) OnPlayManager::ins->RestartTimerCountDown();
}

// The caller passes the winner's own counter by reference, so one routine serves both sides. At
// 1-1 the next win makes that counter 2 and ends the match; at 0-0 it makes 1 and schedules
// another round.
void CampaignController::EndRound(int32_t& winnerCount) {
    winnerCount += 1;
    // Neither side can act during the pause or after the deciding round.
    SetControls(false);
    if (winnerCount < kWinsToTakeMatch) {
        // Keeps at most one round scheduled, even if a second result arrives during the pause.
        CancelNextRound();
        nextRound_ = Invoke([this] { PlayGame(); }, kRoundPause);
        return;
    }
    // Reached only when the match is decided; between rounds the fighters stay visible.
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
    // The scheduled call has just run, so its id is forgotten before the new round is set up and
    // is not cancelled later.
    nextRound_ = 0;
    InstanceFighters(curIndex);
}

// An id of 0 means that no round is scheduled, which makes this harmless to call at any time.
void CampaignController::CancelNextRound() {
    if (nextRound_ != 0) CancelInvoke(nextRound_);
    nextRound_ = 0;
}

// Also hears the event that EndRound and AbandonMatch post themselves.
void CampaignController::OnEndGame() {
    CancelNextRound();
}

// Reads the cached player even after it has been hidden, and gives 0 when there is no fighter or
// no SkillState.
int32_t CampaignController::GetMaxCombo() const {
    const SkillState* state = playerCache != nullptr ? playerCache->GetComponent<SkillState>() : nullptr;
    return state != nullptr ? state->maxCombo : 0;
}

}  // namespace game
