// Writes the item catalogue, assets/equipment/ItemData.json, from the balance curves below.
//
//   catalogue <output file>
//
// Each slot has 25 tiers; tier t unlocks after campaign level 16 t and is of rarity t / 5 + 1. A
// piece's stat grows with its tier along a gentle power curve and doubles from level 1 to level
// 10. The top pieces at level 10 give +100 damage per strike (+250 % of the base 40) and, over
// armor, helmet and boot, +2000 health (+200 % of the base 1000). Fully upgrading a top-tier piece
// costs some 17 000 to 30 000 coins, so the top set takes most of what the last hundred campaign
// levels pay (their prizes climb from about 50 to about 1500 coins a level).
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/serialization/JsonSerializer.h"
#include "game/equipment/ItemData.h"
#include "game/equipment/ItemRules.h"

namespace {

using game::Item;
using game::ItemData;
using game::ItemType;

constexpr int kTiers = ItemData::BLOCK_SIZE;
constexpr int kLevelsPerTier = 16;        // campaign levels between two tiers
constexpr double kTopTierCost = 25000.0;  // coins to buy and fully upgrade a top weapon-weight piece
constexpr double kBuyShare = 0.15;        // share of that total paid to buy; the rest goes into upgrades

const char* const kRarity[] = {"Worn", "Sturdy", "Tempered", "Heroic", "Mythic"};

struct SlotStyle {
    ItemType type;
    const char* icon;      // icon folder name of the slot
    const char* nouns[5];  // one per tier within a rarity band
    double priceWeight;    // share of the top tier cost
    int topHealth;         // health at the top tier, level 10
    int topAttack;         // damage per strike at the top tier, level 10
    int topCritRate;       // percent points
    int topCritDamage;     // percent points
};

// In catalogue block order.
const SlotStyle kSlots[] = {
    {ItemType::Weapon, "weapon", {"Wraps", "Knuckles", "Cestus", "Spikes", "Gauntlets"}, 1.2, 0, 100, 0, 0},
    {ItemType::Ring, "ring", {"Band", "Loop", "Signet", "Circlet", "Seal"}, 1.0, 0, 0, 25, 100},
    {ItemType::Helmet, "helmet", {"Cap", "Hood", "Helm", "Visor", "Mask"}, 0.8, 600, 0, 0, 0},
    {ItemType::Armor, "armor", {"Vest", "Jerkin", "Hauberk", "Cuirass", "Plate"}, 1.0, 900, 0, 0, 0},
    {ItemType::Boot, "boot", {"Sandals", "Shoes", "Boots", "Greaves", "Striders"}, 0.7, 500, 0, 0, 0},
};

// Strength of tier t as a fraction of the top tier: 0.1 at the first, 1 at the last.
double TierPower(int tier) {
    return 0.1 + 0.9 * std::pow(tier / double(kTiers - 1), 1.3);
}

// Coins to buy and fully upgrade a piece of tier t, before the slot's weight.
double TierCost(int tier) {
    return kTopTierCost * (0.02 + 0.98 * std::pow(tier / double(kTiers - 1), 1.6));
}

// Level 1 gives half of level 10, and every level adds the same step. A paid upgrade must show:
// where rounding would leave two levels equal, the later one gets one more (`strict`). The ring's
// critical chance is the exception, since its critical damage already rises at every level.
std::vector<int32_t> PerLevel(int top, int tier, bool strict) {
    std::vector<int32_t> values;
    if (top == 0) return values;
    for (int level = 1; level <= game::ItemRules::MAX_LEVEL; ++level) {
        const double share = 0.5 + 0.5 * (level - 1) / double(game::ItemRules::MAX_LEVEL - 1);
        int32_t value =
            std::max<int32_t>(1, static_cast<int32_t>(std::lround(top * TierPower(tier) * share)));
        if (strict && !values.empty()) value = std::max(value, values.back() + 1);
        values.push_back(value);
    }
    return values;
}

int32_t RoundToFive(double coins) {
    return std::max<int32_t>(5, static_cast<int32_t>(std::lround(coins / 5.0)) * 5);
}

// Entry 0 buys the piece; upgrade n costs in proportion to n, so later levels cost more.
std::vector<int32_t> Prices(double total) {
    std::vector<int32_t> prices{RoundToFive(total * kBuyShare)};
    const int steps = game::ItemRules::MAX_LEVEL - 1;
    const double stepWeights = steps * (steps + 1) / 2.0;
    for (int n = 1; n <= steps; ++n) prices.push_back(RoundToFive(total * (1 - kBuyShare) * n / stepWeights));
    return prices;
}

Item MakeItem(const SlotStyle& slot, int block, int tier) {
    const int band = tier / 5;
    Item item;
    item.index = block * ItemData::BLOCK_SIZE + tier;
    item.itemName = std::string(kRarity[band]) + " " + slot.nouns[tier % 5];
    item.icon = std::string("equipment/icons/") + slot.icon + "_" + std::to_string(tier);
    item.star = band + 1;
    item.upgradeCost = Prices(TierCost(tier) * slot.priceWeight);
    item.type = slot.type;
    item.conditionUnlock = tier * kLevelsPerTier;
    item.upgradeCritRate = PerLevel(slot.topCritRate, tier, false);
    item.upgradeCritDamage = PerLevel(slot.topCritDamage, tier, true);
    item.upgradeHealth = PerLevel(slot.topHealth, tier, true);
    item.upgradeAttack = PerLevel(slot.topAttack, tier, true);
    return item;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: catalogue <output file>\n";
        return 2;
    }
    // One entry per line, so a change of balance reads as a small diff.
    std::string text = "{\"data\":[\n";
    int block = 0;
    for (const SlotStyle& slot : kSlots) {
        for (int tier = 0; tier < kTiers; ++tier) {
            const bool last =
                block == static_cast<int>(ItemData::BLOCK_ORDER.size()) - 1 && tier == kTiers - 1;
            text += engine::json::Serialize(MakeItem(slot, block, tier)) + (last ? "\n" : ",\n");
        }
        ++block;
    }
    text += "]}\n";
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
        std::cerr << "catalogue: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
