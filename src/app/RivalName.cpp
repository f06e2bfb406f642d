#include "app/RivalName.h"

#include "game/modes/BossModeController.h"
#include "game/modes/CampaignController.h"
#include "game/modes/GameController.h"
#include "game/modes/SurvivalController.h"
#include "game/modes/TrainingController.h"
#include "scene/fight/FightSceneBuilder.h"

namespace app {

std::string RivalName(const game::FightScene& fight) {
    if (const game::TrainingController* training = fight.training;
        training != nullptr && training->isTraining)
        return "DUMMY  LV " + std::to_string(training->level + 1);
    switch (fight.gameController->mode) {
        case game::GameMode::BossMode:
            return "BOSS " + std::to_string(fight.bossMode->curIndex + 1);
        case game::GameMode::Survival:
            return "RIVAL  #" + std::to_string(fight.survival->curIndex + 1);
        case game::GameMode::Campaign:
            break;
    }
    return "RIVAL  LV " + std::to_string(fight.campaign->curIndex + 1);
}

}  // namespace app
