/*
 * Counts down each frame and, once the count is used up, places and shows a single reused object,
 * with a delayed call to hide it again.
 */
#include "game/equipment/SpawnerItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace game {

void SpawnerItem::Start() {
    timeToSpawnCount = timeToSpawn;
    border = {cameraSize.x + offset.x, cameraSize.y + offset.y};
}

void SpawnerItem::Update() {
    // The frame that brings the count to zero or below does not spawn; the next one does, and
    // refills the count without subtracting its own time.
    if (timeToSpawnCount <= 0) {
        Spawn();
        timeToSpawnCount = timeToSpawn;
    } else {
        timeToSpawnCount -= engine::Time::deltaTime();
    }
}

void SpawnerItem::Spawn() {
    const float x = random_.Range(-border.x, border.x);
    // Later showings change only x and keep the object's present y; `baseVector` sets the height
    // just once.
    if (goCache != nullptr) {
        goCache->SetPosition({x, goCache->position().y});
        goCache->SetActive(true);
    } else if (templateObject != nullptr) {
        baseVector.x = x;
        goCache = &scene().Instantiate(*templateObject);
        goCache->SetPosition(baseVector);
    }
    Invoke([this] { Despawn(); }, timeToDespawn);
}

void SpawnerItem::Despawn() {
    if (goCache != nullptr) goCache->SetActive(false);
}

}  // namespace game
