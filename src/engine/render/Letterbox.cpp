/*
 * Fits the canvas into a window and converts positions both ways. Fit's minimum of 1 pixel for
 * each side of the viewport keeps the divisions in WindowToCanvas away from zero.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera2D.h"

namespace engine {

Letterbox Letterbox::Fit(int width, int height) {
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    const float fit = std::min(w / kCanvasWidth, h / kCanvasHeight);
    // Whole pixels keep the picture's edges crisp; the axis that fits exactly stays exact.
    const float viewWidth = std::max(1.0f, std::round(kCanvasWidth * fit));
    const float viewHeight = std::max(1.0f, std::round(kCanvasHeight * fit));
    Letterbox box;
    // A 1280x1025 window gives fit = 2/3 and a 1280x720 view; the spare 305 rows put it at y =
    // floor(152.5) = 152, so the lower bar is one pixel taller.
    box.viewport = {std::floor((w - viewWidth) / 2), std::floor((h - viewHeight) / 2), viewWidth, viewHeight};
    box.scale = viewWidth / kCanvasWidth;
    return box;
}

Vector2 Letterbox::WindowToCanvas(Vector2 window) const {
    // Each axis uses its own viewport side, not `scale`, because rounding can make the two ratios
    // differ slightly.
    return {(window.x - viewport.x) * kCanvasWidth / viewport.width,
            (window.y - viewport.y) * kCanvasHeight / viewport.height};
}

Vector2 Letterbox::CanvasToWindow(Vector2 canvas) const {
    return {viewport.x + canvas.x * viewport.width / kCanvasWidth,
            viewport.y + canvas.y * viewport.height / kCanvasHeight};
}

RectF Letterbox::CanvasToWindow(const RectF& canvas) const {
    const Vector2 corner = CanvasToWindow(Vector2{canvas.x, canvas.y});
    return {corner.x, corner.y, canvas.width * viewport.width / kCanvasWidth,
            canvas.height * viewport.height / kCanvasHeight};
}

}  // namespace engine
