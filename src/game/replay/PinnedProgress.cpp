/*
 * Copies a fighter's set-up out of a progress object, and answers item lookups from such a copy
 * while one is pinned.
 */
#include "game/replay/PinnedProgress.h"

namespace game {

FighterSetup SnapshotFighter(const PlayerProgress& progress) {
    FighterSetup setup;
    setup.skinIndex = progress.GetSkinIndex();
    setup.slotIds = {progress.GetWeaponIndex(), progress.GetArmorIndex(), progress.GetHelmetIndex(),
                     progress.GetRingIndex(), progress.GetBootIndex()};
    // An empty slot has a negative id and keeps its stats unset.
    for (size_t slot = 0; slot < setup.slotIds.size(); ++slot)
        if (setup.slotIds[slot] >= 0) setup.slotStats[slot] = progress.ItemStats(setup.slotIds[slot]);
    return setup;
}

std::optional<WornItemStats> PinnedProgress::ItemStats(int32_t id) const {
    if (!isPinned_) return live_->ItemStats(id);
    for (size_t slot = 0; slot < pinned_.slotIds.size(); ++slot)
        if (pinned_.slotIds[slot] == id) return pinned_.slotStats[slot];
    // While pinned, an id that was not worn has no stats, even if the live progress knows it.
    return std::nullopt;
}

}  // namespace game
