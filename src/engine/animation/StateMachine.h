#pragma once

// One running animation state machine: parameter values, the current state, and transitions
// evaluated on Update. Observers are told each state entry (a StateMachineClip starts the state's
// skeleton animation from there).
//
// Update: a pending entry (after construction or SetAsset) enters the default state first. Then the
// transitions are tried in list order; the first whose trigger is set, whose bool conditions hold
// and, for exitTime, whose state's animation has completed since entry, fires: its trigger is
// consumed and its target entered. At most one transition fires per Update. A transition into the
// current state fires only when it has a trigger or exitTime (so a bool alone cannot re-enter a
// state every Update). A trigger no transition took stays set until consumed or ResetTrigger.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/StateMachineAsset.h"

namespace engine {

using StateEnterObserver = std::function<void(const StateMachineState&)>;

class StateMachine {
  public:
    /// Runs `asset`; the default state is entered at the first Update. Null is logged and a machine
    /// with one empty state used.
    explicit StateMachine(std::shared_ptr<const StateMachineAsset> asset);

    /// Swaps the asset: parameters take the new asset's defaults and its default state is entered at
    /// the next Update. Null is refused with a log line.
    void SetAsset(std::shared_ptr<const StateMachineAsset> asset);
    const StateMachineAsset& Asset() const { return *asset_; }

    /// Sets, clears or reads a trigger by name. Unknown names (or a bool's name) are logged once each and
    /// ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    /// Sets or reads a bool by name. Unknown names (or a trigger's name) are logged once each and ignored.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    /// Enters a pending default state, then fires at most one transition. Not from an observer.
    void Update();
    /// Tells the machine the current state's animation completed (a loop end counts); enables its
    /// exitTime transitions until the next state entry.
    void NotifyAnimationComplete() { completed_ = true; }

    const StateMachineState& CurrentState() const { return asset_->states[static_cast<size_t>(current_)]; }
    const std::string& CurrentStateName() const { return CurrentState().name; }

    /// Adds an observer told each state entry, in the order added; returns an id for removal.
    int AddStateEnterObserver(StateEnterObserver observer);
    /// Removes an observer (also from inside a notification); unknown ids are ignored.
    void RemoveStateEnterObserver(int id);

  private:
    int Parameter(std::string_view name, StateMachineParameter::Type type) const;
    void SetTriggerValue(int index, bool set);
    bool TransitionHolds(const StateMachineTransition& transition) const;
    void Enter(int state);
    /// Indexes the asset's transitions by the state they leave (any-state ones under every state).
    void IndexTransitions();

    std::shared_ptr<const StateMachineAsset> asset_;
    std::vector<char> values_;  // per parameter: trigger set / bool value
    // The transitions that can leave each state, in list order: those of state s are
    // candidates_[candidateStart_[s] .. candidateStart_[s + 1]).
    std::vector<size_t> candidateStart_;
    std::vector<int> candidates_;
    // The same for the transitions that wait on no trigger, tried alone while no trigger is set.
    std::vector<size_t> untriggeredStart_;
    std::vector<int> untriggered_;
    int triggersSet_ = 0;
    int current_ = 0;
    bool entryPending_ = true;
    bool completed_ = false;
    bool updating_ = false;
    mutable std::set<std::string> reported_;
    std::vector<std::pair<int, StateEnterObserver>> observers_;
    int nextObserverId_ = 1;
};

}  // namespace engine
