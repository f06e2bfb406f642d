/*
 * Moves a content widget inside a viewport by changing its anchoredPosition. Drags and position
 * changes go through Shift, which moves the content, and then Clamp, which measures the result and
 * shifts it back inside. LateUpdate does the same for the glide, and during a drag measures the
 * speed that the glide starts from. Rects are worked out afresh from the layout at each step, so
 * Clamp sees what Shift has just written. The content is looked up by its path at each use rather
 * than held as a pointer.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Glides slower than this (canvas pixels per second) stop.
constexpr float kStopSpeed = 1;
// How quickly the measured drag speed follows the pointer (per second).
constexpr float kVelocityFollow = 10;

// Where the content's near edge must go on one axis: content larger than the view stays covering
// it, smaller content sits at the view's start.
float ClampedStart(float contentStart, float contentSize, float viewStart, float viewSize) {
    if (contentSize <= viewSize) return viewStart;
    // A view at 0 of size 300 with content of 1000 allows starts from -700 to 0, so 50 becomes 0
    // and -800 becomes -700.
    return std::clamp(contentStart, viewStart + viewSize - contentSize, viewStart);
}

// How far the content is scrolled on one axis, 0..1.
float Normalized(float contentStart, float contentSize, float viewStart, float viewSize) {
    const float hidden = contentSize - viewSize;
    if (hidden <= 0) return 0;
    return std::clamp((viewStart - contentStart) / hidden, 0.0f, 1.0f);
}

}  // namespace

void ScrollRect::SetContent(GameObject* content) {
    std::string path;
    for (const GameObject* o = content; o != nullptr && o != &gameObject(); o = o->parent())
        path = path.empty() ? o->name() : o->name() + "/" + path;
    // Find must lead back to the same object, since names can repeat and content() relies on this
    // path alone. A refused call leaves the earlier content in place.
    if (content == nullptr || content == &gameObject() || gameObject().Find(path) != content) {
        Log::Warning("scroll view '" + gameObject().name() +
                     "': content must be a descendant found by its name path; content not set");
        return;
    }
    contentPath_ = path;
    lastContentPosition_ = ContentRect().centre();
}

GameObject* ScrollRect::content() const {
    return contentPath_.empty() ? nullptr : gameObject().Find(contentPath_);
}

CanvasRect ScrollRect::ContentRect() const {
    const GameObject* object = content();
    const auto* rect = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
    return rect != nullptr ? rect->canvasRect() : CanvasRect{};
}

bool ScrollRect::Shift(Vector2 canvasDelta) {
    GameObject* object = content();
    auto* rect = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return false;
    // Anchored positions are in the parent's units; undo the parent's scale.
    const Vector2 parentScale = RectTransform::LayoutOf(object->parent()).scale;
    if (horizontal && parentScale.x != 0) rect->anchoredPosition.x += canvasDelta.x / parentScale.x;
    if (vertical && parentScale.y != 0) rect->anchoredPosition.y += canvasDelta.y / parentScale.y;
    return true;
}

Vector2 ScrollRect::Clamp() {
    const CanvasRect c = ContentRect();
    const CanvasRect view = RectTransform::LayoutOf(&gameObject()).rect();
    const Vector2 shift{ClampedStart(c.x, c.width, view.x, view.width) - c.x,
                        ClampedStart(c.y, c.height, view.y, view.height) - c.y};
    const Vector2 applied{horizontal ? shift.x : 0, vertical ? shift.y : 0};
    if (applied.x != 0 || applied.y != 0) Shift(applied);
    return applied;
}

void ScrollRect::MoveContent(Vector2 canvasDelta) {
    if (Shift(canvasDelta)) Clamp();
}

Vector2 ScrollRect::normalizedPosition() const {
    const CanvasRect c = ContentRect();
    const CanvasRect view = RectTransform::LayoutOf(&gameObject()).rect();
    return {Normalized(c.x, c.width, view.x, view.width), Normalized(c.y, c.height, view.y, view.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        Log::Warning("scroll view '" + gameObject().name() + "': non-finite normalised position refused");
        return;
    }
    const CanvasRect c = ContentRect();
    const CanvasRect view = RectTransform::LayoutOf(&gameObject()).rect();
    const float x = std::clamp(position.x, 0.0f, 1.0f);
    const float y = std::clamp(position.y, 0.0f, 1.0f);
    const Vector2 target{view.x - x * std::max(0.0f, c.width - view.width),
                         view.y - y * std::max(0.0f, c.height - view.height)};
    MoveContent({target.x - c.x, target.y - c.y});
    // Takes the jump out of the next speed measurement, which would otherwise count it as drag
    // movement.
    lastContentPosition_ = ContentRect().centre();
}

bool ScrollRect::OnBeginDrag(const PointerEvent&) {
    if (!horizontal && !vertical) return false;
    dragging_ = true;
    velocity_ = {};
    return true;
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    // velocity_ is left alone here, as the glide starts from it.
    dragging_ = false;
    onEndDrag.Invoke();
}

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    // dt is a divisor below, so a frame with no elapsed time changes nothing.
    if (content() == nullptr || dt <= 0) return;
    if (dragging_) {
        // A centre moved 5 pixels in 0.02 s measures 250 per second; follow is then 0.2, so a
        // velocity of 0 rises to 50.
        const Vector2 measured = (ContentRect().centre() - lastContentPosition_) * (1 / dt);
        const float follow = std::min(1.0f, dt * kVelocityFollow);
        velocity_ = velocity_ + (measured - velocity_) * follow;
    } else if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
        // Raising to dt makes the slowdown independent of frame rate: at 0.135, two half-second
        // frames keep about 0.367 each, 0.135 together.
        velocity_ = velocity_ * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        if (std::abs(velocity_.x) < kStopSpeed) velocity_.x = 0;
        if (std::abs(velocity_.y) < kStopSpeed) velocity_.y = 0;
        Shift(velocity_ * dt);
    } else {
        velocity_ = {};
    }
    // Runs even when nothing was dragged or glides, so content returns to its bounds after a
    // layout change.
    const Vector2 clamped = Clamp();
    // Gliding into an edge stops the glide on that axis.
    if (!dragging_) {
        if (clamped.x != 0) velocity_.x = 0;
        if (clamped.y != 0) velocity_.y = 0;
    }
    // Read after the clamp, so the next frame measures only movement made from here on.
    lastContentPosition_ = ContentRect().centre();
}

}  // namespace engine
