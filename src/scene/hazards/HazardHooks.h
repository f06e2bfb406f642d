#pragma once

// Connects the fighters' hazard hooks (the boss's set-up and death) to the scene's hazard
// director, so combat never names the director itself.

namespace game {

struct FightServices;

/// Fills `services.SetEnvironment` and `services.StopEnvironment` with calls on
/// `EnvironmentController::ins` (nothing happens while there is no director).
void ConnectHazardHooks(FightServices& services);

}  // namespace game
