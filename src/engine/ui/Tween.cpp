/*
 * Runs delayed calls and value tweens as work scheduled on an owning component, measured in
 * unscaled time. To cleans up the duration and starts the ValueTween coroutine, which feeds the
 * setter frame by frame and then runs the completion. Kill takes the id that either starter
 * returned.
 */
#include "engine/ui/Tween.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Frame times are summed in floating point; a tween of exactly n frames must end on frame n.
constexpr float kEndEpsilon = 1e-4f;

Routine ValueTween(float from, float to, float seconds, std::function<void(float)> setter, Ease ease,
                   std::function<void()> onComplete) {
    setter(from);
    for (float elapsed = 0; elapsed + kEndEpsilon < seconds;) {
        co_await NextFrame();
        elapsed += Time::unscaledDeltaTime();
        // This is the loop's own test, so the frame that sends the exact `to` is also the last.
        // For 0.05 s, a sum of 0.04995 already counts as finished.
        const bool done = elapsed + kEndEpsilon >= seconds;
        setter(done ? to : from + (to - from) * EaseValue(ease, elapsed / seconds));
    }
    if (seconds <= 0) setter(to);
    if (onComplete) onComplete();
}

}  // namespace

ScheduleId Tween::DelayedCall(Component& owner, float seconds, std::function<void()> action) {
    return owner.Invoke(std::move(action), seconds, /*unscaled=*/true);
}

ScheduleId Tween::To(Component& owner, float from, float to, float seconds, std::function<void(float)> setter,
                     Ease ease, std::function<void()> onComplete) {
    // An infinite duration would never end, and NaN fails every comparison, so `to` would never be
    // set.
    if (!std::isfinite(seconds)) {
        Log::Warning("tween of '" + owner.gameObject().name() + "': non-finite duration; it ends at once");
        seconds = 0;
    }
    return owner.StartCoroutine(
        ValueTween(from, to, seconds, std::move(setter), ease, std::move(onComplete)));
}

void Tween::Kill(Component& owner, ScheduleId id) {
    owner.StopCoroutine(id);
}

}  // namespace engine
