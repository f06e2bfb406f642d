/*
 * Builds the simple waits and, when a routine suspends on one, moves it into that routine's
 * promise.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace engine {

void detail::WaitAwaitable::await_suspend(std::coroutine_handle<Routine::promise_type> self) noexcept {
    // Stamped at suspension; the functions below leave it 0.
    wait.frame = Time::frameCount();
    self.promise().wait = std::move(wait);
}

detail::WaitAwaitable WaitForSeconds(float seconds) {
    // The deadline is absolute: 0.5 seconds asked for at time 10 ends at 10.5.
    return {{Routine::Wait::Kind::ScaledTime, Time::time() + seconds, {}, 0}};
}

detail::WaitAwaitable WaitForSecondsRealtime(float seconds) {
    return {{Routine::Wait::Kind::RealTime, Time::unscaledTime() + seconds, {}, 0}};
}

detail::WaitAwaitable WaitUntil(std::function<bool()> condition) {
    return {{Routine::Wait::Kind::Until, 0, std::move(condition), 0}};
}

detail::WaitAwaitable NextFrame() {
    return {{Routine::Wait::Kind::NextFrame, 0, {}, 0}};
}

}  // namespace engine
