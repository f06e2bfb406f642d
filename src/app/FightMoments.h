#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "game/core/Enums.h"

namespace engine {
class GameObject;
}

namespace game {
class EffectPooler;
}

namespace app {

/// What the front-end remembers between logic steps to show a fight's moments: how long each hit
/// effect on screen has been up, which effects appeared in the last step (a blocked strike shows
/// an impact, a landed one a slash) and how long ago each fighter last lost health (its flash).
/// It only reads the fight.
class FightMoments {
  public:
    /// A hit effect on screen.
    struct Effect {
        const engine::GameObject* object = nullptr;
        game::EffectType type = game::EffectType::Hit;
        float age = 0;  ///< seconds of game time since it appeared
    };
    enum Side { kPlayer = 0, kOpponent = 1 };

    /// Takes in one logic step of `seconds` scaled game time: the pool's active effects (a null
    /// pool shows none) and the fighters' health (null: no fighter on that side).
    void Update(const game::EffectPooler* pool, const std::array<const engine::GameObject*, 2>& fighters,
                float seconds);

    const std::vector<Effect>& effects() const { return effects_; }
    /// Effects of `type` that appeared in the last update.
    int Appeared(game::EffectType type) const { return appeared_[static_cast<std::size_t>(type)]; }
    /// Seconds of game time since the fighter on `side` last lost health; large when it has not.
    float SinceHit(Side side) const { return sides_[side].sinceHit; }

  private:
    struct Fighter {
        const engine::GameObject* object = nullptr;
        float health = 0;
        float sinceHit = 1e6f;
    };
    std::vector<Effect> effects_;
    std::array<int, 3> appeared_{};
    std::array<Fighter, 2> sides_{};
};

}  // namespace app
