/*
 * Works out where a widget lies on the canvas from its anchors, pivot and offsets and its parent's
 * layout. LayoutOf climbs to the nearest canvas, or past the last parent, and LayoutUnder then
 * applies each object on the way back down. Nothing is cached, so a call walks the chain again and
 * sees current values.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

// In a parent 800 wide, with default anchors, pivot and size and no offsets, the pivot lands at x
// 400 and the left edge at 350; a local scale of 2 moves that edge to 300 while size stays 100.
WidgetLayout RectTransform::LayoutIn(const WidgetLayout& parent) const {
    const GameObject& object = gameObject();
    const Vector2 offset = object.localPosition();
    const Vector2 scale = object.localScale();
    // Widths below zero (a margin wider than the parent) collapse to an empty rect.
    const Vector2 size{std::max(0.0f, (anchorMax.x - anchorMin.x) * parent.size.x + sizeDelta.x),
                       std::max(0.0f, (anchorMax.y - anchorMin.y) * parent.size.y + sizeDelta.y)};
    // The pivot point in the parent's frame.
    const Vector2 anchorPoint{(anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parent.size.x,
                              (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parent.size.y};
    const Vector2 pivotInParent = anchorPoint + anchoredPosition + offset;
    // Own frame: local point q maps to pivotInParent + scale * (q - pivot * size) in the parent.
    const Vector2 localOrigin{pivotInParent.x - scale.x * pivot.x * size.x,
                              pivotInParent.y - scale.y * pivot.y * size.y};
    WidgetLayout out;
    out.origin = {parent.origin.x + parent.scale.x * localOrigin.x,
                  parent.origin.y + parent.scale.y * localOrigin.y};
    out.scale = {parent.scale.x * scale.x, parent.scale.y * scale.y};
    out.size = size;
    return out;
}

WidgetLayout RectTransform::layout() const {
    return LayoutIn(LayoutOf(gameObject().parent()));
}

WidgetLayout RectTransform::LayoutOf(const GameObject* object) {
    if (object == nullptr) return Canvas::RootLayout(Canvas::kReferenceResolution);
    if (const Canvas* canvas = object->GetComponent<Canvas>()) return canvas->rootLayout();
    return LayoutUnder(*object, LayoutOf(object->parent()));
}

WidgetLayout RectTransform::LayoutUnder(const GameObject& object, const WidgetLayout& parentLayout) {
    // A canvas takes precedence over a RectTransform on the same object and ignores the parent's
    // layout.
    if (const Canvas* canvas = object.GetComponent<Canvas>()) return canvas->rootLayout();
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) return rect->LayoutIn(parentLayout);
    return parentLayout;
}

}  // namespace engine
