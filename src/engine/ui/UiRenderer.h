#pragma once

namespace engine {

class Canvas;
class Scene;
class UiDrawTarget;

/// Draws widgets: walks canvas trees in order (canvases by sorting order, objects before their
/// children) and sends each enabled `Image` and `Text` of an active object, each `RectMask`
/// clip, and each object's place in the order (`UiDrawTarget::AfterWidget`) to a draw target.
/// Reads the widgets; changes nothing.
class UiRenderer {
  public:
    /// Draws one canvas's tree.
    static void Draw(const Canvas& canvas, UiDrawTarget& target);
    /// Draws every active canvas of the scene, bottom first.
    static void DrawScene(const Scene& scene, UiDrawTarget& target);
};

}  // namespace engine
