#pragma once

// A shown hit effect: it stays visible for `lifetime` seconds of game time after it is activated,
// then deactivates itself so the effect pool can hand it out again.

#include "engine/scene/Component.h"

namespace game {

class HitEffect : public engine::ComponentOf<HitEffect> {
  public:
    float lifetime = 0.3f;  ///< seconds of game time

    void OnEnable() override;
};

}  // namespace game
