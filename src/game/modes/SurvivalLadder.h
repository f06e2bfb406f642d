#pragma once

// The ladder of a survival run: which opponent a run starts at, and which level file (and how much
// stronger) opponent `i` is. Past the last shipped file the run goes on: it cycles through the
// last ten files, and every lap of ten adds a tenth to the opponents' health and damage, so a long
// run keeps getting harder instead of ending on a missing file.

#include <cstdint>

namespace game {

/// The level file and stat multiplier of one survival opponent.
struct SurvivalOpponent {
    int32_t fileIndex = 0;  ///< 0-based level index read ("SurvivalLevel/Level" fileIndex + 1)
    float statFactor = 1;   ///< multiplier of the file's health and damage (1 within the files)
};

class SurvivalLadder {
  public:
    /// A run starts this many opponents below the best index reached so far.
    static constexpr int32_t kStartBelowBest = 4;
    /// The highest opponent a run may start at.
    static constexpr int32_t kMaxStartIndex = 60;
    /// Opponents past the last file cycle through this many last files.
    static constexpr int32_t kCycleLength = 10;
    /// Health and damage added per lap past the last file (fraction of the file's values).
    static constexpr float kLapStatGain = 0.1f;

    /// Shipped survival level files, counted from "SurvivalLevel/Level1" up to the first gap.
    static int32_t FileCount();

    /// First opponent of a run: `bestIndex` (-1 before any run) minus four, at least 0, at most 60
    /// and at most the last of `fileCount` files.
    static int32_t StartIndex(int32_t bestIndex, int32_t fileCount);

    /// Opponent `index` (0 or more) of a ladder of `fileCount` files: within the files, that file
    /// at its own stats; past them, the last ten files in turn, each lap 10 % stronger. With no
    /// file at all the index is returned as it is (the opponent's set-up then reports the file).
    static SurvivalOpponent OpponentAt(int32_t index, int32_t fileCount);
};

}  // namespace game
