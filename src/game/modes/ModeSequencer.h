#pragma once

// What the fight screen asks of the sequencer of the current mode: the index of the level (or
// opponent, or boss) being fought, which picks the opponent's portrait.

#include <cstdint>

namespace game {

class ModeSequencer {
  public:
    virtual ~ModeSequencer() = default;
    /// Index of the level, opponent or boss of the current match.
    virtual int32_t CurIndex() const = 0;
};

}  // namespace game
