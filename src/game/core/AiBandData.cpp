/*
 * Selects an opponent pacing band by scanning the mode's list for the last entry that starts at or
 * before the level.
 */
#include "game/core/AiBandData.h"

namespace game {

const AiBand& AiBandData::For(GameMode mode, int32_t index) const {
    static const AiBand kDesignPace;
    const std::vector<AiBand>& bands = mode == GameMode::Campaign   ? campaign
                                       : mode == GameMode::Survival ? survival
                                                                    : boss;
    if (bands.empty()) return kDesignPace;
    const AiBand* found = &bands.front();
    // Later matches win, so order matters: starts 0, 5, 10 with index 7 give 5.
    for (const AiBand& band : bands)
        if (band.fromLevel <= index) found = &band;
    return *found;
}

}  // namespace game
