#pragma once

// A strike that hits once on arrival: a player (a fighter tagged "Player" with a `Player`
// component) whose body enters its trigger takes one hazard hit. The lightning bolt and the
// rising ice spikes use it.

#include "engine/scene/Component.h"

namespace game {

class ThunderAttack : public engine::ComponentOf<ThunderAttack> {
  public:
    void OnTriggerEnter2D(const engine::Contact2D& contact) override;
};

}  // namespace game
