#include "game/hazards/HeatedGroundEvnironment.h"

#include "engine/core/Log.h"
#include "game/hazards/EnvironmentController.h"
#include "game/hazards/HazardContact.h"

namespace game {

namespace {
bool GroundHot() {
    return EnvironmentController::ins != nullptr && EnvironmentController::ins->isHeatGround;
}
}  // namespace

void HeatedGroundEvnironment::OnTriggerStay2D(const engine::Contact2D& contact) {
    // Only the player arms it: another fighter standing there first must not hold it disarmed.
    Player* player = PlayerOf(contact);
    if (!GroundHot() || isWaitAttack || player == nullptr) return;
    isWaitAttack = true;
    countDownRoutine = StartCoroutine(CountDown(player));
}

void HeatedGroundEvnironment::OnTriggerExit2D(const engine::Contact2D& contact) {
    if (!GroundHot() || PlayerOf(contact) == nullptr) return;
    Disarm();
}

void HeatedGroundEvnironment::OnDisable() {
    Disarm();
}

void HeatedGroundEvnironment::Disarm() {
    isAttack = false;
    isWaitAttack = false;
    // Both routines are stopped, so stepping off and back on within a second restarts the 3 s.
    if (countDownRoutine != 0) StopCoroutine(countDownRoutine);
    if (hitRoutine_ != 0) StopCoroutine(hitRoutine_);
    countDownRoutine = 0;
    hitRoutine_ = 0;
}

engine::Routine HeatedGroundEvnironment::CountDown(Player* player) {
    co_await engine::WaitForSeconds(kArmSeconds);
    isAttack = true;
    countDownRoutine = 0;
    hitRoutine_ = StartCoroutine(Hitting(player));
}

engine::Routine HeatedGroundEvnironment::Hitting(Player* player) {
    while (isAttack) {
        isWaitAttack = true;
        co_await engine::WaitForSeconds(kHitSeconds);
        engine::Log::Info("Take Damage");
        if (isAttack) EnvironmentController::HitPlayer(player);
    }
    hitRoutine_ = 0;
}

}  // namespace game
