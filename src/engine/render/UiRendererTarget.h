#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/VectorShape.h"
#include "engine/ui/UiDrawTarget.h"

namespace engine {

/// Draws the widgets (`UiRenderer`) through a `Renderer`, in canvas space: images as their
/// built-in shape ("rectangle", "roundedRectangle", "circle") or a named vector shape, cut to the
/// part a fill amount leaves; texts; clips. Usage: `UiRenderer::DrawScene(scene, target)`.
class UiRendererTarget : public UiDrawTarget {
  public:
    explicit UiRendererTarget(Renderer& renderer) : renderer_(renderer) {}

    /// Makes a named sprite drawable (copied); the name is what an `Image`'s `sprite` holds.
    void AddShape(const VectorShape& shape) { shapes_[shape.name] = shape; }

    void DrawImage(const CanvasRect& rect, const CanvasRect& visible, std::string_view sprite,
                   const UiColour& colour) override;
    void DrawText(const CanvasRect& rect, std::string_view text, float fontSize, const UiColour& colour,
                  Text::Alignment alignment) override;
    void PushClip(const CanvasRect& rect) override;
    void PopClip() override;

  private:
    Renderer& renderer_;
    std::map<std::string, VectorShape, std::less<>> shapes_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
