#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasRect.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A scroll view: dragging moves a content widget (a descendant) inside this object's rect, the
/// viewport, never past its edges: content larger than the viewport always covers it; smaller
/// content sits at the start (left, top). With `inertia` the content glides on after a drag and
/// slows down. Motion runs in real time (menus scroll while a fight is paused). Put a `RectMask`
/// on the viewport to clip what lies outside.
///
/// Normalised positions are 0..1 per axis: x 0 shows the content's left edge, 1 its right edge;
/// y 0 shows its top edge, 1 its bottom edge (y is down on the canvas).
class ScrollRect : public ComponentOf<ScrollRect>, public PointerHandler {
  public:
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    /// Fraction of the glide speed kept after one second, 0..1.
    float decelerationRate = 0.135f;
    /// Called when a drag of the content ends; listeners are not copied with the component.
    UiEvent<> onEndDrag;

    /// Sets the content: `content` must be a descendant of this object; it is kept as a path
    /// below this object, so a copy made from a template finds its own content.
    void SetContent(GameObject* content);
    /// The content object, or null when not set or no longer there.
    GameObject* content() const;

    /// The content's glide velocity, canvas pixels per second (0 when still).
    Vector2 velocity() const { return velocity_; }
    /// Stops the glide at once.
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    /// Scrolls to a normalised position; each axis is clamped to 0..1 (non-finite refused with a log line).
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

    /// Moves the content by `canvasDelta` canvas pixels on the scrolling axes, then keeps it in bounds.
    void MoveContent(Vector2 canvasDelta);

    void LateUpdate() override;
    bool OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override { MoveContent(event.delta); }
    void OnEndDrag(const PointerEvent&) override;

  private:
    /// Moves the content by a canvas delta with no bound check; returns false when it has none.
    bool Shift(Vector2 canvasDelta);
    /// Puts the content back inside the bounds; returns how far it moved it (canvas pixels).
    Vector2 Clamp();
    CanvasRect ContentRect() const;

    std::string contentPath_;
    Vector2 velocity_{};
    Vector2 lastContentPosition_{};
    bool dragging_ = false;
};

}  // namespace engine
