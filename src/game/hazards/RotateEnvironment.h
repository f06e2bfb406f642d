#pragma once

// The guillotine: a spinning blade that sweeps left and right across the arena and hits a player
// once each time it reaches them. Turns at `border.x` = half the view width + `offset.x` on either
// side of the origin. Motion uses scaled frame time, so it stands still while the fight is paused.

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace game {

class Player;

class RotateEnvironment : public engine::ComponentOf<RotateEnvironment> {
  public:
    float rotSpeed = 360;      ///< degrees per second, counter-clockwise
    bool isMoveRight = true;   ///< current (at start: first) direction of travel
    float moveSpeed = 2.5f;    ///< world units per second
    engine::Vector2 offset{};  ///< added to the view's half extents to give `border`
    engine::Vector2 border{};  ///< computed at Start

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(const engine::Contact2D& contact) override;
    void OnTriggerExit2D(const engine::Contact2D& contact) override;

  private:
    // Should a fighter meet the blade with several colliders, one pass is still one hit.
    Player* touching_ = nullptr;
    int touchingColliders_ = 0;
};

}  // namespace game
