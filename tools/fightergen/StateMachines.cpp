#include "StateMachines.h"

#include <vector>

#include "Names.h"

namespace fightergen {
namespace {

struct StateRow {
    const char* suffix;
    bool loop;
};

// In the order of the game's animation table.
constexpr StateRow kStates[] = {
    {"_idle", true},           {"_move_backward", false}, {"_move_forward1", false},
    {"_move_forward2", false}, {"_normal", false},        {"_up", false},
    {"_backward", false},      {"_forward1", false},      {"_forward2", false},
    {"_jump1", false},         {"_jump2", true},          {"_jump3", false},
    {"_kick_normal", false},   {"_kick_forward", false},  {"_kick_jump1", false},
    {"_kick_jump2", true},     {"_kick_jump3", false},    {"_jump_hit", false},
    {"_block", false},         {"_hit", false},           {"_get_up", false},
    {"_die1", false},          {"_die2", false},
};

struct TriggerRow {
    const char* trigger;
    const char* state;
};

// Listed in the order the machine tries them. When several triggers are set at once the first
// is taken in this update and the others in the next ones, so the last of them decides where the
// fighter ends up: the driver's "back to idle" goes first, reactions after moves, and death last.
constexpr TriggerRow kTriggerStates[] = {
    {"IsIdle", "idle"},
    {"MoveForward", "move_forward1"},
    {"MoveBackward", "move_backward"},
    {"NormalAttack", "normal"},
    {"BackwardAttack", "backward"},
    {"UpAttack", "up"},
    {"ForwardAttack", "forward1"},
    {"Kick_Forward", "kick_forward"},
    {"Kick_Normal", "kick_normal"},
    {"IsJump", "jump1"},
    {"IsJumpKick", "kick_jump1"},
    {"DoubleMoveForward", "move_forward2"},
    {"DoubleForwardAttack", "forward2"},
    {"IsJumpDown", "jump3"},
    {"IsKickJumpDown", "kick_jump3"},
    {"IsBlock", "block"},
    {"IsGetHit", "hit"},
    {"IsGetUp", "get_up"},
    {"IsJumpHit", "jump_hit"},
    {"IsNormalDie", "die1"},
    {"IsFallOverDie", "die2"},
};

bool IsDead(const std::string& state) {
    return state == "die1" || state == "die2";
}

}  // namespace

MachineDef BuildMachine(const std::string& prefix) {
    MachineDef machine;
    machine.triggers.assign(kTriggers.begin(), kTriggers.end());
    machine.bools = {std::string(kFallBool)};
    machine.defaultState = "idle";
    std::vector<std::string> living;
    for (const StateRow& row : kStates) {
        const std::string name = std::string(row.suffix).substr(1);
        machine.states.push_back({name, prefix + row.suffix, 1, row.loop});
        if (!IsDead(name)) living.push_back(name);
    }
    // The driver sets "IsFall" to the knocked-down flag when the take-off ends and clears it when the
    // kick-jump's rise ends: a fighter still standing goes on into the airborne loop. "_get_up" ends
    // on its own, with no trigger from the driver.
    const std::string fall(kFallBool);
    machine.transitions.push_back({"jump1", "jump2", "", {{fall, false}}, true});
    machine.transitions.push_back({"kick_jump1", "kick_jump2", "", {{fall, false}}, true});
    machine.transitions.push_back({"get_up", "idle", "", {}, true});
    for (const TriggerRow& row : kTriggerStates) {
        const std::string trigger = row.trigger;
        // "IsIdle" also revives a fallen fighter for the next fight; nothing else moves the dead.
        if (trigger == "IsIdle") {
            machine.transitions.push_back({"*", row.state, trigger, {}, false});
            continue;
        }
        for (const std::string& from : living)
            machine.transitions.push_back({from, row.state, trigger, {}, false});
    }
    return machine;
}

}  // namespace fightergen
