#include "game/ads/ComboDemo.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

// The keyboard glyph of a command, as the how-to-play and the key bindings name them.
const char* KeyGlyph(Command command) {
    switch (command) {
        case Command::Up:
            return "\u2191";
        case Command::Down:
        case Command::Block:
            return "\u2193";
        case Command::BackWard:
            return "\u2190";
        case Command::Forward:
            return "\u2192";
        case Command::UpForward:
            return "\u2197";
        case Command::UpBackward:
            return "\u2196";
        case Command::Attack:
            return "J";
        case Command::Kick:
            return "K";
        case Command::Idle:
        case Command::None:
            break;
    }
    return "";
}

// "ForwardAttack" -> "Forward Attack", "Kick_Forward" -> "Kick Forward", "IsJumpKick" -> "Jump Kick".
std::string Readable(std::string trigger) {
    if (trigger.rfind("Is", 0) == 0 && trigger.size() > 2 &&
        std::isupper(static_cast<unsigned char>(trigger[2])))
        trigger.erase(0, 2);
    std::string out;
    for (char c : trigger) {
        if (c == '_') c = ' ';
        const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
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
        if (combo.coms.size() < 2 || !IsStrike(combo.coms.back())) continue;
        const std::string name = Readable(combo.parameter);
        if (std::any_of(demos.begin(), demos.end(), [&name](const ComboDemo& d) { return d.name == name; }))
            continue;
        ComboDemo demo{name, combo.coms, {}};
        for (Command command : combo.coms) demo.keys.emplace_back(KeyGlyph(command));
        demos.push_back(std::move(demo));
    }
    return demos;
}

}  // namespace game
