#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Component;

/// Identifies a started routine or a delayed call, for cancelling it. 0 is "none".
using ScheduleId = std::uint64_t;

/// Resumable routines and delayed calls of one scene, each owned by a component and cancelled
/// with it. Resumed once a frame, after Update: scaled waits in game time, unscaled in real time.
class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Runs `routine` at once up to its first wait, then keeps it until it ends or is stopped.
    /// A failure inside the routine reaches the caller (now or from `Tick`).
    ScheduleId Start(Component* owner, Routine routine);
    /// Calls `action` once, `delaySeconds` later in scaled (or, if `unscaled`, real) time.
    ScheduleId Invoke(Component* owner, float delaySeconds, std::function<void()> action,
                      bool unscaled = false);

    /// Stops one routine or delayed call; safe from inside a routine or call.
    void Cancel(ScheduleId id);
    /// Stops every routine of `owner` (its object went inactive).
    void StopRoutines(const Component* owner);
    /// Stops every routine and delayed call of `owner` (it is being destroyed).
    void CancelAll(const Component* owner);
    bool IsRunning(ScheduleId id) const;
    size_t RoutineCount() const { return routines_.size(); }
    size_t DelayedCallCount() const { return calls_.size(); }

    /// Resumes the routines and runs the calls whose wait is over (the scene's frame loop).
    void Tick();

  private:
    struct RoutineEntry {
        ScheduleId id;
        const Component* owner;
        Routine::Handle handle;
        bool stopped = false;
    };
    struct DelayedCall {
        ScheduleId id;
        const Component* owner;
        double due;
        bool unscaled;
        std::function<void()> action;
        bool cancelled = false;
    };

    static bool WaitIsOver(const Routine::Wait& wait);
    void Resume(RoutineEntry& entry);
    void Sweep();

    std::vector<RoutineEntry> routines_;
    std::vector<DelayedCall> calls_;
    ScheduleId nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace engine
