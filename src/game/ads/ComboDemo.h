#pragma once

// What the local rewarded video demonstrates: one of the player's combos, its name and its
// commands, taken from the player's command table. The card shows each command by the key bound
// to it when it shows (`KeyBindings::Glyph`), so a rebinding is seen at once.

#include <string>
#include <vector>

#include "game/core/ComboData.h"

namespace game {

struct ComboDemo {
    std::string name;               ///< "Forward Attack"
    std::vector<Command> commands;  ///< the table entry's commands, which a preview fighter plays
};

/// The combos worth showing (two commands or more, ending in a strike), in table order, one per
/// move: an entry whose trigger an earlier one shown has already is left out.
std::vector<ComboDemo> ComboDemos(const ComboData& combos);

}  // namespace game
