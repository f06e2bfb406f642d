/*
 * Builds the plate's text from the fight's controllers, training first and then by mode. Their
 * indices count from 0 and the plate from 1, so a campaign curIndex of 2 reads "RIVAL  LV 3".
 */
#include "app/RivalName.h"

#include "game/modes/BossModeController.h"
#include "game/modes/CampaignController.h"
#include "game/modes/EnemyLooks.h"
#include "game/modes/GameController.h"
#include "game/modes/SurvivalController.h"
#include "game/modes/TrainingController.h"
#include "scene/fight/FightSceneBuilder.h"

namespace app {

std::string RivalName(const game::FightScene& fight) {
    // Tested before the mode, so a running training fight shows the dummy whatever the mode says.
    if (const game::TrainingController* training = fight.training;
        training != nullptr && training->isTraining)
        return "DUMMY  LV " + std::to_string(training->level + 1);
    switch (fight.gameController->mode) {
        case game::GameMode::BossMode: {
            // The boss list names the boss by its look; the plate says the same.
            const int32_t boss = fight.bossMode->curIndex;
            std::string name = game::EnemyLooks::Name(boss);
            return name.empty() ? "BOSS " + std::to_string(boss + 1) : name;
        }
        case game::GameMode::Survival:
            return "RIVAL  #" + std::to_string(fight.survival->curIndex + 1);
        case game::GameMode::Campaign:
            // Leaves the switch for the shared return below, which also serves any value without a
            // case.
            break;
    }
    return "RIVAL  LV " + std::to_string(fight.campaign->curIndex + 1);
}

}  // namespace app
