#pragma once

#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/ui/CanvasRect.h"
#include "engine/ui/UiDrawTarget.h"

namespace engine {
class Renderer;
class Scene;
}  // namespace engine

namespace game {
class PreviewFighterView;
}

namespace app {

/// The screens' widgets, with each preview fighter drawn at its stage's place in the widget
/// order (so a panel shown over the stage covers the fighter), split into the picture's two
/// layers. With no fight up the widgets are the back layer, which the program keeps in a texture
/// while previews move every frame: the back pass draws every widget but the previews and what
/// is drawn over them, the front pass exactly those, in order. A drawing counts as over a preview
/// when it comes after the preview and overlaps it or a drawing already counted as over it.
class WidgetLayers : public engine::UiDrawTarget {
  public:
    enum class Pass {
        All,    ///< everything and the previews, in order (over a fight)
        Back,   ///< what lies under or beside the previews
        Front,  ///< the previews and what lies over them
    };

    /// Forwards to `widgets` and draws the previews through `renderer` (both must outlive this).
    WidgetLayers(engine::UiDrawTarget& widgets, engine::Renderer& renderer)
        : widgets_(widgets), renderer_(renderer) {}

    /// Before a walk of `scene`'s widgets (`engine::UiRenderer::DrawScene`) for `pass`.
    void Begin(Pass pass, const engine::Scene& scene);

    void DrawImage(const engine::CanvasRect& rect, const engine::CanvasRect& visible, std::string_view sprite,
                   const engine::UiColour& colour) override;
    void DrawText(const engine::CanvasRect& rect, std::string_view text, float fontSize,
                  const engine::UiColour& colour, engine::Text::Alignment alignment) override;
    void PushClip(const engine::CanvasRect& rect) override { widgets_.PushClip(rect); }
    void PopClip() override { widgets_.PopClip(); }
    /// A preview fighter's stage: the fighter is drawn here (in the passes that draw previews).
    void AfterWidget(const engine::GameObject& object, const engine::CanvasRect& rect) override;

  private:
    /// Whether the drawing over `rect` belongs to this pass; one over a preview is remembered.
    bool Takes(const engine::CanvasRect& rect);

    engine::UiDrawTarget& widgets_;
    engine::Renderer& renderer_;
    Pass pass_ = Pass::All;
    std::vector<const game::PreviewFighterView*> previews_;  // with their fighters shown, this walk
    std::vector<engine::CanvasRect> over_;   // the previews and what is drawn over them, this walk
    std::vector<engine::DrawShape> shapes_;  // reused between previews
};

}  // namespace app
