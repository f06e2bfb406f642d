#pragma once

// How quickly and how warily opponents play along each mode: the levels are cut into bands, and
// the opponents of a later band decide faster and block more, as a stronger person would.

#include <cstdint>
#include <vector>

#include "game/core/Enums.h"

namespace game {

/// The pace of the opponents from one level of a mode up to the next band's first level.
struct AiBand {
    int32_t fromLevel = 0;     ///< first level index of the band (0-based) in its mode
    float timeWaitCombo = 1;   ///< seconds of free time between two decisions
    float blockChance = 0.3f;  ///< chance of raising a block when the watched fighter strikes nearby
};

template <class V>
void VisitFields(AiBand& r, V& v) {
    v("fromLevel", r.fromLevel);
    v("timeWaitCombo", r.timeWaitCombo);
    v("blockChance", r.blockChance);
}

/// The bands of each mode, in level order; the first of each starts at level 0.
struct AiBandData {
    std::vector<AiBand> campaign;
    std::vector<AiBand> survival;
    std::vector<AiBand> boss;

    /// The band that holds level `index` of `mode` (the first band for an index before it; the
    /// design's one-second pace when the mode has none).
    const AiBand& For(GameMode mode, int32_t index) const;
};

template <class V>
void VisitFields(AiBandData& r, V& v) {
    v("campaign", r.campaign);
    v("survival", r.survival);
    v("boss", r.boss);
}

}  // namespace game
