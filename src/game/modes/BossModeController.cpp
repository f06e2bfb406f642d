/*
 * Runs a boss fight as a small state machine driven by bus events. PlayNewGame only stores the
 * request and starts the loading overlay; WaitToPlay later builds the fight from those stored
 * values and leaves it in Waiting. WaitForFight moves it to Fighting, and a win, lose or end event
 * returns it to Idle through EndFight. Results that arrive while Idle are ignored, so a fight is
 * closed once. A set-up that fails goes through AbandonFight, which cleans up and then posts
 * OnEndGame.
 */
#include "game/modes/BossModeController.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ClipPlayer.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/Boss.h"
#include "game/combat/FightServices.h"
#include "game/combat/Player.h"
#include "game/combat/SkillState.h"
#include "game/core/EventDispatcher.h"
#include "game/input/GetCommandInput.h"
#include "game/input/PlayerController.h"
#include "game/modes/LoadingGameController.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/SharedFighter.h"

namespace game {
namespace {

using Bus = EventDispatcherExtension;

constexpr engine::Vector2 kPlayerScale{1, 1};
constexpr engine::Vector2 kBossScale{-1.2f, 1.2f};  // drawn 1.2 times larger, facing left

void StopHazards() {
    if (FightServices::ins.StopEnvironment) FightServices::ins.StopEnvironment();
}

}  // namespace

void BossModeController::Awake() {
    ins = this;
}

void BossModeController::Start() {
    Bus::RegisterListener(*this, EventID::OnPlayBossMode, Callback(this, &BossModeController::WaitToPlay));
    Bus::RegisterListener(*this, EventID::OnWaitToFightBossMode,
                          Callback(this, &BossModeController::WaitForFight));
    Bus::RegisterListener(*this, EventID::OnBossModeWin, Callback(this, &BossModeController::OnWin));
    Bus::RegisterListener(*this, EventID::OnBossModeLose, Callback(this, &BossModeController::OnLose));
    Bus::RegisterListener(*this, EventID::OnEndGame, Callback(this, &BossModeController::OnEndGame));
}

void BossModeController::OnDestroy() {
    // Cleared only while it still names this instance, so a controller that has registered itself
    // since then stays reachable.
    if (ins == this) ins = nullptr;
}

// Zero is refused because the boss would start already beaten, and the finite check also turns
// away NaN. For example 0.35 is returned as it is, while 0, -0.2 and 1.2 all become 1.
float BossModeController::SoundPercent(float stored, int32_t index) {
    if (std::isfinite(stored) && stored > 0 && stored <= 1) return stored;
    engine::Log::Warning("boss " + std::to_string(index) + ": starting health fraction " +
                         std::to_string(stored) + " is not within (0, 1]; the boss starts at full health");
    return 1;
}

// No fighter is touched here. The three stored values are what WaitToPlay reads later, and the
// fraction is checked first so that the health bar never receives one out of range.
void BossModeController::PlayNewGame(int32_t index, bool continuing, float startPercent) {
    curIndex = index;
    isNext = continuing;
    percent = SoundPercent(startPercent, index);
    if (LoadingGameController::ins != nullptr) LoadingGameController::ins->PlayLoadingAnimation(index);
    // A continued fight shows the health the boss comes back with from the loading overlay on.
    if (OnPlayManager::ins != nullptr) OnPlayManager::ins->SetDefaultBossHealthBar(percent);
}

void BossModeController::WaitToPlay() {
    CreateGame(curIndex, isNext, percent);
}

void BossModeController::CreateGame(int32_t index, bool continuing, float startPercent) {
    curIndex = index;
    isNext = continuing;
    percent = SoundPercent(startPercent, index);
    const SharedFighter<GetCommandInput> player{
        playerCache,           p_Pos, p_Controller, playerTemplate, &GameController::playerCache,
        &GameController::p_Pos};
    const SharedFighter<ShortATAI> boss{
        bossCache, e_Pos, e_Controller, bossTemplate, &GameController::bossCache, &GameController::e_Pos};
    // A missing player ends the test early, so the boss is then not obtained at all. The code
    // below works on the cache members rather than on the returned pointers, so it relies on
    // Obtain having filled them.
    if (player.Obtain(scene()) == nullptr || boss.Obtain(scene()) == nullptr)
        return AbandonFight("no fighter template");

    PlaceFighter(*playerCache, p_Pos, kPlayerScale);
    auto* playerEntity = playerCache->GetComponent<Player>();
    if (playerEntity == nullptr || !playerEntity->SetUpData())
        return AbandonFight("the player cannot be set up");
    // Switched off and reset before the fighter is activated, so input left from an earlier fight
    // does not act during the wait.
    if (p_Controller != nullptr) {
        p_Controller->SetEnabled(false);
        p_Controller->ResetInput();
    }
    playerCache->SetActive(true);

    PlaceFighter(*bossCache, e_Pos, kBossScale);
    auto* bossEntity = bossCache->GetComponent<Boss>();
    if (bossEntity == nullptr || !bossEntity->Config(index, false, percent))
        return AbandonFight("the boss cannot be built");
    // Health is judged as a rounded whole number: 0.4 rounds to 0 and takes this branch, 0.5
    // rounds to 1 and is kept.
    if (std::lround(bossEntity->curHealth) <= 0) {
        // A continue from a sliver of health would start a fight already won.
        engine::Log::Warning("boss " + std::to_string(index) + ": starting fraction " +
                             std::to_string(percent) + " leaves no whole health point of " +
                             std::to_string(bossEntity->maxHealth) + "; the boss starts at full health");
        // Stored here too, so a retry through WaitToPlay also starts at full health. The entity
        // was configured with the old fraction and therefore has to be set up again.
        percent = 1;
        bossEntity->percent = 1;
        bossEntity->SetUpData();
    }
    if (e_Controller != nullptr) e_Controller->SetEnabled(false);
    bossCache->SetActive(true);
    // The boss watches the player's strikes and knock-downs.
    if (auto* executor = bossCache->GetComponent<PlayerController>())
        executor->animDelegate = playerCache->GetComponent<AnimationDelegate>();

    if (p_Controller != nullptr) p_Controller->ChangeEnemy(bossCache);
    // Must be set before the clip plays, because WaitForFight ignores the clip's event in any
    // other state.
    state_ = State::Waiting;
    PlayWaitAnim();
}

void BossModeController::PlayWaitAnim() {
    if (waitAnim == nullptr) return;
    waitAnim->gameObject().SetActive(true);
    waitAnim->Play(WaitAnim);
}

void BossModeController::WaitForFight() {
    if (state_ != State::Waiting) return;  // a clip ending after the fight was left releases nothing
    state_ = State::Fighting;
    SetControls(true);
    if (OnPlayManager::ins != nullptr) OnPlayManager::ins->RestartTimerCountDown();
}

void BossModeController::OnWin() {
    // The first result sets Idle, so a second win or lose event from the same fight does nothing.
    if (state_ == State::Idle) return;
    EndFight(winUi);  // the boss's own death has stopped the hazards
}

void BossModeController::OnLose() {
    if (state_ == State::Idle) return;
    StopHazards();
    EndFight(loseUi);
}

// Leaving shows no result screen, hence the null passed to EndFight. The wait clip is stopped as
// well, since the player may leave before the fighters are released.
void BossModeController::OnEndGame() {
    if (state_ == State::Idle) return;
    StopHazards();
    if (waitAnim != nullptr) waitAnim->Stop();
    EndFight(nullptr);
}

// Hiding both fighters also covers a set-up that failed halfway, when the player is already active
// but the boss is not. A null screen closes the fight without a result.
void BossModeController::EndFight(engine::GameObject* screen) {
    state_ = State::Idle;
    SetControls(false);
    for (engine::GameObject* fighter : {bossCache, playerCache})
        if (fighter != nullptr) fighter->SetActive(false);
    if (screen != nullptr) screen->SetActive(true);
}

// EndFight has to come before the event: this controller listens to OnEndGame too, and finding the
// state Idle it returns without cleaning up a second time.
void BossModeController::AbandonFight(const char* why) {
    engine::Log::Error("boss " + std::to_string(curIndex) + ": " + why + "; the fight is abandoned");
    StopHazards();
    EndFight(nullptr);
    Bus::PostEvent(*this, EventID::OnEndGame);
}

// EndFight hides the player without dropping the cached pointer, so the combo can still be read
// after the fight. Without a fighter or its SkillState the answer is 0.
int32_t BossModeController::GetMaxCombo() const {
    const SkillState* state = playerCache != nullptr ? playerCache->GetComponent<SkillState>() : nullptr;
    return state != nullptr ? state->maxCombo : 0;
}

void BossModeController::SetControls(bool enabled) {
    if (p_Controller != nullptr) p_Controller->SetEnabled(enabled);
    if (e_Controller != nullptr) e_Controller->SetEnabled(enabled);
}

}  // namespace game
