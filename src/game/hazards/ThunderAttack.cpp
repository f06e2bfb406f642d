/*
 * Turns a trigger entry into one hazard hit, provided the contact resolves to a player whose
 * object carries the player tag.
 */
#include "game/hazards/ThunderAttack.h"

#include "game/core/NameTables.h"
#include "game/hazards/EnvironmentController.h"
#include "game/hazards/HazardContact.h"

namespace game {

void ThunderAttack::OnTriggerEnter2D(const engine::Contact2D& contact) {
    Player* player = PlayerOf(contact);
    if (player == nullptr || !player->gameObject().CompareTag(Tags::PLAYER)) return;
    EnvironmentController::HitPlayer(player);
}

}  // namespace game
