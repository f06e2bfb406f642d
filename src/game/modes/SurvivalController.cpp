/*
 * Steps a run through its states: a set-up takes it from Idle to Waiting, the wait-to-fight event
 * to Fighting, a win to NextOpponent, and a delayed call sets up the next opponent and returns it
 * to Waiting. Bus events drive these moves, and the handlers for release, win, loss and end check
 * state_ first, so a late or repeated event changes nothing. InstanceNewFighters begins a fresh
 * run, while InstanceNextFighters carries the player's health on. A set-up that fails goes through
 * AbandonRun, which ends the run before telling the bus.
 */
#include "game/modes/SurvivalController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ClipPlayer.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/Enemy.h"
#include "game/combat/Player.h"
#include "game/combat/SkillState.h"
#include "game/core/EventDispatcher.h"
#include "game/input/GetCommandInput.h"
#include "game/input/PlayerController.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/SharedFighter.h"
#include "game/modes/SurvivalLadder.h"
#include "game/progress/GameManager.h"

namespace game {
namespace {

using Bus = EventDispatcherExtension;

constexpr engine::Vector2 kPlayerScale{1, 1};
constexpr engine::Vector2 kEnemyScale{-1, 1};  // the opponent faces left

// The best survival index reached so far, -1 before the first run (and without saved progress).
int32_t BestSurvivalIndex() {
    if (GameManager::ins == nullptr) {
        engine::Log::Warning("survival: no saved progress; the run starts as a first run");
        // StartIndex turns -1 into -5 and clamps that to 0, so a first run meets opponent 0.
        return -1;
    }
    return GameManager::ins->GetMaxSurvivalLevelPass();
}

}  // namespace

void SurvivalController::Awake() {
    ins = this;
}

void SurvivalController::Start() {
    Bus::RegisterListener(*this, EventID::OnPlaySurvivalMode,
                          Callback(this, &SurvivalController::WaitToPlay));
    Bus::RegisterListener(*this, EventID::OnWaitToFightSurvival,
                          Callback(this, &SurvivalController::WaitForFight));
    Bus::RegisterListener(*this, EventID::OnSurvivalWin, Callback(this, &SurvivalController::OnWin));
    Bus::RegisterListener(*this, EventID::OnSurvivalLose, Callback(this, &SurvivalController::OnLose));
    // AbandonRun posts this same event after going Idle, so hearing it here does not end the run a
    // second time.
    Bus::RegisterListener(*this, EventID::OnEndGame, Callback(this, &SurvivalController::OnEndGame));
}

void SurvivalController::OnDestroy() {
    // Another instance may have taken `ins` in its own Awake by now; that one must not be cleared.
    if (ins == this) ins = nullptr;
}

void SurvivalController::WaitToPlay() {
    CancelNextOpponent();
    // Counted before StartIndex needs it, and kept for the whole run because ConfigureOpponent
    // maps later indexes with the same count.
    levelFileCount = SurvivalLadder::FileCount();
    // With 80 files, a best index of 20 starts at 16, a best of 2 at 0 (from -2), and a best of 75
    // at 60 (from 71).
    curIndex = SurvivalLadder::StartIndex(BestSurvivalIndex(), levelFileCount);
    InstanceNewFighters(curIndex);
}

void SurvivalController::InstanceNewFighters(int32_t index) {
    CancelNextOpponent();
    curIndex = index;
    const SharedFighter<GetCommandInput> player{
        playerCache,           p_Pos, p_Controller, playerTemplate, &GameController::playerCache,
        &GameController::p_Pos};
    const SharedFighter<ShortATAI> enemy{
        enemyCache, e_Pos, e_Controller, enemyTemplate, &GameController::enemyCache, &GameController::e_Pos};
    // The lines below dereference playerCache and enemyCache unchecked, so they rely on a
    // successful Obtain having filled both.
    if (player.Obtain(scene()) == nullptr || enemy.Obtain(scene()) == nullptr)
        return AbandonRun("no fighter template");

    PlaceFighter(*playerCache, p_Pos, kPlayerScale);
    auto* playerEntity = playerCache->GetComponent<Player>();
    if (playerEntity == nullptr || !playerEntity->SetUpData())
        return AbandonRun("the player cannot be set up");
    playerCache->SetActive(true);

    PlaceFighter(*enemyCache, e_Pos, kEnemyScale);
    auto* enemyEntity = enemyCache->GetComponent<Enemy>();
    // The player is already active here; on failure EndRun, called by AbandonRun, hides it again.
    if (enemyEntity == nullptr || !ConfigureOpponent(*enemyEntity, index))
        return AbandonRun("the opponent cannot be built");
    enemyCache->SetActive(true);
    // The opponent watches the player's strikes and knock-downs.
    if (auto* executor = enemyCache->GetComponent<PlayerController>())
        executor->animDelegate = playerCache->GetComponent<AnimationDelegate>();

    // Both fighters are visible but held still until WaitForFight switches their controls on.
    SetControls(false);
    if (p_Controller != nullptr) {
        p_Controller->ResetInput();
        p_Controller->ChangeEnemy(enemyCache);
    }
    // Set before the clip plays, because WaitForFight ignores its event in any state but Waiting
    // and the fighters would then never be released.
    state_ = State::Waiting;
    PlayWaitAnim();
}

// Maps the run index to a level file and a stat factor. With 50 files, index 57 reads file index
// 47 at factor 1.1. False means that the level could not be configured, and the callers then
// abandon the run.
bool SurvivalController::ConfigureOpponent(Enemy& enemy, int32_t index) {
    const SurvivalOpponent opponent = SurvivalLadder::OpponentAt(index, levelFileCount);
    if (!enemy.Config(opponent.fileIndex, GameMode::Survival)) return false;
    // An exact comparison is enough: OpponentAt returns a literal 1 within the files, and at least
    // one lap's gain is added past them.
    if (opponent.statFactor != 1) {
        enemy.data.health *= opponent.statFactor;
        enemy.data.damage *= opponent.statFactor;
        // Run again after the scaling, so that the opponent is set up from the raised health and
        // damage.
        enemy.SetUpData();
    }
    return true;
}

void SurvivalController::WaitForFight() {
    if (state_ != State::Waiting) return;  // a clip ending after the run was left releases nothing
    state_ = State::Fighting;
    SetControls(true);
    if (OnPlayManager::ins != nullptr) OnPlayManager::ins->RestartTimerCountDown();
}

void SurvivalController::OnWin() {
    if (state_ != State::Fighting) return;
    // Leaving Fighting at once makes a win count once: a second OnSurvivalWin for the same
    // opponent stops at the check above.
    state_ = State::NextOpponent;
    if (GameManager* progress = GameManager::ins) {
        progress->Win10AllMode(progress->Win10AllMode() + 1);
        progress->WinSurvivalCount(progress->WinSurvivalCount() + 1);
    }
    // The defeated opponent's behaviour stays on until the next set-up; it is down by now.
    if (p_Controller != nullptr) p_Controller->SetEnabled(false);
    CancelNextOpponent();
    // The id is kept so that leaving the run, or another set-up, within the delay can still cancel
    // this call.
    nextOpponent_ = Invoke([this] { PlayNextGame(); }, kNextOpponentDelay);
}

void SurvivalController::PlayNextGame() {
    // The delayed call has just fired, so its id is dropped before InstanceNextFighters calls
    // CancelNextOpponent, which would otherwise cancel a finished call.
    nextOpponent_ = 0;
    PlayNextGame(curIndex + 1);
}

void SurvivalController::InstanceNextFighters(int32_t index) {
    if (playerCache == nullptr) return InstanceNewFighters(index);  // no run to continue
    CancelNextOpponent();
    curIndex = index;
    PlaceFighter(*playerCache, p_Pos, kPlayerScale);
    // Takes the place of the SetUpData call of a first fight, which is how the health left from
    // the last fight carries over.
    if (auto* playerEntity = playerCache->GetComponent<Player>()) playerEntity->AddHealthAfterSurvival();
    playerCache->SetActive(true);

    if (enemyCache != nullptr) {
        PlaceFighter(*enemyCache, e_Pos, kEnemyScale);
        auto* enemyEntity = enemyCache->GetComponent<Enemy>();
        if (enemyEntity == nullptr || !ConfigureOpponent(*enemyEntity, index))
            return AbandonRun("the opponent cannot be built");
        // OnWin leaves the opponent's behaviour on, so it is switched off here before the object
        // becomes active; otherwise the new opponent could act during the wait clip.
        if (e_Controller != nullptr) e_Controller->SetEnabled(false);
        enemyCache->SetActive(true);
    }
    if (p_Controller != nullptr) p_Controller->ResetInput();
    state_ = State::Waiting;
    PlayWaitAnim();
}

void SurvivalController::OnLose() {
    // A loss leaves the overlay clip alone, while OnEndGame also stops it, since a run can be left
    // while the clip is still playing.
    if (state_ != State::Idle) EndRun(false);
}

void SurvivalController::OnEndGame() {
    if (state_ != State::Idle) EndRun(true);
}

void SurvivalController::PlayNewGame(int32_t index) {
    curIndex = index;
    InstanceNewFighters(index);
}

void SurvivalController::PlayNextGame(int32_t index) {
    curIndex = index;
    InstanceNextFighters(index);
}

void SurvivalController::PlayWaitAnim() {
    if (waitAnim == nullptr) return;
    // Activated before Play, so that the clip starts on an active object.
    waitAnim->gameObject().SetActive(true);
    waitAnim->Play(WaitAnim);
}

int32_t SurvivalController::GetMaxCombo() const {
    const SkillState* state = playerCache != nullptr ? playerCache->GetComponent<SkillState>() : nullptr;
    return state != nullptr ? state->maxCombo : 0;
}

void SurvivalController::SetControls(bool enabled) {
    if (p_Controller != nullptr) p_Controller->SetEnabled(enabled);
    if (e_Controller != nullptr) e_Controller->SetEnabled(enabled);
}

void SurvivalController::CancelNextOpponent() {
    // 0 stands for no pending call, which makes this harmless to call repeatedly.
    if (nextOpponent_ != 0) CancelInvoke(nextOpponent_);
    nextOpponent_ = 0;
}

void SurvivalController::EndRun(bool stopOverlay) {
    // Idle before the overlay stops, so a clip ending now releases nothing.
    state_ = State::Idle;
    CancelNextOpponent();
    SetControls(false);
    if (stopOverlay && waitAnim != nullptr) waitAnim->Stop();
    // The fighters are hidden, not destroyed, and the cached pointers are kept for a later run.
    // Either may be null when a set-up failed before both existed.
    for (engine::GameObject* fighter : {playerCache, enemyCache})
        if (fighter != nullptr) fighter->SetActive(false);
}

void SurvivalController::AbandonRun(const char* why) {
    engine::Log::Error("survival opponent " + std::to_string(curIndex) + ": " + why +
                       "; the run is abandoned");
    // The run is ended before the event goes out, so listeners already find runActive() false.
    EndRun(false);
    Bus::PostEvent(*this, EventID::OnEndGame);
}

}  // namespace game
