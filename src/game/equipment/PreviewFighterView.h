#pragma once

// Marks a widget as the stage of a preview fighter: the front-end draws `fighter` (an object
// with a skeleton) inside this widget's rectangle, feet near its bottom, while the widget shows.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class PreviewFighterView : public engine::ComponentOf<PreviewFighterView> {
  public:
    const engine::GameObject* fighter = nullptr;  ///< the preview fighter drawn here
    /// World units of the fighter's height that fit the widget's height.
    float worldHeight = 2.3f;
};

}  // namespace game
