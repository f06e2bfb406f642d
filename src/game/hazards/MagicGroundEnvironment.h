#pragma once

// Weakening zone: while the player stands inside, their strike damage is lowered by the
// director's `damage` fraction (E8 at level 2 leaves 70 %). The reduction is held to [0, 1], and
// the full damage comes back when the player leaves, when the zone goes away and when the
// environment stops.

#include "engine/scene/Component.h"

namespace game {

class Player;

class MagicGroundEnvironment : public engine::ComponentOf<MagicGroundEnvironment> {
  public:
    void OnTriggerEnter2D(const engine::Contact2D& contact) override;
    void OnTriggerExit2D(const engine::Contact2D& contact) override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Gives the weakened player back `maxDamage`; nothing when nobody is inside.
    void Release();

    /// The player weakened now, or null. Fighters live as long as the scene, so the pointer
    /// stays valid while the zone does.
    Player* weakened() const { return weakened_; }

  private:
    Player* weakened_ = nullptr;
};

}  // namespace game
