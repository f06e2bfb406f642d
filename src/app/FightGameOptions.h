#pragma once

// How the desktop program starts: read from the command line, given to `FightGame`.

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/Enums.h"

namespace app {

/// How a desktop game starts.
struct FightGameOptions {
    /// A mode to go straight into, fight after fight; none opens on the loading page, then home.
    std::optional<game::GameMode> mode;
    /// The campaign level or the boss (0-based) of the first fight; by default the player's next
    /// level (the highest passed, from the progress store, plus one) or the first boss not yet
    /// beaten. Survival runs ignore it.
    std::optional<int32_t> index;
    /// A screen to open at once instead of the loading page (`ScreenNames`), for pictures of it.
    std::string screen;
};

}  // namespace app
