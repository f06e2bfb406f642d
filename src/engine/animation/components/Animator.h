#pragma once

// A scene component that runs an animation state machine for its object: triggers and bools by
// name, a swappable asset, and observers told each state entry. It plays each entered state on the
// SkeletonAnimation of its object or its children: on entry the skeleton's tracks are cleared and
// the state's animation starts on track 0 with the state's loop flag, at the state's speed times
// the animator's speed multiplier; that animation's completions enable exitTime transitions. The
// binding survives the skeleton's re-initialisation (it follows the new animation state).
//
// Triggers set during a frame are taken at the start of the next animation stage; observers added
// here are told after the animation of the entered state has started.

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/StateMachine.h"
#include "engine/animation/components/AnimationSystem.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/animation/components/SkeletonLink.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public ComponentOf<Animator> {
  public:
    /// An animator with no asset yet: nothing plays until SetAsset.
    Animator();
    /// Runs `controller` (shared; null is logged and treated as no asset).
    explicit Animator(std::shared_ptr<const StateMachineAsset> controller);
    /// Copies the settings (asset, speed multiplier) for a template copy; not the state or observers.
    Animator(const Animator& other);
    ~Animator() override;

    void Awake() override;
    void OnDestroy() override;

    /// The asset running now, or null.
    const std::shared_ptr<const StateMachineAsset>& runtimeAnimatorController() const { return controller_; }
    /// Swaps the asset at run time: parameters take its defaults and its default state is entered at
    /// the next animation stage. Null is refused with a log line (the asset stays).
    void SetAsset(std::shared_ptr<const StateMachineAsset> controller);

    /// Parameters by name; unknown names are logged once each and ignored.
    void SetTrigger(std::string_view name) { machine_.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { machine_.ResetTrigger(name); }
    bool IsTriggerSet(std::string_view name) const { return machine_.IsTriggerSet(name); }
    void SetBool(std::string_view name, bool value) { machine_.SetBool(name, value); }
    bool GetBool(std::string_view name) const { return machine_.GetBool(name); }

    const std::string& CurrentStateName() const { return machine_.CurrentStateName(); }
    StateMachine& machine() { return machine_; }

    /// Behaviours told each state entry, in the order added; returns an id for removal.
    int AddStateEnterObserver(StateEnterObserver observer);
    void RemoveStateEnterObserver(int id);

    /// Multiplies the speed of every state animation started from now on (a fighter's animation
    /// speed). Negative or non-finite values are refused with a log line.
    void SetSpeedMultiplier(float multiplier);
    float speedMultiplier() const { return speedMultiplier_; }

    /// The skeleton the states play on (found at the first state entry), or null.
    SkeletonAnimation* skeletonAnimation() const { return skeleton_.get(); }
    /// The track entry started for the current state, or null.
    const TrackEntryPtr& CurrentEntry() const { return entry_; }

    /// Takes the triggers: enters a pending default state, then fires at most one transition.
    /// Called by the scene's animation stage; not from a state observer.
    void Tick();

    std::uint64_t creationOrder() const { return order_.value(); }

  private:
    std::string Where() const;
    void ObserveStates();
    void PlayState(const StateMachineState& state);
    SkeletonAnimation* Bind();
    void Unbind();
    void AttachCompletion();

    std::shared_ptr<const StateMachineAsset> controller_;
    StateMachine machine_;
    float speedMultiplier_ = 1;
    CreationOrder order_;

    SkeletonLink skeleton_;
    SkeletonAnimation::ListenerHandle completion_;
    TrackEntryPtr entry_;
    bool reportedNoSkeleton_ = false;
    bool reportedNoAsset_ = false;
};

}  // namespace engine
