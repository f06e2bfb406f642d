/*
 * Works out prices, stats, unlock tests and new pieces from the values passed in, keeping no
 * state. Levels count from 1 and catalogue lists from 0, so the stats of level n are at entry n -
 * 1. `upgradeCost` is read differently: entry 0 is the purchase and entry n the step from level n
 * to n + 1. List reads go through `EntryAt`, so a short list yields 0.
 */
#include "game/equipment/ItemRules.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/progress/GameManager.h"

namespace game {

namespace {

int32_t ClampLevel(int32_t level) {
    return std::clamp(level, ItemRules::MIN_LEVEL, ItemRules::MAX_LEVEL);
}

// Entry `position` of a list, 0 past its end (a loaded catalogue always holds ten).
int32_t EntryAt(const std::vector<int32_t>& list, int32_t position) {
    return position >= 0 && static_cast<size_t>(position) < list.size() ? list[static_cast<size_t>(position)]
                                                                        : 0;
}

}  // namespace

int32_t ItemRules::BuyPrice(const Item& item) {
    return EntryAt(item.upgradeCost, 0);
}

std::optional<int32_t> ItemRules::UpgradeCoinPrice(const Item& item, int32_t level) {
    if (level < MIN_LEVEL || level >= MAX_LEVEL) return std::nullopt;
    return EntryAt(item.upgradeCost, level);
}

std::optional<int32_t> ItemRules::UpgradeGemPrice(const Item& item, int32_t level) {
    std::optional<int32_t> coins = UpgradeCoinPrice(item, level);
    if (!coins) return std::nullopt;
    return *coins / GEMS_PER_COIN_DIVISOR;
}

int32_t ItemRules::SellPrice(const Item& item, int32_t level) {
    int64_t paid = 0;
    // Adds the purchase and each upgrade made so far. With costs 100, 200 and 300, level 2 gives
    // (100 + 200) / 2 = 150, and level 0 counts as level 1 and gives 50. The 64-bit sum cannot
    // overflow while adding ten 32-bit costs.
    for (int32_t n = 0; n < ClampLevel(level); ++n) paid += EntryAt(item.upgradeCost, n);
    return static_cast<int32_t>(paid / 2);
}

ItemStats ItemRules::StatsAt(const Item& item, int32_t level) {
    const int32_t at = ClampLevel(level) - 1;
    ItemStats stats;
    switch (item.type) {
        case ItemType::Weapon:
            stats.attack = EntryAt(item.upgradeAttack, at);
            break;
        case ItemType::Ring:
            stats.critRate = EntryAt(item.upgradeCritRate, at);
            stats.critDamage = EntryAt(item.upgradeCritDamage, at);
            break;
        case ItemType::Armor:
        case ItemType::Helmet:
        case ItemType::Boot:
            stats.health = EntryAt(item.upgradeHealth, at);
            break;
        case ItemType::None:
            break;
    }
    return stats;
}

bool ItemRules::CanBuy(const Item& item, int32_t maxPassCampaign) {
    // Passed levels are indexed from 0 and conditions count from 1, hence the 1 taken off.
    // Condition 5 needs index 4 or higher, while condition 0 holds even at -1, with nothing
    // passed.
    return maxPassCampaign >= item.conditionUnlock - 1;
}

bool ItemRules::CanBuySkin(const Weapon& skin, int32_t maxPassCampaign) {
    return maxPassCampaign + 1 >= skin.levelCondition;
}

int32_t ItemRules::SkinGemPrice(const Weapon& skin) {
    return skin.buyCost / GEMS_PER_COIN_DIVISOR;
}

namespace {

// The stage and the level inside it, both counted from 1, of campaign level `condition`.
std::pair<std::string, std::string> StageAndLevel(int32_t condition) {
    // Going to a 0-based index first keeps a stage's last level in its own stage. With 20 levels
    // to a stage, condition 20 becomes index 19, which is stage 1, level 20.
    const int32_t index = condition - 1;
    return {std::to_string(index / GameManager::LEVELS_PER_STAGE + 1),
            std::to_string(index % GameManager::LEVELS_PER_STAGE + 1)};
}

}  // namespace

std::string ItemRules::UnlockText(int32_t condition) {
    if (condition < 1) return {};
    const auto [stage, level] = StageAndLevel(condition);
    return "Win stage " + stage + " \u00b7 level " + level + "\nto unlock";
}

std::string ItemRules::UnlockTileText(int32_t condition) {
    if (condition < 1) return {};
    const auto [stage, level] = StageAndLevel(condition);
    return "Stage " + stage + "\nlevel " + level;
}

ItemInfor ItemRules::NewItemInfor(int32_t maxId, const Item& item, bool slotEmpty) {
    ItemInfor piece;
    piece.id = maxId + 1;
    piece.index = item.index;
    piece.state = slotEmpty ? EquipmentState::Equip : EquipmentState::UnLock;
    piece.upgradeCount = MIN_LEVEL;
    piece.itemType = item.type;
    return piece;
}

}  // namespace game
