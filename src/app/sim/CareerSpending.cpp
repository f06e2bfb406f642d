#include "app/sim/CareerSpending.h"

#include <array>
#include <optional>

#include "game/equipment/EquipmentTrade.h"
#include "game/equipment/ItemData.h"
#include "game/equipment/ItemInfor.h"
#include "game/equipment/ItemRules.h"
#include "game/progress/GameManager.h"

namespace app {
namespace {

using game::ItemType;

constexpr std::array<ItemType, 5> kSlotOrder = {ItemType::Weapon, ItemType::Armor, ItemType::Helmet,
                                                ItemType::Boot, ItemType::Ring};
// A guard against a catalogue whose prices are all zero: no career buys more than this at once.
constexpr int kMostOperations = 500;

// How much a piece adds to its wearer, comparable within one slot.
int64_t Score(const game::Item& item, int32_t level) {
    const game::ItemStats stats = game::ItemRules::StatsAt(item, level);
    if (item.type == ItemType::Ring) return int64_t{stats.critRate} * (100 + stats.critDamage);
    return item.type == ItemType::Weapon ? stats.attack : stats.health;
}

struct Worn {
    const game::ItemInfor* piece = nullptr;
    const game::Item* entry = nullptr;
};

Worn WornIn(game::GameManager& progress, ItemType slot) {
    Worn worn;
    worn.piece = game::FindItemById(progress.itemInfors, progress.GetSlotIndex(slot));
    if (worn.piece != nullptr) worn.entry = progress.itemData->At(worn.piece->index);
    if (worn.entry == nullptr) worn.piece = nullptr;
    return worn;
}

// Coins to raise `worn` until it adds at least `target`; none when level 10 does not reach it.
std::optional<int64_t> UpgradeCostTo(const Worn& worn, int64_t target) {
    int64_t cost = 0;
    for (int32_t level = worn.piece->upgradeCount; level <= game::ItemRules::MAX_LEVEL; ++level) {
        if (Score(*worn.entry, level) >= target) return cost;
        const std::optional<int32_t> step = game::ItemRules::UpgradeCoinPrice(*worn.entry, level);
        if (!step) break;
        cost += *step;
    }
    return std::nullopt;
}

// One step of spending in `slot`; true when something was bought or raised.
bool SpendIn(game::GameManager& progress, ItemType slot) {
    const int32_t coins = progress.GetCoin();
    const int32_t passed = progress.GetMaxCampaignLevelPass();
    const Worn worn = WornIn(progress, slot);
    const int64_t current = worn.piece != nullptr ? Score(*worn.entry, worn.piece->upgradeCount) : 0;

    const game::Item* best = nullptr;
    int64_t bestScore = current;
    for (const game::Item& entry : progress.itemData->data) {
        if (entry.type != slot || !game::ItemRules::CanBuy(entry, passed)) continue;
        if (game::ItemRules::BuyPrice(entry) > coins || Score(entry, 1) <= bestScore) continue;
        best = &entry;
        bestScore = Score(entry, 1);
    }
    const std::optional<int32_t> nextLevel =
        worn.piece != nullptr ? game::ItemRules::UpgradeCoinPrice(*worn.entry, worn.piece->upgradeCount)
                              : std::nullopt;
    if (best != nullptr) {
        // Raising the worn piece is preferred when it reaches the new piece's worth for fewer coins.
        const std::optional<int64_t> raise =
            worn.piece != nullptr ? UpgradeCostTo(worn, bestScore) : std::nullopt;
        if (raise && *raise <= game::ItemRules::BuyPrice(*best)) {
            return nextLevel && *nextLevel <= coins &&
                   game::EquipmentTrade::UpgradeItem(progress, worn.piece->id, game::MoneyType::Gold) ==
                       game::TradeResult::Done;
        }
        int32_t id = 0;
        if (game::EquipmentTrade::BuyItem(progress, best->index, &id) != game::TradeResult::Done)
            return false;
        return game::EquipmentTrade::EquipItem(progress, id) == game::TradeResult::Done;
    }
    return nextLevel && *nextLevel <= coins &&
           game::EquipmentTrade::UpgradeItem(progress, worn.piece->id, game::MoneyType::Gold) ==
               game::TradeResult::Done;
}

}  // namespace

int CareerSpending::Spend(game::GameManager& progress) {
    if (progress.itemData == nullptr) return 0;
    progress.GetItemInfor();
    int operations = 0;
    for (bool changed = true; changed && operations < kMostOperations;) {
        changed = false;
        for (ItemType slot : kSlotOrder) {
            if (!SpendIn(progress, slot)) continue;
            changed = true;
            ++operations;
        }
    }
    return operations;
}

std::string CareerSpending::Gear(game::GameManager& progress) {
    static constexpr std::array<std::pair<ItemType, const char*>, 5> kLetters = {{{ItemType::Weapon, "W"},
                                                                                  {ItemType::Armor, "A"},
                                                                                  {ItemType::Helmet, "H"},
                                                                                  {ItemType::Boot, "B"},
                                                                                  {ItemType::Ring, "R"}}};
    if (progress.itemData == nullptr) return "-";
    std::string text;
    for (const auto& [slot, letter] : kLetters) {
        const Worn worn = WornIn(progress, slot);
        if (!text.empty()) text += ", ";
        text += letter;
        text += worn.piece != nullptr
                    ? " " + worn.entry->itemName + " " + std::to_string(worn.piece->upgradeCount)
                    : std::string(" -");
    }
    return text;
}

}  // namespace app
