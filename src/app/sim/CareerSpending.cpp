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

int64_t Ceiling(const game::Item& item) {
    return Score(item, game::ItemRules::MAX_LEVEL);
}

struct Owned {
    const game::ItemInfor* piece = nullptr;
    const game::Item* entry = nullptr;
};

Owned OwnedPiece(game::GameManager& progress, const game::ItemInfor* piece) {
    Owned owned{piece, piece != nullptr ? progress.itemData->At(piece->index) : nullptr};
    if (owned.entry == nullptr) owned.piece = nullptr;
    return owned;
}

Owned WornIn(game::GameManager& progress, ItemType slot) {
    return OwnedPiece(progress, game::FindItemById(progress.itemInfors, progress.GetSlotIndex(slot)));
}

// The owned piece of `slot` with the highest ceiling, the one worth raising (the higher level on a tie).
Owned BestTierOwned(game::GameManager& progress, ItemType slot) {
    Owned best;
    for (const game::ItemInfor& piece : progress.itemInfors) {
        const Owned owned = OwnedPiece(progress, &piece);
        if (owned.piece == nullptr || owned.entry->type != slot) continue;
        if (best.piece == nullptr || Ceiling(*owned.entry) > Ceiling(*best.entry) ||
            (Ceiling(*owned.entry) == Ceiling(*best.entry) && piece.upgradeCount > best.piece->upgradeCount))
            best = owned;
    }
    return best;
}

// Wears the owned piece of `slot` that adds the most now; true when that changed what is worn.
bool WearStrongest(game::GameManager& progress, ItemType slot) {
    const Owned worn = WornIn(progress, slot);
    Owned strongest = worn;
    for (const game::ItemInfor& piece : progress.itemInfors) {
        const Owned owned = OwnedPiece(progress, &piece);
        if (owned.piece == nullptr || owned.entry->type != slot) continue;
        if (strongest.piece == nullptr ||
            Score(*owned.entry, piece.upgradeCount) > Score(*strongest.entry, strongest.piece->upgradeCount))
            strongest = owned;
    }
    if (strongest.piece == nullptr || strongest.piece == worn.piece) return false;
    return game::EquipmentTrade::EquipItem(progress, strongest.piece->id) == game::TradeResult::Done;
}

// One step of spending in `slot`: a piece of a higher tier when one is affordable and unlocked,
// else a level on the best tier owned; then the strongest piece is worn. True when anything changed.
bool SpendIn(game::GameManager& progress, ItemType slot) {
    const int32_t coins = progress.GetCoin();
    const int32_t passed = progress.GetMaxCampaignLevelPass();
    const Owned tier = BestTierOwned(progress, slot);
    const game::Item* buy = nullptr;
    for (const game::Item& entry : progress.itemData->data) {
        if (entry.type != slot || !game::ItemRules::CanBuy(entry, passed)) continue;
        if (game::ItemRules::BuyPrice(entry) > coins) continue;
        const int64_t bar = buy != nullptr ? Ceiling(*buy) : tier.piece != nullptr ? Ceiling(*tier.entry) : 0;
        if (Ceiling(entry) > bar) buy = &entry;
    }
    bool changed = false;
    if (buy != nullptr) {
        changed = game::EquipmentTrade::BuyItem(progress, buy->index) == game::TradeResult::Done;
    } else if (tier.piece != nullptr) {
        const std::optional<int32_t> price =
            game::ItemRules::UpgradeCoinPrice(*tier.entry, tier.piece->upgradeCount);
        changed = price && *price <= coins &&
                  game::EquipmentTrade::UpgradeItem(progress, tier.piece->id, game::MoneyType::Gold) ==
                      game::TradeResult::Done;
    }
    return WearStrongest(progress, slot) || changed;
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
        const Owned worn = WornIn(progress, slot);
        if (!text.empty()) text += ", ";
        text += letter;
        text += worn.piece != nullptr
                    ? " " + worn.entry->itemName + " " + std::to_string(worn.piece->upgradeCount)
                    : std::string(" -");
    }
    return text;
}

}  // namespace app
