#pragma once

#include "engine/core/RectF.h"
#include "engine/core/Vector2.h"

namespace engine {

/// Where the 1920x1080 canvas sits in a window of any size: scaled uniformly to the largest
/// whole-pixel rectangle that fits, centred, with bars on the two remaining sides. Also maps
/// pointer positions between window pixels and canvas pixels.
struct Letterbox {
    /// The canvas's rectangle in window pixels (whole pixels).
    RectF viewport;
    /// Window pixels per canvas pixel.
    float scale = 1;

    /// The letterbox of a window `width` x `height` pixels (sizes below 1 count as 1).
    static Letterbox Fit(int width, int height);
    /// A window position in canvas pixels; outside the viewport it lies outside 0..1920 x 0..1080.
    Vector2 WindowToCanvas(Vector2 window) const;
    Vector2 CanvasToWindow(Vector2 canvas) const;
    /// A canvas rectangle in window pixels.
    RectF CanvasToWindow(const RectF& canvas) const;
};

}  // namespace engine
