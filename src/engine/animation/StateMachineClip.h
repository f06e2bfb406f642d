#pragma once

// Binds a StateMachine to a skeleton's AnimationState: on each state entry it clears the tracks
// and starts the state's animation on track 0 with the state's loop flag, at the state's speed
// times a per-owner multiplier; the started animation's completions enable the state's exitTime
// transitions.

#include "engine/animation/AnimationState.h"
#include "engine/animation/StateMachine.h"

namespace engine {

class StateMachineClip {
  public:
    /// Both must outlive this binding.
    StateMachineClip(StateMachine& machine, AnimationState& animation);
    ~StateMachineClip();
    StateMachineClip(const StateMachineClip&) = delete;
    StateMachineClip& operator=(const StateMachineClip&) = delete;

    /// Multiplies the speed of every animation started from now on (a fighter's animation speed).
    /// Negative or non-finite values are refused with a log line.
    void SetSpeedMultiplier(float multiplier);
    float SpeedMultiplier() const { return multiplier_; }

    /// The entry started for the current state, or null (none started, or its animation is missing).
    const TrackEntryPtr& CurrentEntry() const { return entry_; }

  private:
    void OnStateEnter(const StateMachineState& state);

    StateMachine& machine_;
    AnimationState& animation_;
    TrackEntryPtr entry_;
    float multiplier_ = 1;
    int observerId_ = 0;
    int listenerId_ = 0;
};

}  // namespace engine
