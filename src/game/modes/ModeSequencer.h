#pragma once

// What the fight screen asks of the sequencer of the current mode: the index of the level (or
// opponent, or boss) being fought, which picks the opponent's portrait, and the number of the
// round about to start, which its caption shows.

#include <cstdint>

namespace game {

class ModeSequencer {
  public:
    virtual ~ModeSequencer() = default;
    /// Index of the level, opponent or boss of the current match.
    virtual int32_t CurIndex() const = 0;
    /// The round being set up or fought, from 1: a campaign match counts its rounds, a survival
    /// run its opponents; a boss fight is one round.
    virtual int32_t RoundNumber() const { return 1; }
};

}  // namespace game
