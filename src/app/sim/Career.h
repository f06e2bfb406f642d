#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/sim/SimulatedPlayer.h"

namespace app {

/// What `clashborn --headless --career --player KIND [--seed S]` runs.
struct CareerOptions {
    SimulatedPlayer::Kind player = SimulatedPlayer::Kind::Beginner;
    uint64_t seed = 1;
    int firstLevel = 0;    ///< 0-based; levels before it count as passed, with no gear bought
    int lastLevel = 399;   ///< 0-based, inclusive
    int maxAttempts = 30;  ///< a level not won in this many matches ends the career (stalled)
    int samples = 3;       ///< matches played after the first win, to measure the win rate; they pay nothing
    std::string table;     ///< when set, one line per level is written to this file (tab-separated)
    /// When set, the progress folder is copied to `<snapshots>/level-N` before the first match of
    /// each stage's first level N (1-based): the gear this career brings there, for measuring
    /// that level on its own (tools/family-sweep).
    std::string snapshots;
    /// The career's progress folder, kept afterwards; a temporary one, removed at the end, when unset.
    std::optional<std::string> dataFolder;
};

/// A simulated career: the campaign from a fresh store, level after level, each played until won
/// through the same result payments as the window, with a simple spending policy between matches
/// (`CareerSpending`). Prints per stage the attempts, win rate, coins and gear, then a summary.
/// Returns the exit code (1 when the content is broken or a match is abandoned).
int RunCareer(const CareerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
