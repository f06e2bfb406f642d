#pragma once

// A shared, read-only animation state machine: parameters (triggers and booleans), states that
// each name a skeleton animation, and prioritised transitions. Loaded from JSON with every
// state and parameter reference resolved at load; a fault names the file and the JSON path.
//
// {
//   "parameters": [ { "name": "IsIdle", "type": "trigger" },
//                   { "name": "IsFall", "type": "bool", "default"?: false } ],
//   "defaultState": "idle",                       entered first, and again after an asset swap
//   "states": [ { "name": "idle", "animation": "blade_idle", "speed"?: 1, "loop"?: false } ],
//   "transitions": [                             priority: the first that holds wins, in list order
//     { "from": "idle" or "*",                   "*" is any state
//       "to": "attack",
//       "trigger"?: "NormalAttack",              must be set; consumed when this transition fires
//       "conditions"?: [ { "bool": "IsFall", "value": true } ],   all must hold
//       "exitTime"?: false }                     true: only once the state's animation has completed
//   ]
// }
//
// A transition needs at least one of trigger, conditions or exitTime. "speed" is the playback
// speed (0 to 100). "*" cannot name a state.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace engine {

struct StateMachineParameter {
    enum class Type { Trigger, Bool };
    std::string name;
    Type type = Type::Trigger;
    bool defaultValue = false;
};

struct StateMachineState {
    std::string name;
    std::string animation;  ///< skeleton animation started on entry
    float speed = 1;        ///< playback speed
    bool loop = false;
};

struct StateMachineTransition {
    struct Condition {
        int parameter = 0;  ///< index of a Bool parameter
        bool value = true;
    };
    int from = -1;     ///< state index, or -1 for any state
    int to = 0;        ///< state index
    int trigger = -1;  ///< index of a Trigger parameter, or -1
    std::vector<Condition> conditions;
    bool exitTime = false;
};

struct StateMachineAsset {
    std::string file;  ///< where it was loaded from, for diagnostics
    std::vector<StateMachineParameter> parameters;
    std::vector<StateMachineState> states;
    std::vector<StateMachineTransition> transitions;
    int defaultState = 0;

    /// Parses `text` (`file` names it in messages). On any fault logs one error line per fault and
    /// returns null; `errors`, when given, receives those lines.
    static std::shared_ptr<const StateMachineAsset> Load(std::string_view text, std::string_view file,
                                                         std::vector<std::string>* errors = nullptr);
    /// Loads the resource at `resourcePath` (see Resources); null with a log line when it fails.
    /// `errors`, when given, receives each fault (a file that cannot be read is one).
    static std::shared_ptr<const StateMachineAsset> LoadResource(std::string_view resourcePath,
                                                                 std::vector<std::string>* errors = nullptr);

    /// Checks that every state's animation exists in `skeleton`; logs and returns one line per
    /// missing animation (empty when all are present).
    std::vector<std::string> Validate(const SkeletonData& skeleton) const;

    /// Index of the named state or parameter, or -1.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
};

}  // namespace engine
