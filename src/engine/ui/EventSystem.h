#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Component;
class GameObject;
class Scene;

/// Turns one pointer's down, move and up (canvas pixels, origin top-left, y down; the front-end
/// maps window pixels and touches to the canvas) into widget events. Hit testing walks the
/// scene's canvases in draw order and takes the topmost raycast target: an enabled `Graphic`
/// with `raycastTarget`, on an active object, inside every enclosing `RectMask`. The event then
/// goes to the nearest `PointerHandler` at or above the hit object.
///
/// A click is a down and an up over the same handler. Moving `kDragThreshold` pixels from the
/// press starts a drag; when a different handler (a scroll view around a button) takes the
/// drag, the press is cancelled and no click follows. Call from the input stage of the frame.
class EventSystem {
  public:
    /// Canvas pixels the pointer must move from its press before a drag begins.
    static constexpr float kDragThreshold = 10;

    explicit EventSystem(Scene& scene) : scene_(scene) {}

    void PointerDown(Vector2 canvasPosition);
    void PointerMove(Vector2 canvasPosition);
    void PointerUp(Vector2 canvasPosition);

    /// The topmost raycast target under `canvasPosition`, or null.
    GameObject* Raycast(Vector2 canvasPosition) const;
    /// Whether the pointer's last known position is over a raycast target.
    bool IsPointerOverGameObject() const { return Raycast(position_) != nullptr; }
    bool isPointerDown() const { return down_; }
    /// The object of the handler that took the last press (null when none did, or it is gone).
    GameObject* currentSelectedGameObject() const;
    /// Selects an object by hand (null clears); it must hold a component, which is what is tracked.
    void SetSelectedGameObject(GameObject* object);

  private:
    /// The nearest active handler at or above `from` for which `take` returns true.
    template <class Take>
    Component* FindHandler(GameObject* from, Take take) const;
    /// `component` still exists in the scene, enabled on an active object.
    bool Alive(const Component* component) const;
    PointerEvent EventAt(Vector2 position, GameObject* hit);

    Scene& scene_;
    Vector2 position_{-1, -1};
    Vector2 pressPosition_{};
    bool down_ = false;
    bool dragging_ = false;
    const Component* pressHit_ = nullptr;  // the graphic hit by the press
    Component* pressHandler_ = nullptr;
    Component* dragHandler_ = nullptr;
    const Component* selected_ = nullptr;
};

}  // namespace engine
