/*
 * Builds the display strings of the equipment panels from the numbers `ItemRules::StatsAt`
 * returns. `MainStatOf` picks a label and a stat field by slot, and both the owned and the shop
 * lines use it, so the two panels name a slot's stat alike.
 */
#include "game/equipment/ItemTexts.h"

#include "game/equipment/ItemRules.h"

namespace game {

namespace {

// "Atk:\t", "Crit:\t" or "Health:\t" and the matching value of `stats`.
struct MainStat {
    const char* label;
    // A pointer to member, so one choice of field can be read from both the level-1 and the
    // level-10 stats.
    int32_t ItemStats::*value;
};

MainStat MainStatOf(ItemType type) {
    switch (type) {
        case ItemType::Weapon:
            return {"Atk:\t", &ItemStats::attack};
        case ItemType::Ring:
            return {"Crit:\t", &ItemStats::critRate};
        // Armor, helmet and boot come here, and so does None, whose health `StatsAt` leaves at 0.
        default:
            return {"Health:\t", &ItemStats::health};
    }
}

constexpr const char* kCritDamage = "Crit Dmg:\t";

}  // namespace

StatLines OwnedStatLines(const Item& item, int32_t level) {
    const ItemStats stats = ItemRules::StatsAt(item, level);
    const MainStat main = MainStatOf(item.type);
    StatLines lines{main.label + std::to_string(stats.*main.value), std::nullopt};
    if (item.type == ItemType::Ring) lines.line2 = kCritDamage + std::to_string(stats.critDamage);
    return lines;
}

StatLines ShopStatLines(const Item& item) {
    const ItemStats first = ItemRules::StatsAt(item, ItemRules::MIN_LEVEL);
    const ItemStats last = ItemRules::StatsAt(item, ItemRules::MAX_LEVEL);
    const MainStat main = MainStatOf(item.type);
    const auto range = [](const char* label, int32_t low, int32_t high) {
        return label + std::to_string(low) + "/ Max:\t" + std::to_string(high);
    };
    StatLines lines{range(main.label, first.*main.value, last.*main.value), std::nullopt};
    if (item.type == ItemType::Ring) lines.line2 = range(kCritDamage, first.critDamage, last.critDamage);
    return lines;
}

std::string BalanceText(int32_t coins, int32_t gems) {
    return "Coins " + std::to_string(coins) + "   Gems " + std::to_string(gems);
}

float IconScale(ItemType type) {
    return type == ItemType::Ring ? 1.5f : 1.0f;
}

float SkinIconScale(const Weapon& skin) {
    // Zero or a negative scaler counts as unset, so the icon neither vanishes nor flips.
    return skin.scaler > 0 ? skin.scaler : 1.0f;
}

}  // namespace game
