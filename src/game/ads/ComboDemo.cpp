/*
 * Picks combos from the command table and gives each a display name made from its trigger.
 */
#include "game/ads/ComboDemo.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

// "ForwardAttack" -> "Forward Attack", "Kick_Forward" -> "Kick Forward", "IsJumpKick" -> "Jump Kick".
std::string Readable(std::string trigger) {
    // A capital must follow "Is", so a word such as "Island" stays whole.
    if (trigger.rfind("Is", 0) == 0 && trigger.size() > 2 &&
        std::isupper(static_cast<unsigned char>(trigger[2])))
        trigger.erase(0, 2);
    std::string out;
    for (char c : trigger) {
        if (c == '_') c = ' ';
        const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        // In "Kick_Forward" the underscore has just become a space, so the F adds no second one.
        if (upper && !out.empty() && out.back() != ' ') out += ' ';
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    }
    return out;
}

bool IsStrike(Command command) {
    return command == Command::Attack || command == Command::Kick;
}

}  // namespace

std::vector<ComboDemo> ComboDemos(const ComboData& combos) {
    std::vector<ComboDemo> demos;
    for (const Combo& combo : combos.comboDatas) {
        // The size test comes first because back() on an empty list is undefined.
        if (combo.coms.size() < 2 || !IsStrike(combo.coms.back())) continue;
        const std::string name = Readable(combo.parameter);
        // Compares readable names, so "KickForward" and "Kick_Forward" count as one move.
        if (std::any_of(demos.begin(), demos.end(), [&name](const ComboDemo& d) { return d.name == name; }))
            continue;
        demos.push_back({name, combo.coms});
    }
    return demos;
}

}  // namespace game
