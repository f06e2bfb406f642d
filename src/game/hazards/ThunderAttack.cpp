#include "game/hazards/ThunderAttack.h"

#include "game/core/NameTables.h"
#include "game/hazards/EnvironmentController.h"
#include "game/hazards/HazardContact.h"

namespace game {

void ThunderAttack::OnTriggerEnter2D(const engine::Contact2D& contact) {
    if (contact.other == nullptr || !contact.other->CompareTag(Tags::PLAYER)) return;
    EnvironmentController::HitPlayer(PlayerOn(contact));
}

}  // namespace game
