/*
 * Installs two captureless lambdas as the fight services' hazard hooks; each looks the director up
 * again whenever it is called.
 */
#include "scene/hazards/HazardHooks.h"

#include <string>

#include "game/combat/FightServices.h"
#include "game/hazards/EnvironmentController.h"

namespace game {

void ConnectHazardHooks(FightServices& services) {
    services.SetEnvironment = [](const std::string& environment, int32_t level) {
        // Tested per call, so the hooks may be installed before a director exists.
        if (EnvironmentController::ins != nullptr)
            EnvironmentController::ins->SetEnvironment(environment, level);
    };
    services.StopEnvironment = [] {
        if (EnvironmentController::ins != nullptr) EnvironmentController::ins->StopEnvironment();
    };
}

}  // namespace game
