/*
 * Relays hazard calls to whichever `EnvironmentController` is current. Each hazard method passes a
 * member pointer to one shared helper, which makes the null check for them all. The stored
 * environment name and level take no part in these calls.
 */
#include "game/hazards/BossController.h"

#include "game/hazards/EnvironmentController.h"

namespace game {

namespace {
/// Calls `action` on the director, if there is one.
void Forward(void (EnvironmentController::*action)()) {
    // The director is looked up at every call, so none is held here that could outlive its scene.
    if (EnvironmentController::ins != nullptr) (EnvironmentController::ins->*action)();
}
}  // namespace

void BossController::Awake() {
    ins = this;
}

void BossController::OnDestroy() {
    // Clears the pointer only if it still names this object, so a companion that woke later keeps
    // its place.
    if (ins == this) ins = nullptr;
}

void BossController::SetEnvironment(const std::string& _envi, int _enviLevel) {
    enviName = _envi;
    enviLevel = _enviLevel;
}

void BossController::ShowHeatedGround() {
    Forward(&EnvironmentController::ShowHeatedGround);
}
void BossController::ShowGuillotine() {
    Forward(&EnvironmentController::ShowGuillotine);
}
void BossController::ShowLaser() {
    Forward(&EnvironmentController::ShowLaser);
}
void BossController::SetCantJump() {
    Forward(&EnvironmentController::SetCantJump);
}
void BossController::SetCantBlock() {
    Forward(&EnvironmentController::SetCantBlock);
}
void BossController::SetWallSpike() {
    Forward(&EnvironmentController::SetWallSpike);
}
void BossController::ShowIceSpike() {
    Forward(&EnvironmentController::ShowIceSpike);
}
void BossController::ShowThunder() {
    Forward(&EnvironmentController::ShowThunder);
}
void BossController::ShowMagicGround() {
    Forward(&EnvironmentController::ShowMagicGround);
}

}  // namespace game
