#pragma once

#include <cstdint>

namespace game {

/// One thing done to the fight's on-screen buttons: a button pressed, or the held direction
/// button let go. The values are stored in replays (three bits each): never renumber them.
enum class TouchPress : std::uint8_t {
    None = 0,
    Punch = 1,
    Kick = 2,
    Forward = 3,
    Up = 4,
    Back = 5,
    Block = 6,
    LetGo = 7,
};

}  // namespace game
