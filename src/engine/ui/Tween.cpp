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

Routine ValueTween(float from, float to, float seconds, std::function<void(float)> setter, Ease ease,
                   std::function<void()> onComplete) {
    setter(from);
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += Time::unscaledDeltaTime();
        const float t = seconds > 0 ? elapsed / seconds : 1;
        setter(t >= 1 ? to : from + (to - from) * EaseValue(ease, t));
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
    if (!std::isfinite(seconds)) {
        Log::Warning("tween of '" + owner.gameObject().name() + "': non-finite duration; it ends at once");
        seconds = 0;
    }
    return owner.StartCoroutine(ValueTween(from, to, seconds, std::move(setter), ease, std::move(onComplete)));
}

void Tween::Kill(Component& owner, ScheduleId id) {
    owner.StopCoroutine(id);
}

}  // namespace engine
