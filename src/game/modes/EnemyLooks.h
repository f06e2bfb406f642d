#pragma once

// The enemy looks the selection screens draw from: campaign level i shows look i mod 20, stage s
// (from 1) look s - 1, boss b look b, by their icon and name in the game configuration.

#include <cstdint>
#include <string>

namespace game {

struct EnemyLooks {
    /// The icon (sprite name) of look `index` mod the looks shipped; empty when there are none.
    static std::string Icon(int32_t index);
    /// The name of look `index` mod the looks shipped; empty when there are none.
    static std::string Name(int32_t index);
};

}  // namespace game
