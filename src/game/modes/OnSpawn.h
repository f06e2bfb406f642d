#pragma once

// The arena's two edge markers: whenever its object becomes active, `right` and `left` go to the
// view's right and left edge, 0.2 world units in, at the height of the object's origin. It sits on
// the fight camera's object, so the markers ride with the view.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class OnSpawn : public engine::ComponentOf<OnSpawn> {
  public:
    /// World units between each marker and its edge of the view.
    static constexpr float kInset = 0.2f;

    engine::GameObject* right = nullptr;  ///< children of this object (owned by the scene)
    engine::GameObject* left = nullptr;
    /// Half the view's width, world units (the fight camera's at its closest zoom).
    float halfWidth = 6.4f;

    void OnEnable() override;
};

}  // namespace game
