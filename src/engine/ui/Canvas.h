#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// The root of a tree of widgets, on the reference canvas (1920x1080 canvas pixels, origin
/// top-left, y down). The front-end scales the canvas to the window; widgets, pointer events and
/// drawing all use canvas pixels. Canvases with a higher `sortingOrder` draw over (and take the
/// pointer before) lower ones; equal orders go by creation. A screen is a canvas, or an object
/// under one, switched on and off.
class Canvas : public ComponentOf<Canvas> {
  public:
    static constexpr Vector2 kReferenceResolution{1920, 1080};

    /// Canvas pixels of the whole canvas; the canvas object's own RectTransform, if any, is not used.
    Vector2 referenceResolution = kReferenceResolution;
    int sortingOrder = 0;

    /// The layout children of the canvas are placed in: the whole reference rect.
    WidgetLayout rootLayout() const { return RootLayout(referenceResolution); }
    static WidgetLayout RootLayout(Vector2 resolution) { return {{0, 0}, {1, 1}, resolution}; }
};

}  // namespace engine
