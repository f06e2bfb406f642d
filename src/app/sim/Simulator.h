#pragma once

#include <cstdint>
#include <iosfwd>

#include "app/sim/SimulatedPlayer.h"
#include "game/core/Enums.h"

namespace app {

/// What `clashborn --headless --campaign LEVEL | --survival | --boss N ...` runs.
struct SimulationOptions {
    game::GameMode mode = game::GameMode::Campaign;
    int index = 0;                                                   ///< campaign level or boss, 0-based
    uint64_t seed = 1;                                               ///< same seed, same output
    int fights = 1;                                                  ///< matches, runs or boss fights to play
    SimulatedPlayer::Kind player = SimulatedPlayer::Kind::Scripted;  ///< who plays the player's side
    bool printHash = false;  ///< --hash: a line per round with the fight's state hash
};

/// Plays whole matches with no window at fixed 1/60 s steps, as fast as the machine allows: one
/// line per match on `out` and a summary with the win rate; progress and timing on `err`.
/// Returns the exit code (1 when the content is broken).
int RunSimulation(const SimulationOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
