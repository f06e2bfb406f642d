/*
 * Lays the pressed and focused looks over buttons in canvas space. RoundedRect supplies the
 * outline for both: filled half-dark over the pressed button's own rectangle, and stroked around
 * the focused one after Grown has widened it.
 */
#include "app/ButtonStates.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/FocusNavigator.h"

namespace app {
namespace {

/// A rectangle with rounded corners of `radius`, as a closed outline.
std::vector<engine::Vector2> RoundedRect(const engine::RectF& r, float radius) {
    constexpr int kCornerSteps = 4;
    const std::array<engine::Vector2, 4> centres{{{r.xMax() - radius, r.y + radius},
                                                  {r.xMax() - radius, r.yMax() - radius},
                                                  {r.x + radius, r.yMax() - radius},
                                                  {r.x + radius, r.y + radius}}};
    std::vector<engine::Vector2> points;
    for (size_t corner = 0; corner < centres.size(); ++corner)
        for (int i = 0; i <= kCornerSteps; ++i) {
            // 1.5708 is a quarter turn. Corner 0 sweeps from -90 to 0 degrees and each next corner
            // starts where the last ended, so the 20 points follow the edge in order and the
            // outline never crosses itself.
            const float a = (static_cast<float>(corner) - 1 + static_cast<float>(i) / kCornerSteps) * 1.5708f;
            points.push_back(
                {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    return points;
}

engine::RectF Grown(const engine::RectF& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

}  // namespace

void DrawButtonStates(engine::Renderer& r, const game::FocusNavigator* navigator,
                      const engine::Button* pressed) {
    // A button passed in may no longer be held down, so its own state decides.
    if (pressed != nullptr && pressed->isPressed()) {
        if (const auto* rect = pressed->gameObject().GetComponent<engine::RectTransform>())
            r.FillPolygon(RoundedRect(rect->canvasRect(), 16), engine::Hex(0x000000, 90));
    }
    if (navigator == nullptr || !navigator->focusShown()) return;
    const engine::RectF focus = navigator->focusedRect();
    // Both strokes follow one path, so the order matters: the gold, 7 wide, goes over the dark, 12
    // wide, and leaves a dark rim of 2.5 on either side.
    r.StrokePolygon(RoundedRect(Grown(focus, 12), 22), engine::Stroke{12, engine::Hex(0x121019)});
    r.StrokePolygon(RoundedRect(Grown(focus, 12), 22), engine::Stroke{7, engine::Hex(0xffd23f)});
}

}  // namespace app
