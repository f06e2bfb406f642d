/*
 * Answers the player's set-up from the progress store: worn ids are passed straight through, and
 * an item's bonuses are looked up in the catalogue by its upgrade count. Nothing is cached, so
 * each call sees the store as it is now.
 */
#include "scene/fighters/GameManagerProgress.h"

#include "engine/core/Log.h"
#include "game/equipment/ItemData.h"
#include "game/equipment/ItemInfor.h"
#include "game/progress/GameManager.h"

namespace game {
namespace {

// `level` counts from 0, while the logged one counts from 1. An empty list gives 0 silently, as
// the item has no such bonus; a list that is merely too short also gives 0 but logs an error.
float LevelValue(const std::vector<int32_t>& perLevel, int32_t level, int32_t id, const char* field) {
    if (level >= 0 && static_cast<size_t>(level) < perLevel.size())
        return static_cast<float>(perLevel[level]);
    if (!perLevel.empty())
        engine::Log::Error("item " + std::to_string(id) + ": field '" + field + "' has no value for level " +
                           std::to_string(level + 1) + "; 0 used");
    return 0;
}

}  // namespace

// The fallback is static because a reference is returned, which must stay valid after the call.
const GameConfig& GameManagerProgress::config() const {
    static const GameConfig kEmpty;
    return manager_->config != nullptr ? *manager_->config : kEmpty;
}
int32_t GameManagerProgress::GetSkinIndex() const {
    return manager_->GetSkinIndex();
}
int32_t GameManagerProgress::GetWeaponIndex() const {
    return manager_->GetWeaponIndex();
}
int32_t GameManagerProgress::GetArmorIndex() const {
    return manager_->GetArmorIndex();
}
int32_t GameManagerProgress::GetHelmetIndex() const {
    return manager_->GetHelmetIndex();
}
int32_t GameManagerProgress::GetRingIndex() const {
    return manager_->GetRingIndex();
}
int32_t GameManagerProgress::GetBootIndex() const {
    return manager_->GetBootIndex();
}

std::optional<WornItemStats> GameManagerProgress::ItemStats(int32_t id) const {
    const ItemInfor* owned = FindItemById(manager_->itemInfors, id);
    const Item* item =
        owned != nullptr && manager_->itemData != nullptr ? manager_->itemData->At(owned->index) : nullptr;
    if (item == nullptr) return std::nullopt;
    // An item with `upgradeCount` 3 reads entry 2 of each list; a count of 0 gives -1, which
    // `LevelValue` turns into 0.
    const int32_t n = owned->upgradeCount - 1;
    return WornItemStats{LevelValue(item->upgradeAttack, n, id, "upgradeAttack"),
                         LevelValue(item->upgradeHealth, n, id, "upgradeHealth"),
                         LevelValue(item->upgradeCritRate, n, id, "upgradeCritRate"),
                         LevelValue(item->upgradeCritDamage, n, id, "upgradeCritDamage")};
}

}  // namespace game
