#pragma once

// Which fights the desktop program plays: read from the command line, given to `FightGame`.

#include <cstdint>
#include <optional>

#include "game/core/Enums.h"

namespace app {

/// How a desktop fight starts.
struct FightGameOptions {
    /// The mode played fight after fight.
    game::GameMode mode = game::GameMode::Campaign;
    /// The campaign level or the boss (0-based) of the first fight; by default the player's next
    /// level (the highest passed, from the progress store, plus one) or the first boss not yet
    /// beaten. Survival runs ignore it.
    std::optional<int32_t> index;
};

}  // namespace app
