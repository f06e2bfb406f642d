#pragma once

// One laser beam's probe: while armed, it casts a ray each frame along the beam and gives the
// first player it crosses one hazard hit; each arming hits at most once. The ray starts at the
// probe object's world position + `beginPos`, so a beam shot under the camera stays where it is
// drawn while the view moves. Paused frames cast nothing.

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace game {

class TriggerAttackEnvironment : public engine::ComponentOf<TriggerAttackEnvironment> {
  public:
    /// World units the ray reaches.
    static constexpr float kRayLength = 20;

    engine::Vector2 directon{};    ///< the beam's direction (any length)
    bool isCheckHit = false;       ///< armed: cast every frame
    engine::Vector2 beginPos{};    ///< ray start from the probe object's position, world units
    std::uint32_t mask = 0;        ///< layers the ray sees: only the player's (set by the scene)
    bool isCanTakeDamage = false;  ///< this arming has not hit yet

    /// Arms the probe along `direc` from `beginPos` (relative to the probe's object).
    void SetDirection(engine::Vector2 direc, engine::Vector2 beginPos);
    /// Disarms it.
    void SetNoHit();

    void Update() override;
};

}  // namespace game
