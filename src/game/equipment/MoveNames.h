#pragma once

// The names a player knows the moves by, shown wherever the screens let a move be previewed
// (the shop's move buttons, the inventory's move list), found from the commands that select it.

#include <span>
#include <string_view>
#include <vector>

#include "game/core/Enums.h"

namespace game {

struct NamedMove {
    std::vector<Command> coms;  ///< the commands that select the move in a command table
    std::string_view name;
};

/// Every named move, the plain strikes first, then the combos, the kicks and the steps. Two
/// sequences may play the same move (Down and Block both guard): they share its name.
std::span<const NamedMove> NamedMoves();

/// "Punch" for Attack, "Lunge" for Forward then Attack, ...; empty for a sequence with no name
/// of its own (standing still, or none the command tables hold).
std::string_view MoveName(const std::vector<Command>& coms);

}  // namespace game
