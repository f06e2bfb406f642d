/*
 * Shows the state of a campaign match: round markers for both sides and the final result screen.
 * It keeps its own win counts, separate from CampaignController's, and advances them from the same
 * bus events. The two stay in step because both reset on OnPlayCampaignGame and count one win per
 * result.
 */
#include "game/modes/CampaignModeManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/modes/CampaignController.h"

namespace game {

using Bus = EventDispatcherExtension;

void CampaignModeManager::Start() {
    Bus::RegisterListener(*this, EventID::OnPlayCampaignGame,
                          Callback(this, &CampaignModeManager::OnPlayCampaign));
    Bus::RegisterListener(*this, EventID::OnCampaignModeWin,
                          Callback(this, &CampaignModeManager::OnPlayerWin));
    Bus::RegisterListener(*this, EventID::OnCampaignModeLose,
                          Callback(this, &CampaignModeManager::OnPlayerLose));
}

void CampaignModeManager::OnPlayCampaign() {
    if (campaignUI != nullptr) campaignUI->SetActive(true);
    // The last match's result goes away with it, whichever way the new one was started.
    Back();
    playerWinCount = enemyWinCount = 0;
    for (auto* markers : {&playerIm, &enemyIm})
        for (engine::Image* marker : *markers)
            if (marker != nullptr) marker->sprite = noneIm;
}

void CampaignModeManager::MarkRound(std::vector<engine::Image*>& markers, int32_t& counter,
                                    engine::GameObject* screen) {
    // The count before this win is the marker's index, so the first win fills marker 0 and the
    // second marker 1. A missing marker is only logged; the count still advances, so the result
    // screen appears regardless.
    const auto n = static_cast<size_t>(counter);
    if (n < markers.size() && markers[n] != nullptr)
        markers[n]->sprite = winIm;
    else
        engine::Log::Error("campaign overlay: no round marker " + std::to_string(n));
    counter += 1;
    // Only the round that decides the match shows its screen, so a match shows one result once.
    if (counter == CampaignController::kWinsToTakeMatch && screen != nullptr) screen->SetActive(true);
}

void CampaignModeManager::OnPlayerWin() {
    MarkRound(playerIm, playerWinCount, winUI);
}

// A lost round is drawn as a win in the opponent's row.
void CampaignModeManager::OnPlayerLose() {
    MarkRound(enemyIm, enemyWinCount, loseUI);
}

void CampaignModeManager::Back() {
    if (winUI != nullptr) winUI->SetActive(false);
    if (loseUI != nullptr) loseUI->SetActive(false);
}

}  // namespace game
