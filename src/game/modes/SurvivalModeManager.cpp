/*
 * Switches two scene panels on bus events: a starting run shows the overlay and clears a lose
 * screen left from an earlier run, while a loss shows the lose screen and leaves the overlay as it
 * is.
 */
#include "game/modes/SurvivalModeManager.h"

#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"

namespace game {

using Bus = EventDispatcherExtension;

void SurvivalModeManager::Start() {
    Bus::RegisterListener(*this, EventID::OnPlaySurvivalMode,
                          Callback(this, &SurvivalModeManager::OnPlaySurvivalMode));
    Bus::RegisterListener(*this, EventID::OnSurvivalLose, Callback(this, &SurvivalModeManager::OnLose));
}

void SurvivalModeManager::OnPlaySurvivalMode() {
    if (survivalMode != nullptr) survivalMode->SetActive(true);
    if (loseUI != nullptr) loseUI->SetActive(false);
}

void SurvivalModeManager::OnLose() {
    if (loseUI != nullptr) loseUI->SetActive(true);
}

}  // namespace game
