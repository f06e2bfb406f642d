/*
 * Keeps coroutines and delayed calls in two vectors and advances those whose wait has ended. Start
 * runs a routine up to its first suspension; Tick then resumes waiting routines and runs due calls
 * after them. Cancelling only sets flags, because the entry concerned may be the one executing.
 * Sweep frees flagged and finished entries once ticking_, the depth of Start and Tick calls in
 * progress, is back to zero.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace engine {
namespace {
// Frame times are summed in floating point; a wait of exactly n frames must end on frame n.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
    for (RoutineEntry& entry : routines_) entry.handle.destroy();
}

ScheduleId Scheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    const ScheduleId id = nextId_++;
    routines_.push_back({id, owner, routine.Release()});
    // Resume by id: the routine may start others, which can move the vector.
    ++ticking_;
    Resume(routines_.back());
    --ticking_;
    auto it =
        std::find_if(routines_.begin(), routines_.end(), [id](const RoutineEntry& e) { return e.id == id; });
    const bool finished = it != routines_.end() && (it->handle.done() || it->stopped);
    // Copied out before the sweep, which destroys the promise holding it.
    std::exception_ptr failure =
        (it != routines_.end() && it->handle.done()) ? it->handle.promise().failure : nullptr;
    if (ticking_ == 0) Sweep();
    if (failure) std::rethrow_exception(failure);
    // A routine that ended before its first wait gives 0, as there is nothing left to cancel.
    return finished ? 0 : id;
}

ScheduleId Scheduler::Invoke(Component* owner, float delaySeconds, std::function<void()> action,
                             bool unscaled) {
    const ScheduleId id = nextId_++;
    const double now = unscaled ? Time::unscaledTime() : Time::time();
    // A negative delay counts as zero. A zero-delay call made by a routine that Tick resumed can
    // still run in that tick; one made by another delayed call waits for the next.
    calls_.push_back({id, owner, now + std::max(0.0f, delaySeconds), unscaled, std::move(action)});
    return id;
}

void Scheduler::Cancel(ScheduleId id) {
    for (RoutineEntry& entry : routines_)
        if (entry.id == id) entry.stopped = true;
    for (DelayedCall& call : calls_)
        if (call.id == id) call.cancelled = true;
    if (ticking_ == 0) Sweep();
}

void Scheduler::StopRoutines(const Component* owner) {
    for (RoutineEntry& entry : routines_)
        if (entry.owner == owner) entry.stopped = true;
    if (ticking_ == 0) Sweep();
}

void Scheduler::CancelAll(const Component* owner) {
    // Calls are flagged first so that the sweep inside StopRoutines removes them too.
    for (DelayedCall& call : calls_)
        if (call.owner == owner) call.cancelled = true;
    StopRoutines(owner);
}

bool Scheduler::IsRunning(ScheduleId id) const {
    for (const RoutineEntry& entry : routines_)
        if (entry.id == id) return !entry.stopped && !entry.handle.done();
    for (const DelayedCall& call : calls_)
        if (call.id == id) return !call.cancelled;
    return false;
}

bool Scheduler::WaitIsOver(const Routine::Wait& wait) {
    using Kind = Routine::Wait::Kind;
    // A wait begun in this frame cannot end in it, even with a zero duration or a condition that
    // already holds.
    if (wait.kind != Kind::Ready && wait.frame == Time::frameCount()) return false;
    switch (wait.kind) {
        case Kind::Ready:
        case Kind::NextFrame:
            return true;
        case Kind::ScaledTime:
            // With until at 2.0, a clock at 1.9999995 passes, since the tolerance lifts it to
            // 2.0000005; 1.99 does not.
            return Time::time() + kTimeEpsilon >= wait.until;
        case Kind::RealTime:
            return Time::unscaledTime() + kTimeEpsilon >= wait.until;
        case Kind::Until:
            return !wait.condition || wait.condition();
    }
    return true;
}

void Scheduler::Resume(RoutineEntry& entry) {
    Routine::promise_type& innermost = entry.handle.promise().Innermost();
    // Cleared before resuming, because the routine may set its next wait while it runs and a later
    // reset would erase that.
    innermost.wait = {};
    Routine::Handle::from_promise(innermost).resume();
}

void Scheduler::Tick() {
    ++ticking_;
    std::exception_ptr failure;
    // Entries started during this tick are appended and wait for the next one.
    const size_t routineCount = routines_.size();
    for (size_t i = 0; i < routineCount && !failure; ++i) {
        if (routines_[i].stopped || routines_[i].handle.done()) continue;
        if (!WaitIsOver(routines_[i].handle.promise().Innermost().wait)) continue;
        const ScheduleId id = routines_[i].id;
        Resume(routines_[i]);
        auto it = std::find_if(routines_.begin(), routines_.end(),
                               [id](const RoutineEntry& e) { return e.id == id; });
        // A failure ends both loops; the entries not reached stay in place for the next tick.
        if (it != routines_.end() && it->handle.done()) failure = it->handle.promise().failure;
    }
    const size_t callCount = calls_.size();
    for (size_t i = 0; i < callCount && !failure; ++i) {
        if (calls_[i].cancelled) continue;
        const double now = calls_[i].unscaled ? Time::unscaledTime() : Time::time();
        if (now + kTimeEpsilon < calls_[i].due) continue;
        // Flagged before it runs, so the call happens once even if it throws, and IsRunning is
        // already false inside it.
        calls_[i].cancelled = true;
        // Moved to a local because the action may call Invoke, which can reallocate calls_ while
        // the function is executing.
        std::function<void()> action = std::move(calls_[i].action);
        try {
            action();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    --ticking_;
    if (ticking_ == 0) Sweep();
    if (failure) std::rethrow_exception(failure);
}

void Scheduler::Sweep() {
    // The predicate also frees: it is applied once to each entry, so each coroutine frame is
    // destroyed once.
    std::erase_if(routines_, [](RoutineEntry& entry) {
        if (!entry.stopped && !entry.handle.done()) return false;
        entry.handle.destroy();
        return true;
    });
    std::erase_if(calls_, [](const DelayedCall& call) { return call.cancelled; });
}

}  // namespace engine
