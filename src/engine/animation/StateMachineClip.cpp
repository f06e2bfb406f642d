/*
 * Plays a StateMachine's states on an AnimationState through two callbacks: entering a state
 * starts its animation, and that animation's completion is reported back to the machine. Both
 * callbacks hold this object's address, so the destructor unhooks them.
 */
#include "engine/animation/StateMachineClip.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

StateMachineClip::StateMachineClip(StateMachine& machine, AnimationState& animation)
    : machine_(machine), animation_(animation) {
    observerId_ =
        machine_.AddStateEnterObserver([this](const StateMachineState& state) { OnStateEnter(state); });
    AnimationStateListener listener;
    listener.onComplete = [this](TrackEntry& entry) {
        // Completions of an entry that is no longer the current one are ignored.
        if (&entry == entry_.get()) machine_.NotifyAnimationComplete();
    };
    listenerId_ = animation_.AddListener(std::move(listener));
}

StateMachineClip::~StateMachineClip() {
    machine_.RemoveStateEnterObserver(observerId_);
    animation_.RemoveListener(listenerId_);
}

void StateMachineClip::SetSpeedMultiplier(float multiplier) {
    if (!std::isfinite(multiplier) || multiplier < 0) {
        Log::Warning("state machine " + machine_.Asset().file + ": refused speed multiplier " +
                     std::to_string(multiplier));
        return;
    }
    multiplier_ = multiplier;
}

void StateMachineClip::OnStateEnter(const StateMachineState& state) {
    animation_.ClearTracks();
    entry_ = animation_.SetAnimation(0, state.animation, state.loop);
    // Speed 60 times multiplier 2 gives 120, which SetTimeScale refuses, leaving the entry's speed
    // as it was.
    if (entry_ != nullptr) entry_->SetTimeScale(state.speed * multiplier_);
}

}  // namespace engine
