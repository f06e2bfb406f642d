/*
 * Casts a ray per frame while both flags are up, and gives the player it meets a hazard hit.
 * SetDirection opens a shot, Update does the casting, and SetNoHit closes the shot.
 */
#include "game/hazards/TriggerAttackEnvironment.h"

#include "engine/core/Log.h"
#include "engine/physics/components/Collider2D.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/combat/Player.h"
#include "game/hazards/EnvironmentController.h"

namespace game {

void TriggerAttackEnvironment::SetDirection(engine::Vector2 direc, engine::Vector2 begin) {
    isCheckHit = true;
    directon = direc;
    beginPos = begin;
    // Raised again for each shot, because a hit or a wrong target during the previous one lowers
    // it.
    isCanTakeDamage = true;
}

void TriggerAttackEnvironment::SetNoHit() {
    isCheckHit = false;
    isCanTakeDamage = false;
}

void TriggerAttackEnvironment::Update() {
    if (!isCheckHit || !isCanTakeDamage || engine::Time::deltaTime() <= 0) return;
    const engine::Physics2D* physics = engine::Physics2D::Find(scene());
    if (physics == nullptr) return;
    const auto hit = physics->RayCast(gameObject().position() + beginPos, directon, kRayLength, mask);
    if (!hit || hit->collider == nullptr) return;
    // The mask should see only the player's colliders; a hit zone counts for its fighter.
    Player* player = hit->collider->gameObject().GetComponentInParent<Player>();
    if (player == nullptr) {
        engine::Log::Error("TriggerAttackEnvironment: laser ray hit \"" + hit->collider->gameObject().name() +
                           "\", which is no player; check the probe's mask");
        isCanTakeDamage = false;  // once per shot, not once per frame
        return;
    }
    // A hit that is not accepted leaves isCanTakeDamage up, so the next frame casts again; an
    // accepted one ends this shot's casting.
    if (!EnvironmentController::HitPlayer(player)) return;
    engine::Log::Info("Hit now");
    isCanTakeDamage = false;
}

}  // namespace game
