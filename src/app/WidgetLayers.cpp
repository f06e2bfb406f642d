#include "app/WidgetLayers.h"

#include <algorithm>

#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/equipment/PreviewFighterView.h"

namespace app {
namespace {

// A fighter reaches out of its stage with a kick or a raised weapon: half the stage's width on
// each side and half its height above count as covered by it.
engine::CanvasRect Reach(const engine::CanvasRect& stage) {
    return {stage.x - stage.width / 2, stage.y - stage.height / 2, stage.width * 2, stage.height * 1.5f};
}

// The fighter in its stage, as the stage's camera shows it.
void DrawPreview(engine::Renderer& r, const game::PreviewFighterView& view, const engine::CanvasRect& area,
                 std::vector<engine::DrawShape>& shapes) {
    const auto* skeleton = view.fighter->GetComponent<engine::SkeletonAnimation>();
    if (skeleton == nullptr) return;
    const engine::Camera2D camera = view.CameraFor(area);
    r.UseWorld(camera);
    skeleton->CollectDrawShapes(shapes);
    for (const engine::DrawShape& shape : shapes)
        r.FillPolygon(shape.points, shape.fill,
                      engine::Stroke{std::max(shape.outlineWidth, 0.025f),
                                     shape.outline.value_or(engine::kOutlineColour)});
    r.UseCanvas();
}

bool Overlap(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    return !engine::CanvasRect::Intersect(a, b).empty();
}

}  // namespace

void WidgetLayers::Begin(Pass pass, const engine::Scene& scene) {
    pass_ = pass;
    over_.clear();
    // Looked up once a walk, so the walk only compares objects (a fight's screens have none).
    previews_.clear();
    for (const game::PreviewFighterView* view : scene.FindObjectsOfType<game::PreviewFighterView>())
        if (view->fighter != nullptr && view->fighter->activeInHierarchy()) previews_.push_back(view);
}

bool WidgetLayers::Takes(const engine::CanvasRect& rect) {
    const bool over =
        std::any_of(over_.begin(), over_.end(), [&](const auto& o) { return Overlap(o, rect); });
    if (over) over_.push_back(rect);
    switch (pass_) {
        case Pass::Back:
            return !over;
        case Pass::Front:
            return over;
        case Pass::All:
            break;
    }
    return true;
}

void WidgetLayers::DrawImage(const engine::CanvasRect& rect, const engine::CanvasRect& visible,
                             std::string_view sprite, const engine::UiColour& colour) {
    if (Takes(visible)) widgets_.DrawImage(rect, visible, sprite, colour);
}

void WidgetLayers::DrawText(const engine::CanvasRect& rect, std::string_view text, float fontSize,
                            const engine::UiColour& colour, engine::Text::Alignment alignment) {
    if (Takes(rect)) widgets_.DrawText(rect, text, fontSize, colour, alignment);
}

void WidgetLayers::AfterWidget(const engine::GameObject& object, const engine::CanvasRect& rect) {
    for (const game::PreviewFighterView* view : previews_) {
        if (&view->gameObject() != &object) continue;
        over_.push_back(Reach(rect));
        if (pass_ != Pass::Back) DrawPreview(renderer_, *view, rect, shapes_);
    }
}

}  // namespace app
