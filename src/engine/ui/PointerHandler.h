#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

/// One pointer event, in canvas pixels (origin top-left, y down).
struct PointerEvent {
    Vector2 position{};         // where the pointer is now
    Vector2 pressPosition{};    // where it went down
    Vector2 delta{};            // movement since the last event of this press
    GameObject* hit = nullptr;  // the raycast target under `position`, or null
};

/// Implemented by components that react to the pointer (`Button`, `ScrollRect`, game
/// controls). The `EventSystem` hands an event to the nearest handler at or above the hit
/// widget; a handler that returns false from OnPointerDown or OnBeginDrag lets the event go on
/// up the parents. Up and click go to the handler that took the down; drag and end-drag to the
/// one that took the begin-drag.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    /// Return true to take the press (and get OnPointerUp / OnPointerClick for it).
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    /// The press ends: released anywhere, or taken over by a drag on another handler.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the handler's object (or one of its children) after a down on it.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Return true to take the drag that starts once the pointer moves past the drag threshold.
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
