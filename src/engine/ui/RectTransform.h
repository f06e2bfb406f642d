#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasRect.h"

namespace engine {

/// Where a widget's rectangle lies on the canvas in relation to its parent's, as a mapping from
/// the widget's own unscaled frame (origin at its top-left corner) to canvas pixels:
/// canvas = origin + scale * local. `size` is the unscaled width and height.
struct WidgetLayout {
    Vector2 origin{};
    Vector2 scale{1, 1};
    Vector2 size{};

    /// The widget's rectangle in canvas pixels (scale applied).
    CanvasRect rect() const { return {origin.x, origin.y, size.x * scale.x, size.y * scale.y}; }
};

/// Lays a widget out inside its parent's rectangle. All values are in the parent's units (canvas
/// pixels when no ancestor is scaled), with y DOWN: an anchor or pivot of (0, 0) is the top-left
/// corner, (1, 1) the bottom-right, and a positive anchored y moves the widget down.
///
/// - `anchorMin`/`anchorMax` (0..1 of the parent rect) give the anchor box; equal anchors pin a
///   point, different ones stretch with the parent.
/// - `sizeDelta` is added to the anchor box's size (the widget's size when the anchors meet).
/// - `anchoredPosition` places the widget's `pivot` (0..1 of its own rect) relative to the
///   point of the anchor box at that same pivot fraction.
/// - The object's `localPosition` (canvas units, y down) is an extra offset on top, and its
///   `localScale` scales the widget and its children about the pivot; clip animations key these
///   two so that layout values stay as authored. The object's rotation is not used.
class RectTransform : public ComponentOf<RectTransform> {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};

    /// Sets both anchors to one point.
    void SetAnchor(Vector2 anchor) { anchorMin = anchorMax = anchor; }
    /// Stretches over the whole parent rect with no margin.
    void Stretch();

    /// This widget's layout given its parent's.
    WidgetLayout LayoutIn(const WidgetLayout& parent) const;
    /// This widget's layout through its parent chain up to the canvas (walks the chain).
    WidgetLayout layout() const;
    /// This widget's rectangle in canvas pixels.
    CanvasRect canvasRect() const { return layout().rect(); }

    /// The layout of the rect an object's children are placed in: a `Canvas` gives the whole
    /// reference canvas, a `RectTransform` its own rect, any other object its parent's (a plain
    /// grouping object is transparent to layout); no object at all gives the reference canvas.
    static WidgetLayout LayoutOf(const GameObject* object);
    /// The layout of `object` given its parent's: a canvas's root layout, a RectTransform's own
    /// layout, or the parent's for any other object.
    static WidgetLayout LayoutUnder(const GameObject& object, const WidgetLayout& parentLayout);
};

}  // namespace engine
