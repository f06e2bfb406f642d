/*
 * Spins its object while sweeping it between two limits that Start derives from the view, and
 * deals hazard hits through trigger callbacks that count the player's overlapping colliders.
 */
#include "game/hazards/RotateEnvironment.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/hazards/EnvironmentController.h"
#include "game/hazards/HazardContact.h"

namespace game {

void RotateEnvironment::Start() {
    const engine::Vector2 view =
        EnvironmentController::ins != nullptr ? EnvironmentController::ins->cameraSize : engine::Vector2{};
    border = view + offset;
}

void RotateEnvironment::Update() {
    const float dt = engine::Time::deltaTime();
    engine::GameObject& object = gameObject();
    object.SetLocalRotation(object.localRotation() + rotSpeed * dt);

    engine::Vector2 position = object.position();
    // Testing the direction as well lets a blade that overshot the edge travel back instead of
    // flipping again on the next frame.
    if (isMoveRight && position.x >= border.x) {
        isMoveRight = false;
        return;
    }
    if (!isMoveRight && position.x <= -border.x) {
        isMoveRight = true;
        return;
    }
    position.x += (isMoveRight ? moveSpeed : -moveSpeed) * dt;
    object.SetPosition(position);
}

void RotateEnvironment::OnTriggerEnter2D(const engine::Contact2D& contact) {
    Player* player = PlayerOf(contact);
    if (player == nullptr) return;
    if (player != touching_) {
        touching_ = player;
        touchingColliders_ = 0;
    }
    // The old count is tested: with two colliders the first entry (0) hits, the second (1) does
    // not, and both must leave before another hit.
    if (touchingColliders_++ == 0) EnvironmentController::HitPlayer(player);
}

void RotateEnvironment::OnTriggerExit2D(const engine::Contact2D& contact) {
    if (PlayerOf(contact) == touching_ && touchingColliders_ > 0) --touchingColliders_;
}

}  // namespace game
