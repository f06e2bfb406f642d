/*
 * Turns raw pointer positions into press, drag and click calls on handlers found under the
 * pointer. A position is first resolved to the topmost graphic, then the search climbs from its
 * object through the parents until a handler accepts. The press and drag handlers are remembered
 * between calls, so later moves and the release go to them wherever the pointer is. Handlers may
 * destroy objects, hence the Alive checks before remembered components are used.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Remembers the last graphic under the point; later visits lie on top of earlier ones.
class HitFinder : public CanvasVisitor {
  public:
    explicit HitFinder(Vector2 point) : point_(point) {}
    void Visit(GameObject& object, const WidgetLayout& layout) override {
        if (!clips_.empty() && !clips_.back()) return;
        // Rejects this object alone: the walker still visits its children, which may reach outside
        // its rect.
        if (!layout.rect().Contains(point_)) return;
        for (const auto& component : object.components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic != nullptr && graphic->enabled() && graphic->raycastTarget) hit = graphic;
        }
    }
    void PushClip(const CanvasRect& rect) override {
        // Combined with the enclosing result, so the last entry answers for the whole nest: a
        // point outside the outer mask stays outside in an inner one that contains it.
        clips_.push_back((clips_.empty() || clips_.back()) && rect.Contains(point_));
    }
    void PopClip() override { clips_.pop_back(); }

    const Graphic* hit = nullptr;

  private:
    Vector2 point_;
    std::vector<bool> clips_;  // whether the point lies inside every clip so far
};

const Graphic* HitGraphic(const Scene& scene, Vector2 point) {
    HitFinder finder(point);
    for (const Canvas* canvas : CanvasWalker::CanvasesInDrawOrder(scene)) CanvasWalker::Walk(*canvas, finder);
    return finder.hit;
}

}  // namespace

GameObject* EventSystem::Raycast(Vector2 canvasPosition) const {
    const Graphic* hit = HitGraphic(scene_, canvasPosition);
    return hit != nullptr ? &hit->gameObject() : nullptr;
}

bool EventSystem::Alive(const Component* component) const {
    if (component == nullptr) return false;
    // Compares addresses without reading through the pointer, since the component may be gone.
    // This lists the scene's components on each call.
    const std::vector<Component*> live = scene_.FindObjectsOfType<Component>();
    return std::find(live.begin(), live.end(), component) != live.end();
}

// Climbs from `from` to the root and returns the first active handler for which `take` returns
// true. `take` usually delivers the event itself, so a handler returning false has already seen it
// before the search moves on.
template <class Take>
Component* EventSystem::FindHandler(GameObject* from, Take take) const {
    for (GameObject* object = from; object != nullptr; object = object->parent()) {
        for (const auto& component : object->components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler != nullptr && component->isActiveAndEnabled() && take(*handler))
                return component.get();
        }
    }
    return nullptr;
}

PointerEvent EventSystem::EventAt(Vector2 position, GameObject* hit) {
    // The delta is measured from the previous position, which is then advanced, so call this once
    // per pointer event: moving from x 100 to 130 gives 30, and a second call would give 0.
    PointerEvent event{position, pressPosition_, position - position_, hit};
    position_ = position;
    return event;
}

void EventSystem::PointerDown(Vector2 canvasPosition) {
    if (down_) PointerUp(position_);  // a second down without an up: end the first press cleanly
    const Graphic* hitGraphic = HitGraphic(scene_, canvasPosition);
    GameObject* hit = hitGraphic != nullptr ? &hitGraphic->gameObject() : nullptr;
    // Set before EventAt so that a press carries a zero delta.
    position_ = canvasPosition;
    pressPosition_ = canvasPosition;
    down_ = true;
    dragging_ = false;
    dragHandler_ = nullptr;
    // Kept even when no handler takes the press, because a drag may still start from this graphic.
    pressHit_ = hitGraphic;
    const PointerEvent event = EventAt(canvasPosition, hit);
    pressHandler_ = FindHandler(hit, [&event](PointerHandler& h) { return h.OnPointerDown(event); });
    // A press that no handler takes clears the selection.
    selected_ = pressHandler_;
}

void EventSystem::PointerMove(Vector2 canvasPosition) {
    if (!down_) {
        position_ = canvasPosition;
        return;
    }
    const PointerEvent event = EventAt(canvasPosition, Raycast(canvasPosition));
    if (!dragging_ && Vector2::Distance(canvasPosition, pressPosition_) >= kDragThreshold) {
        dragging_ = true;
        // The drag is offered from the graphic first pressed, not from what lies under the pointer
        // now.
        GameObject* pressed = Alive(pressHit_) ? &pressHit_->gameObject() : nullptr;
        dragHandler_ = FindHandler(pressed, [&event](PointerHandler& h) { return h.OnBeginDrag(event); });
        // When a different component takes the drag, the press ends here with an up and is
        // forgotten, so the release brings no click. If the same component takes both, it keeps
        // the press and can still be clicked.
        if (dragHandler_ != nullptr && dragHandler_ != pressHandler_ && Alive(pressHandler_)) {
            dynamic_cast<PointerHandler*>(pressHandler_)->OnPointerUp(event);
            pressHandler_ = nullptr;
        }
    }
    // Also runs on the move that began the drag, so OnBeginDrag is followed at once by OnDrag with
    // the same event.
    if (dragging_ && Alive(dragHandler_)) dynamic_cast<PointerHandler*>(dragHandler_)->OnDrag(event);
}

void EventSystem::PointerUp(Vector2 canvasPosition) {
    if (!down_) return;
    GameObject* hit = Raycast(canvasPosition);
    const PointerEvent event = EventAt(canvasPosition, hit);
    // Cleared before any handler runs, so a nested PointerUp returns at once.
    down_ = false;
    if (Alive(pressHandler_)) {
        auto* handler = dynamic_cast<PointerHandler*>(pressHandler_);
        // This call may destroy the handler, so Alive is asked again before the click.
        handler->OnPointerUp(event);
        // Released over the same handler (nearest one at the release point) that took the press.
        if (FindHandler(hit, [](PointerHandler&) { return true; }) == pressHandler_ && Alive(pressHandler_))
            handler->OnPointerClick(event);
    }
    if (dragging_ && Alive(dragHandler_)) dynamic_cast<PointerHandler*>(dragHandler_)->OnEndDrag(event);
    // selected_ is left alone, so the selection outlasts the press.
    pressHandler_ = dragHandler_ = nullptr;
    pressHit_ = nullptr;
    dragging_ = false;
}

GameObject* EventSystem::currentSelectedGameObject() const {
    return Alive(selected_) ? &selected_->gameObject() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // The selection is stored as a component, so the object's first one stands for it; an object
    // without components clears the selection.
    selected_ =
        (object != nullptr && !object->components().empty()) ? object->components().front().get() : nullptr;
}

}  // namespace engine
