/*
 * Runs a state machine over a shared, read-only asset, with parameter values held per machine and
 * looked up by name. SetAsset resets the values, builds per-state transition lists and marks the
 * default state's entry as pending. Update does that entry, then scans the current state's list
 * and hands the target of the first transition that holds to Enter, which notifies the observers.
 * Observers may call back into the machine, so the code rechecks the asset and the observer list
 * after running them. A running count of set triggers picks the shorter list when it is zero.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Type = StateMachineParameter::Type;

// One instance serves every machine built without an asset. Its single state keeps index 0 valid
// for current_.
std::shared_ptr<const StateMachineAsset> EmptyAsset() {
    static const auto empty = std::make_shared<const StateMachineAsset>(
        StateMachineAsset{"(empty)", {}, {StateMachineState{"(empty)", "", 1, false}}, {}, 0});
    return empty;
}

}  // namespace

StateMachine::StateMachine(std::shared_ptr<const StateMachineAsset> asset) {
    if (asset == nullptr) {
        Log::Error("state machine: created without an asset; it stays empty");
        asset = EmptyAsset();
    }
    SetAsset(std::move(asset));
}

// The refusal message reads asset_, which is non-null here because the constructor replaces null
// before calling.
void StateMachine::SetAsset(std::shared_ptr<const StateMachineAsset> asset) {
    if (asset == nullptr) {
        Log::Error("state machine " + asset_->file + ": refused a null asset; the old asset stays");
        return;
    }
    asset_ = std::move(asset);
    values_.resize(asset_->parameters.size());
    triggersSet_ = 0;
    for (size_t i = 0; i < values_.size(); ++i) {
        values_[i] = asset_->parameters[i].defaultValue;
        // A trigger whose default is true starts out set, so it has to be counted too.
        if (values_[i] && asset_->parameters[i].type == Type::Trigger) ++triggersSet_;
    }
    IndexTransitions();
    current_ = asset_->defaultState;
    entryPending_ = true;
    completed_ = false;
    // Names unknown to the old asset may exist in the new one, so warnings start afresh.
    reported_.clear();
}

// Builds both lists as flat arrays with one extra end offset. With two states, transition 0 from
// any state on a trigger and transition 1 from state 0 without one, candidates_ is [0, 1, 0] with
// starts [0, 2, 3], and untriggered_ is [1] with starts [0, 1, 1].
void StateMachine::IndexTransitions() {
    const size_t states = asset_->states.size();
    candidateStart_.assign(states + 1, 0);
    untriggeredStart_.assign(states + 1, 0);
    candidates_.clear();
    untriggered_.clear();
    for (size_t state = 0; state < states; ++state) {
        candidateStart_[state] = candidates_.size();
        untriggeredStart_[state] = untriggered_.size();
        for (size_t i = 0; i < asset_->transitions.size(); ++i) {
            const StateMachineTransition& transition = asset_->transitions[i];
            // A negative from means any state, so such a transition is listed under each one.
            if (transition.from >= 0 && static_cast<size_t>(transition.from) != state) continue;
            candidates_.push_back(static_cast<int>(i));
            if (transition.trigger < 0) untriggered_.push_back(static_cast<int>(i));
        }
    }
    candidateStart_[states] = candidates_.size();
    untriggeredStart_[states] = untriggered_.size();
}

void StateMachine::SetTriggerValue(int index, bool set) {
    char& value = values_[static_cast<size_t>(index)];
    // Counts changes, not calls: setting a set trigger again leaves the count alone. A count too
    // low would make Update skip transitions whose trigger is set.
    if (static_cast<bool>(value) != set) triggersSet_ += set ? 1 : -1;
    value = set;
}

int StateMachine::Parameter(std::string_view name, Type type) const {
    const int index = asset_->FindParameter(name);
    if (index >= 0 && asset_->parameters[static_cast<size_t>(index)].type == type) return index;
    // The set is keyed by name alone, so a name misused both as trigger and as bool is logged
    // once.
    if (reported_.insert(std::string(name)).second) {
        Log::Warning("state machine " + asset_->file + ": no " +
                     (type == Type::Trigger ? "trigger" : "bool") + " named '" + std::string(name) +
                     "'; ignored");
    }
    return -1;
}

void StateMachine::SetTrigger(std::string_view name) {
    if (const int index = Parameter(name, Type::Trigger); index >= 0) SetTriggerValue(index, true);
}

void StateMachine::ResetTrigger(std::string_view name) {
    if (const int index = Parameter(name, Type::Trigger); index >= 0) SetTriggerValue(index, false);
}

bool StateMachine::IsTriggerSet(std::string_view name) const {
    const int index = Parameter(name, Type::Trigger);
    return index >= 0 && values_[static_cast<size_t>(index)];
}

void StateMachine::SetBool(std::string_view name, bool value) {
    // Writes the value directly, since triggersSet_ does not count bools.
    if (const int index = Parameter(name, Type::Bool); index >= 0)
        values_[static_cast<size_t>(index)] = value;
}

bool StateMachine::GetBool(std::string_view name) const {
    const int index = Parameter(name, Type::Bool);
    return index >= 0 && values_[static_cast<size_t>(index)];
}

bool StateMachine::TransitionHolds(const StateMachineTransition& t) const {
    if (t.from >= 0 && t.from != current_) return false;
    if (t.to == current_ && t.trigger < 0 && !t.exitTime) return false;
    if (t.trigger >= 0 && !values_[static_cast<size_t>(t.trigger)]) return false;
    if (t.exitTime && !completed_) return false;
    // An empty condition list holds.
    return std::all_of(t.conditions.begin(), t.conditions.end(), [this](const auto& c) {
        return static_cast<bool>(values_[static_cast<size_t>(c.parameter)]) == c.value;
    });
}

void StateMachine::Update() {
    if (updating_) {
        Log::Warning("state machine " + asset_->file + ": Update called from a state observer; ignored");
        return;
    }
    // Clears the flag on every way out. It is created after the check above, so a refused nested
    // call leaves the outer call's flag set.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{updating_};
    updating_ = true;
    if (entryPending_) {
        entryPending_ = false;
        // An observer may swap the asset. Enter keeps the old one alive while observers run, so
        // a new one cannot share its address.
        const StateMachineAsset* entered = asset_.get();
        Enter(current_);
        if (asset_.get() != entered) return;
    }
    // Only the transitions leaving the current state can hold; they are tried in list order.
    // While no trigger is set (most frames), those that wait on one cannot.
    const size_t state = static_cast<size_t>(current_);
    // Read after the pending entry, so a trigger set by an observer during it counts in this
    // Update.
    const bool anyTrigger = triggersSet_ > 0;
    const std::vector<size_t>& start = anyTrigger ? candidateStart_ : untriggeredStart_;
    const std::vector<int>& candidates = anyTrigger ? candidates_ : untriggered_;
    for (size_t i = start[state]; i < start[state + 1]; ++i) {
        const StateMachineTransition& transition = asset_->transitions[static_cast<size_t>(candidates[i])];
        // Most leave on a trigger that is not set: that test first, without the call.
        if (transition.trigger >= 0 && !values_[static_cast<size_t>(transition.trigger)]) continue;
        if (!TransitionHolds(transition)) continue;
        // Consumed before Enter, so a trigger that an observer sets again stays set for a later
        // Update.
        if (transition.trigger >= 0) SetTriggerValue(transition.trigger, false);
        Enter(transition.to);
        // Must return here: an observer may have swapped the asset, which rebuilds the lists being
        // scanned.
        return;
    }
}

void StateMachine::Enter(int state) {
    // Holds the asset so that the state passed to observers outlives a swap made by one of them.
    const std::shared_ptr<const StateMachineAsset> asset = asset_;
    current_ = state;
    // Cleared before observers run, so a completion reported by one of them is kept.
    completed_ = false;
    const StateMachineState& entered = asset->states[static_cast<size_t>(state)];
    // Works from a snapshot of ids because observers may add or remove entries, which would
    // invalidate iterators. One added meanwhile is first told of the next entry; one removed
    // before its turn is skipped.
    std::vector<int> ids;
    for (const auto& observer : observers_) ids.push_back(observer.first);
    for (int id : ids) {
        auto it =
            std::find_if(observers_.begin(), observers_.end(), [id](const auto& o) { return o.first == id; });
        if (it == observers_.end()) continue;
        StateEnterObserver observer = it->second;  // it may remove itself while running
        observer(entered);
        if (asset_ != asset) return;  // swapped: the new asset's entry is pending
    }
}

int StateMachine::AddStateEnterObserver(StateEnterObserver observer) {
    // Ids count up and are not reused, so an old id cannot remove a newer observer.
    observers_.emplace_back(nextObserverId_, std::move(observer));
    return nextObserverId_++;
}

void StateMachine::RemoveStateEnterObserver(int id) {
    std::erase_if(observers_, [id](const auto& o) { return o.first == id; });
}

}  // namespace engine
