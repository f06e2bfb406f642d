/*
 * Switches a component on and off with its paired callbacks, and passes its routines and delayed
 * calls to the scene's scheduler with the component as owner.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Scene& Component::scene() const {
    return *gameObject_->scene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Outside a live scene or on an inactive object only the flag changes; no callback runs here.
    if (gameObject_ == nullptr || !scene().isLive() || !gameObject_->activeInHierarchy()) return;
    if (enabled) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Awake may have disabled or destroyed this component, so the flags are read again.
        if (!onEnableCalled_ && enabled_ && !destroying_) {
            // Set before the call, so an OnEnable that disables the component still gets its
            // OnDisable.
            onEnableCalled_ = true;
            OnEnable();
        }
    } else if (onEnableCalled_) {
        onEnableCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

ScheduleId Component::StartCoroutine(Routine routine) {
    if (destroying_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("routine not started: object '" + gameObject_->name() + "' is inactive or destroyed");
        return 0;
    }
    return scene().scheduler().Start(this, std::move(routine));
}

void Component::StopCoroutine(ScheduleId id) {
    scene().scheduler().Cancel(id);
}

void Component::StopAllCoroutines() {
    scene().scheduler().StopRoutines(this);
}

ScheduleId Component::Invoke(std::function<void()> action, float delaySeconds, bool unscaled) {
    // Unlike StartCoroutine, this accepts an inactive object; 0 means nothing was scheduled.
    if (destroying_) return 0;
    return scene().scheduler().Invoke(this, delaySeconds, std::move(action), unscaled);
}

void Component::CancelInvoke(ScheduleId id) {
    scene().scheduler().Cancel(id);
}

}  // namespace engine
