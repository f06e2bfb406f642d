#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/SimulatedPlayer.h"
#include "game/core/Enums.h"

namespace app {

/// What `clashborn --headless --campaign LEVEL | --survival | --boss N ...` runs.
struct SimulationOptions {
    game::GameMode mode = game::GameMode::Campaign;
    int index = 0;                                                   ///< campaign level or boss, 0-based
    uint64_t seed = 1;                                               ///< same seed, same output
    int fights = 1;                                                  ///< matches, runs or boss fights to play
    SimulatedPlayer::Kind player = SimulatedPlayer::Kind::Beginner;  ///< who plays the player's side
    /// `--data DIR`: the progress folder the matches pay into and record in, as the window does;
    /// without it each match runs on fresh progress in a temporary folder.
    std::optional<std::string> dataFolder;
    bool printHash = false;  ///< --hash: a line per round with the fight's state hash
    /// `--record FILE`: the first match is kept there as a replay.
    std::optional<std::string> recordFile;
    /// `--skin NAME`: a campaign opponent wears this weapon skin instead of its level's, so one
    /// level can be met with each weapon family; empty keeps the level's.
    std::string opponentSkin;
    /// Steps of 1/60 s a match may take; one still going then is stopped and counted as abandoned.
    /// An hour: far more than any match, run or boss fight needs.
    long frameLimit = 60L * 60 * 60;
};

/// How one simulated match, run or boss fight ended.
struct MatchResult {
    bool finished = false;  ///< it ended within the frame limit
    bool playerWon = false;
    int playerRounds = 0;
    int enemyRounds = 0;
    int opponentsBeaten = 0;  ///< survival
    int coins = 0;            ///< the fight's coin prize as it stood at the end
    double seconds = 0;
    float healthLeft = 0;    ///< the player's, fraction of maximum, at the end
    float opponentLeft = 0;  ///< the opponent's, fraction of maximum, at the end
    int hits = 0;            ///< the player's landed strikes
    int bestCombo = 0;
    std::vector<double> roundSeconds;      ///< each finished round, from the release to its end
    int roundsOnTheClock = 0;              ///< rounds that ended with both fighters standing
    std::vector<std::string> roundHashes;  ///< with --hash, one line per decided round
};

/// Plays match number `match` of `options` (its own seeds) in a scene of its own, on the progress
/// `options` names; content errors go to `errors` (the result is then empty).
MatchResult PlayMatch(const SimulationOptions& options, int match, std::vector<std::string>& errors);

/// Plays whole matches with no window at fixed 1/60 s steps, as fast as the machine allows: one
/// line per match on `out` and a summary with the win rate; progress and timing on `err`.
/// Returns the exit code: 1 when the content is broken, 3 when a match was abandoned.
int RunSimulation(const SimulationOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
