/*
 * Turns a walk over canvas trees into draw calls on a UiDrawTarget. The walker calls DrawVisitor
 * for each object and clip; the visitor draws the object's enabled images and texts in component
 * order, then reports the object itself. Text goes through DrawLabel, which puts the outline
 * beneath the letters. The visitor holds only the target, so one can serve several canvases in
 * turn.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawTarget.h"

namespace engine {
namespace {

class DrawVisitor : public CanvasVisitor {
  public:
    explicit DrawVisitor(UiDrawTarget& target) : target_(target) {}

    void Visit(GameObject& object, const WidgetLayout& layout) override {
        const CanvasRect rect = layout.rect();
        for (const auto& component : object.components()) {
            // A disabled component is skipped, but its object still reaches AfterWidget below.
            if (!component->enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(component.get())) {
                const CanvasRect visible = image->FilledRect(rect);
                // An image with nothing filled or no opacity costs no draw call. The full `rect`
                // goes along with `visible`, so a partial fill cuts the shape rather than
                // squeezing it.
                if (visible.width > 0 && visible.height > 0 && image->colour().a > 0)
                    target_.DrawImage(rect, visible, image->sprite, image->colour());
            } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
                // Font size and outline follow the vertical scale alone, so a horizontal stretch
                // does not widen the letters.
                if (!text->text.empty() && text->colour().a > 0) DrawLabel(*text, rect, layout.scale.y);
            }
        }
        target_.AfterWidget(object, rect);
    }
    void PushClip(const CanvasRect& rect) override { target_.PushClip(rect); }
    void PopClip() override { target_.PopClip(); }

  private:
    void DrawLabel(const Text& text, const CanvasRect& rect, float scale) {
        const float size = text.fontSize * scale;
        if (text.outlineWidth > 0) {
            UiColour rim = text.outlineColour;
            // Multiplying the opacities makes the rim fade with the text: a rim of 0.8 on text at
            // 0.5 is drawn at 0.4.
            rim.a *= text.colour().a;
            const float w = text.outlineWidth * scale;
            // About one over the square root of two, so diagonal copies lie as far out as straight
            // ones: for a width of 4, about 2.83 on each axis.
            constexpr float kDiagonal = 0.7071f;
            constexpr Vector2 kAround[] = {{1, 0},
                                           {-1, 0},
                                           {0, 1},
                                           {0, -1},
                                           {kDiagonal, kDiagonal},
                                           {-kDiagonal, kDiagonal},
                                           {kDiagonal, -kDiagonal},
                                           {-kDiagonal, -kDiagonal}};
            // The rim is eight shifted copies of the line, so an outlined text takes nine DrawText
            // calls. They must come before the text itself, or they would cover it.
            for (Vector2 d : kAround) {
                CanvasRect moved = rect;
                moved.x += d.x * w;
                moved.y += d.y * w;
                target_.DrawText(moved, text.text, size, rim, text.alignment);
            }
        }
        target_.DrawText(rect, text.text, size, text.colour(), text.alignment);
    }

    UiDrawTarget& target_;
};

}  // namespace

void UiRenderer::Draw(const Canvas& canvas, UiDrawTarget& target) {
    DrawVisitor visitor(target);
    CanvasWalker::Walk(canvas, visitor);
}

void UiRenderer::DrawScene(const Scene& scene, UiDrawTarget& target) {
    DrawVisitor visitor(target);
    for (const Canvas* canvas : CanvasWalker::CanvasesInDrawOrder(scene))
        CanvasWalker::Walk(*canvas, visitor);
}

}  // namespace engine
