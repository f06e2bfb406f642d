#pragma once

#include <functional>

#include "engine/scene/Scheduler.h"
#include "engine/ui/Ease.h"

namespace engine {

class Component;

/// Small timed helpers for menus, in real (unscaled) time so they run while a fight is paused.
/// Each is owned by a component and ends with it; cancel with `Tween::Kill`.
class Tween {
  public:
    /// Calls `action` after `seconds` of real time, unless `owner` is destroyed first (it still
    /// runs if the owner's object is switched off meanwhile). Returns 0 if the owner is being destroyed.
    static ScheduleId DelayedCall(Component& owner, float seconds, std::function<void()> action);
    /// Moves a value from `from` to `to` over `seconds` of real time: `setter` gets `from` at
    /// once, then an eased value once a frame, and exactly `to` at the end, after which
    /// `onComplete` (if any) runs. Stops, without completing, when the owner's object goes
    /// inactive. Returns 0 when it could not start (inactive owner) or finished at once (`seconds` <= 0).
    static ScheduleId To(Component& owner, float from, float to, float seconds,
                         std::function<void(float)> setter, Ease ease = Ease::Linear,
                         std::function<void()> onComplete = {});
    /// Cancels a delayed call or value tween; no completion runs.
    static void Kill(Component& owner, ScheduleId id);
};

}  // namespace engine
