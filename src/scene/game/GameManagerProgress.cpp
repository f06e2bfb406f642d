/*
 * Works out an owned item's bonuses from its catalogue entry and upgrade count, leaving the level
 * rules to `ItemRules` and converting the result to floats.
 */
#include "scene/game/GameManagerProgress.h"

#include "game/equipment/ItemInfor.h"
#include "game/equipment/ItemRules.h"

namespace game {

std::optional<WornItemStats> GameManagerProgress::ItemStats(int32_t id) const {
    const ItemInfor* owned = FindItemById(manager_.itemInfors, id);
    // The index comes from saved progress, so it is checked against the catalogue before `data` is
    // indexed, which checks nothing itself.
    if (owned == nullptr || manager_.itemData == nullptr || owned->index < 0 ||
        owned->index >= static_cast<int32_t>(manager_.itemData->data.size()))
        return std::nullopt;
    const game::ItemStats stats =
        ItemRules::StatsAt(manager_.itemData->data[owned->index], owned->upgradeCount);
    return WornItemStats{static_cast<float>(stats.attack), static_cast<float>(stats.health),
                         static_cast<float>(stats.critRate), static_cast<float>(stats.critDamage)};
}

}  // namespace game
