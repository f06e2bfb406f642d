#pragma once

// Shows one object now and then at a random place across the view: every `timeToSpawn` seconds
// the object (made from `templateObject` the first time) moves to a random x within the camera's
// half-width plus `offset` and shows for `timeToDespawn` seconds. It keeps that one object for
// its whole life.

#include "engine/core/Vector2.h"
#include "engine/platform/Random.h"
#include "engine/scene/Component.h"
#include "game/ui/Resolution.h"

namespace engine {
class GameObject;
}

namespace game {

class SpawnerItem : public engine::ComponentOf<SpawnerItem> {
  public:
    const engine::GameObject* templateObject = nullptr;   ///< what to show (a template scene object)
    engine::GameObject* goCache = nullptr;                ///< the one object, once made
    float timeToSpawn = 4;                                ///< seconds between two showings
    float timeToSpawnCount = 0;                           ///< seconds until the next
    float timeToDespawn = 1.8f;                           ///< seconds an object stays shown
    engine::Vector2 cameraSize = Resolution::CameraSize;  ///< half the view's width and height, world units
    engine::Vector2 border{};                             ///< half-extent of the area, worked out at start
    engine::Vector2 offset{};                             ///< added to `cameraSize` to give `border`
    engine::Vector2 baseVector{};                         ///< where the first object is made (its x is drawn)

    void Start() override;
    void Update() override;
    /// Shows the object at a random x (made at `baseVector` the first time) and has it hidden
    /// again after `timeToDespawn`.
    void Spawn();
    /// Hides the object, if there is one.
    void Despawn();

  private:
    engine::Random random_{0x59a3};
};

}  // namespace game
