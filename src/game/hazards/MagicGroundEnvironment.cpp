/*
 * Lowers a player's damage on entry and restores it through Release, which exit, disabling and
 * destruction share; weakened_ remembers whom to restore, and clearing it turns a repeated call
 * into a no-op.
 */
#include "game/hazards/MagicGroundEnvironment.h"

#include <algorithm>

#include "game/hazards/EnvironmentController.h"
#include "game/hazards/HazardContact.h"

namespace game {

void MagicGroundEnvironment::OnTriggerEnter2D(const engine::Contact2D& contact) {
    Player* player = PlayerOf(contact);
    if (player == nullptr || EnvironmentController::ins == nullptr) return;
    const float cut = std::clamp(EnvironmentController::ins->damage, 0.0f, 1.0f);
    // A director value of 0.3 leaves 0.7 of maxDamage; starting from maxDamage keeps a second
    // entry from compounding the cut.
    player->damage = (1 - cut) * player->maxDamage;
    weakened_ = player;
}

void MagicGroundEnvironment::OnTriggerExit2D(const engine::Contact2D& contact) {
    if (PlayerOf(contact) != nullptr) Release();
}

void MagicGroundEnvironment::OnDisable() {
    Release();
}

void MagicGroundEnvironment::OnDestroy() {
    Release();
}

void MagicGroundEnvironment::Release() {
    if (weakened_ == nullptr) return;
    weakened_->damage = weakened_->maxDamage;
    weakened_ = nullptr;
}

}  // namespace game
