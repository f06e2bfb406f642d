/*
 * Translates widget drawing into Renderer calls, picking a built-in shape or a named one from
 * `shapes_` by the sprite's name. Images that show only in part are drawn at full size under a
 * temporary clip, so a partial fill cuts the picture rather than squeezing it. The target holds
 * the renderer by reference, so the renderer must outlive it, and it does not switch spaces: the
 * renderer must already be in canvas space.
 */
#include "engine/render/UiRendererTarget.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

Rgba ToRgba(const UiColour& c) {
    return FromUnit(c.r, c.g, c.b, c.a);
}

/// A rectangle with corners rounded by a fifth of its shorter side.
std::vector<Vector2> RoundedRectangle(const RectF& r) {
    const float radius = std::min(r.width, r.height) / 5;
    const Vector2 centres[] = {{r.xMax() - radius, r.y + radius},
                               {r.x + radius, r.y + radius},
                               {r.x + radius, r.yMax() - radius},
                               {r.xMax() - radius, r.yMax() - radius}};
    // Seven points a corner, 28 in all; the straight sides come from joining one arc's end to the
    // next arc's start.
    constexpr int kSteps = 6;
    std::vector<Vector2> points;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= kSteps; ++i) {
            // Canvas y runs down: start at the top-right corner and go round through the top.
            const float angle = (static_cast<float>(corner) + static_cast<float>(i) / kSteps) * 1.5707963f;
            points.push_back(
                {centres[corner].x + radius * std::cos(angle), centres[corner].y - radius * std::sin(angle)});
        }
    return points;
}

}  // namespace

void UiRendererTarget::DrawImage(const CanvasRect& rect, const CanvasRect& visible, std::string_view sprite,
                                 const UiColour& colour) {
    const RectF& full = rect;
    const RectF& shown = visible;
    const Rgba fill = ToRgba(colour);
    // Part of a rectangle is still a rectangle, so it is filled directly and needs no clip.
    if (sprite == Image::kRectangle) {
        renderer_.FillRect(shown, fill);
        return;
    }
    // Other shapes are drawn whole and cut to the shown part.
    const bool cut = !(shown == full);
    // Must be matched by the PopClip at the end: a return added in between would leave later
    // widgets clipped.
    if (cut) renderer_.PushClip(shown);
    if (sprite == Image::kCircle) {
        // The shorter side sets the size: an 80 by 40 box gets a centred circle of radius 20.
        renderer_.FillCircle({full.x + full.width / 2, full.y + full.height / 2},
                             std::min(full.width, full.height) / 2, fill);
    } else if (sprite == Image::kRoundedRectangle) {
        renderer_.FillPolygon(RoundedRectangle(full), fill);
    } else if (const auto shape = shapes_.find(sprite); shape != shapes_.end()) {
        renderer_.DrawShape(shape->second, full, fill);
    } else {
        // `emplace` succeeds only for a name not yet in `warned_`, so a sprite drawn every frame
        // logs once.
        if (warned_.emplace(sprite).second)
            Log::Warning("render: no vector shape named \"" + std::string(sprite) +
                         "\"; drawn as a rectangle");
        renderer_.FillRect(full, fill);
    }
    if (cut) renderer_.PopClip();
}

void UiRendererTarget::DrawText(const CanvasRect& rect, std::string_view text, float fontSize,
                                const UiColour& colour, Text::Alignment alignment) {
    const TextAlign align = alignment == Text::Alignment::Left    ? TextAlign::Left
                            : alignment == Text::Alignment::Right ? TextAlign::Right
                                                                  : TextAlign::Centre;
    renderer_.DrawText(text, rect, fontSize, ToRgba(colour), align);
}

void UiRendererTarget::PushClip(const CanvasRect& rect) {
    renderer_.PushClip(rect);
}

void UiRendererTarget::PopClip() {
    renderer_.PopClip();
}

}  // namespace engine
