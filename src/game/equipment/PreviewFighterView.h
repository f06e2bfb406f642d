#pragma once

// Marks a widget as the stage of a preview fighter: the front-end draws `fighter` (an object
// with a skeleton) inside this widget's rectangle, feet near its bottom, while the widget shows.

#include "engine/render/Camera2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasRect.h"

namespace engine {
class GameObject;
}

namespace game {

class PreviewFighterView : public engine::ComponentOf<PreviewFighterView> {
  public:
    const engine::GameObject* fighter = nullptr;  ///< the preview fighter drawn here
    /// World units of the fighter's height that fit the widget's height.
    float worldHeight = 2.3f;
    /// Where the feet stand across the stage and down it, as fractions of its width from the left
    /// and of its height from the top.
    float feetAcross = 0.5f;
    float feetDown = 0.92f;

    /// The camera that draws the fighter in `stage` (its canvas rectangle).
    engine::Camera2D CameraFor(const engine::CanvasRect& stage) const;
};

}  // namespace game
