#pragma once

// Matching a buffer of commands against a fighter's command table.

#include <vector>

#include "game/core/ComboData.h"
#include "game/core/Enums.h"

namespace game {

struct GameHelper {
    /// The length of `data` when `coms` starts with exactly `data`; 0 otherwise, and 0 for an
    /// empty `data` or a `coms` shorter than it.
    static int CompareCombo(const std::vector<Command>& coms, const std::vector<Command>& data);

    /// The last entry of `table`, in table order, whose sequence is a prefix of `coms` (not the
    /// longest one: a table lists a sequence after the shorter ones it extends). The first entry
    /// when nothing matches. Commands past the matched prefix are dropped. An empty table has no
    /// entry to give: a default `Combo` (no trigger) comes back and the fault is logged once.
    static const Combo& GetCombo(const std::vector<Command>& coms, const ComboData& table);

    /// Some entry of `table` matches `coms` and no entry is a longer sequence starting with all of
    /// `coms`: more commands could not change what plays.
    static bool IsUnextendable(const std::vector<Command>& coms, const ComboData& table);
};

}  // namespace game
