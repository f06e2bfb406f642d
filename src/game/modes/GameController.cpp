/*
 * Holds the state of the running match and keeps it current through bus events. A mode start event
 * resets the per-match counters, a wait-to-fight event opens the counting of hits, and the health
 * reports after it settle who struck first. Start registers the handlers and also copies
 * c_Campaign to CampaignController::ins, so c_Campaign must be set before Start runs.
 */
#include "game/modes/GameController.h"

#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/core/HealthInfor.h"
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
    Bus::RegisterListener(*this, EventID::OnUpdateHealth, Callback(this, &GameController::OnUpdateHealth));
    for (EventID released :
         {EventID::OnWaitTFightCampaign, EventID::OnWaitToFightSurvival, EventID::OnWaitToFightBossMode})
        Bus::RegisterListener(*this, released, Callback(this, &GameController::OnFightReleased));
}

void GameController::OnDestroy() {
    // The test leaves ins alone when a newer instance has already taken it over.
    if (ins == this) ins = nullptr;
}

void GameController::ResetFight(GameMode newMode) {
    maxCombo = 0;
    isFirstStrike = false;
    firstHitSeen_ = false;
    released_ = false;
    coinGetInLevel = 0;
    mode = newMode;
    // Unlike the fields above, the match count is not cleared, so each match started gets its own
    // number.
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

void GameController::OnFightReleased() {
    released_ = true;
}

void GameController::OnUpdateHealth(const HealthInfor& infor) {
    const auto side = static_cast<size_t>(infor.type);
    if (side >= lastHealth_.size()) return;
    // A fall from the health last reported, once the fighters are released, is a hit; the set-up
    // before (full health, or a boss continued at what it had left) and a new round's are not.
    const float before = lastHealth_[side] >= 0 ? lastHealth_[side] : infor.maxHealth;
    lastHealth_[side] = infor.curHealth;
    // Reports before the release stop here, but lastHealth_ is already updated, so the first real
    // hit is measured from the health set up for the match.
    if (!released_ || firstHitSeen_ || !(infor.curHealth < before)) return;
    firstHitSeen_ = true;
    // The report names the side that was hurt: the opponent falling first, say from 100 to 92,
    // gives true, and the player falling first gives false.
    isFirstStrike = infor.type != CharacterType::Player;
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
