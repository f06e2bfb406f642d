#include "game/hazards/EnvironmentAttack.h"

#include "game/hazards/EnvironmentController.h"
#include "game/hazards/HazardContact.h"

namespace game {

namespace {
bool SpikesUp() {
    return EnvironmentController::ins != nullptr && EnvironmentController::ins->isWallSpike;
}
}  // namespace

void EnvironmentAttack::OnTriggerEnter2D(const engine::Contact2D& contact) {
    Player* player = PlayerOf(contact);
    if (player == nullptr) return;
    if (!SpikesUp()) {
        isAttack = false;
        return;
    }
    isAttack = true;
    touching_ = player;
    EnvironmentController::HitPlayer(player);
}

void EnvironmentAttack::OnTriggerStay2D(const engine::Contact2D& contact) {
    if (!SpikesUp() || isWait || PlayerOf(contact) == nullptr) return;
    isWait = true;
    repeat_ = StartCoroutine(Repeat());
}

void EnvironmentAttack::OnTriggerExit2D(const engine::Contact2D& contact) {
    // Only the player's own leaving ends the repeats: another fighter brushing the spikes and
    // leaving must not spare a player who is still pressed against them.
    if (PlayerOf(contact) == nullptr) return;
    isAttack = false;
    StopRepeat();
}

void EnvironmentAttack::OnDisable() {
    isAttack = false;
    StopRepeat();
}

void EnvironmentAttack::StopRepeat() {
    // A pending repeat is cancelled outright, so a quick re-touch cannot run two at once.
    if (repeat_ != 0) StopCoroutine(repeat_);
    repeat_ = 0;
    isWait = false;
}

engine::Routine EnvironmentAttack::Repeat() {
    while (true) {
        co_await engine::WaitForSeconds(kRepeatSeconds);
        if (!isAttack) break;
        EnvironmentController::HitPlayer(touching_);
    }
    repeat_ = 0;
    isWait = false;
}

}  // namespace game
