/*
 * Builds and keeps up an endless practice fight. StartTraining borrows the campaign mode and the
 * fight screen, sets up both fighters and hands the opponent to TrainingDummy, which decides how
 * it acts. From then on, health events schedule a delayed refill for a fighter that reaches zero,
 * with one pending id per fighter. isTraining gates the handlers, and OnEndGame undoes what the
 * start changed on the fight screen.
 */
#include "game/modes/TrainingController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/Enemy.h"
#include "game/combat/Player.h"
#include "game/combat/SkillState.h"
#include "game/core/EventDispatcher.h"
#include "game/core/LevelFiles.h"
#include "game/core/NameTables.h"
#include "game/input/GetCommandInput.h"
#include "game/input/PlayerController.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeServices.h"
#include "game/modes/MultiTarget.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/SharedFighter.h"

namespace game {
namespace {

using Bus = EventDispatcherExtension;

constexpr engine::Vector2 kPlayerScale{1, 1};
constexpr engine::Vector2 kEnemyScale{-1, 1};
// What the fight screen's clock shows while no clock runs.
constexpr const char* kNoClock = "--";

}  // namespace

void TrainingController::Awake() {
    ins = this;
    // Looked up once on this same object; it may be null, and the opponent then simply stands with
    // its behaviour off.
    dummy = gameObject().GetComponent<TrainingDummy>();
}

void TrainingController::Start() {
    Bus::RegisterListener(*this, EventID::OnUpdateHealth,
                          Callback(this, &TrainingController::OnUpdateHealth));
    Bus::RegisterListener(*this, EventID::OnEndGame, Callback(this, &TrainingController::OnEndGame));
}

void TrainingController::OnDestroy() {
    if (ins == this) ins = nullptr;
}

bool TrainingController::StartTraining(int32_t levelIndex, DummyBehaviour chosen) {
    level = std::clamp(levelIndex, 0, LevelFiles::kCampaignLevelCount - 1);
    behaviour = chosen;
    refillAsked_ = false;
    // A refill left over from an earlier fight must not fire into the new one.
    CancelRefills();
    GameController* root = GameController::ins;
    // The camera and the fight screen follow the regular opponent, as in a campaign fight.
    if (root != nullptr) root->mode = GameMode::Campaign;
    OnPlayManager* screen = onPlay;
    // Rounds must not end here when health runs out. The flag belongs to the shared fight screen,
    // so both failure paths below and OnEndGame set it back to true.
    if (screen != nullptr) screen->endsRounds = false;
    ModeServices::Call(&ModeServices::ShowPlayUI);

    const SharedFighter<GetCommandInput> playerFighter{
        playerCache,           p_Pos, p_Controller, playerTemplate, &GameController::playerCache,
        &GameController::p_Pos};
    const SharedFighter<ShortATAI> enemyFighter{
        enemyCache, e_Pos, e_Controller, enemyTemplate, &GameController::enemyCache, &GameController::e_Pos};
    engine::GameObject* player = playerFighter.Obtain(scene());
    engine::GameObject* enemy = enemyFighter.Obtain(scene());
    auto* playerEntity = player != nullptr ? player->GetComponent<Player>() : nullptr;
    auto* enemyEntity = enemy != nullptr ? enemy->GetComponent<Enemy>() : nullptr;
    if (playerEntity == nullptr || enemyEntity == nullptr) {
        engine::Log::Error("training: no fighter to train with; the room stays closed");
        if (screen != nullptr) screen->endsRounds = true;
        return false;
    }
    PlaceFighter(*player, p_Pos, kPlayerScale);
    PlaceFighter(*enemy, e_Pos, kEnemyScale);
    // Config comes before Drive further down, because Drive takes the opponent's current health as
    // its starting point for noticing strikes.
    if (!playerEntity->SetUpData() || !enemyEntity->Config(level, GameMode::Campaign)) {
        engine::Log::Error("training: the fighters of level " + std::to_string(level + 1) +
                           " cannot be set up; the room stays closed");
        if (screen != nullptr) screen->endsRounds = true;
        return false;
    }
    player->SetActive(true);
    enemy->SetActive(true);
    // The dummy's level names its prize; a training fight pays none.
    if (root != nullptr) root->coinGetInLevel = 0;
    if (auto* executor = enemy->GetComponent<PlayerController>())
        executor->animDelegate = player->GetComponent<AnimationDelegate>();
    // Must come before Drive, which switches the opponent's ShortATAI on again for AsLevel; in the
    // other order that dummy would be left standing.
    if (e_Controller != nullptr) e_Controller->SetEnabled(false);
    if (p_Controller != nullptr) {
        p_Controller->ResetInput();
        p_Controller->ChangeEnemy(enemy);
        p_Controller->SetEnabled(true);
    }
    if (dummy != nullptr) dummy->Drive(*enemy, behaviour);
    if (screen != nullptr && screen->timeCountDown != nullptr) screen->timeCountDown->text = kNoClock;
    if (MultiTarget::ins != nullptr) MultiTarget::ins->OnPlayTraining();
    // Set at the end, so when no fight was under way, health events raised during the set-up
    // schedule no refill.
    isTraining = true;
    hasTrained = true;
    return true;
}

void TrainingController::ChangeBehaviour(DummyBehaviour chosen) {
    if (!isTraining || dummy == nullptr || enemyCache == nullptr) return;
    behaviour = chosen;
    dummy->Drive(*enemyCache, chosen);
}

void TrainingController::Refill() {
    if (!isTraining) return;
    // A fighter that fell one second ago still has a call due in 0.5 s; left pending, it would
    // fill the bar a second time in the middle of the fight.
    CancelRefills();
    for (engine::GameObject* fighter : {playerCache, enemyCache}) StandUpRefilled(fighter);
}

void TrainingController::OnUpdateHealth(const HealthInfor& infor) {
    if (!isTraining || infor.curHealth > 0) return;
    const bool player = infor.type == CharacterType::Player;
    engine::ScheduleId& pending = player ? playerRefill_ : enemyRefill_;
    // Further strikes on a fighter already at zero neither restart the delay nor add a second
    // call.
    if (pending != 0) return;
    engine::GameObject* fighter = player ? playerCache : enemyCache;
    // The id is cleared when the call fires; if it stayed set, the check above would block the
    // refill after the fighter's next fall.
    pending = Invoke(
        [this, player, fighter] {
            (player ? playerRefill_ : enemyRefill_) = 0;
            StandUpRefilled(fighter);
        },
        kRefillDelay);
}

void TrainingController::StandUpRefilled(engine::GameObject* fighter) {
    if (fighter == nullptr) return;
    auto* entity = fighter->GetComponent<Entity>();
    if (entity == nullptr) return;
    SkillState* state = entity->skillState();
    // A fallen fighter gets up; one still standing keeps what it is doing.
    if (state != nullptr && (state->isFallOver || entity->curHealth <= 0)) {
        state->SetDefaults();
        if (entity->anim != nullptr) entity->anim->SetTrigger(Parameters::IS_IDLE);
    }
    // Restored last, because the test above reads the old health: a fighter at zero that is not
    // flagged isFallOver must still be put back to idle.
    entity->RestoreHealth();
}

void TrainingController::CancelRefills() {
    for (engine::ScheduleId* pending : {&playerRefill_, &enemyRefill_}) {
        if (*pending != 0) CancelInvoke(*pending);
        *pending = 0;
    }
}

void TrainingController::OnEndGame() {
    // OnEndGame is shared with the other modes, so one that ends outside training must not touch
    // the fight screen or the controls.
    if (!isTraining) return;
    isTraining = false;
    refillAsked_ = false;
    // Without this, a fallen fighter would still stand up after the room was left.
    CancelRefills();
    if (onPlay != nullptr) onPlay->endsRounds = true;
    if (p_Controller != nullptr) p_Controller->SetEnabled(false);
    if (dummy != nullptr) dummy->Release();
}

}  // namespace game
