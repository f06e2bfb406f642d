/*
 * Checks each trade against the current progress, then makes its writes inside one callback handed
 * to `Commit`. Prices and catalogue entries are looked up before the transaction, so an early
 * return leaves the store untouched. Owned lists are not edited in place: a callback copies the
 * list, changes the copy and hands it back through a setter. Wearing is recorded twice, as the
 * `state` of the piece or skin and as the id or index stored for it, so both have to change in the
 * same transaction.
 */
#include "game/equipment/EquipmentTrade.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "game/equipment/ItemRules.h"
#include "game/progress/GameManager.h"

namespace game {

namespace {

// Every type other than `Gem` counts as coins. `SetBalance` makes the same choice, so a price is
// taken from the balance it was checked against.
int32_t Balance(GameManager& progress, MoneyType money) {
    return money == MoneyType::Gem ? progress.GetGem() : progress.GetCoin();
}

void SetBalance(GameManager& progress, MoneyType money, int32_t value) {
    if (money == MoneyType::Gem)
        progress.SetGem(value);
    else
        progress.SetCoin(value);
}

// A payment into a balance stops at the largest storable amount instead of being refused.
int32_t AddCapped(int32_t balance, int32_t amount) {
    // The sum is formed in 64 bits because a 32-bit one could overflow before the cap applies:
    // 2147483600 + 100 gives 2147483700, which is stored as 2147483647.
    return static_cast<int32_t>(std::min<int64_t>(int64_t{balance} + amount, INT32_MAX));
}

// Runs `changes` as one transaction and turns a false result into `Refused`; `what` only names the
// operation in the log line.
TradeResult Commit(GameManager& progress, const std::function<bool()>& changes, const char* what) {
    if (progress.Transaction(changes)) return TradeResult::Done;
    engine::Log::Error(std::string("equipment: ") + what + " was rolled back; nothing changed");
    return TradeResult::Refused;
}

// A piece stores its catalogue position in `index`. A null result, as when no catalogue is set,
// makes the callers that need an entry answer `Unknown`.
const Item* EntryOf(const GameManager& progress, const ItemInfor& piece) {
    return progress.itemData != nullptr ? progress.itemData->At(piece.index) : nullptr;
}

// The position must exist in the skin catalogue and in the owned records, because callers go on to
// index `skinInfors` with it unchecked. With 12 skins and 10 records, positions 10 and 11 give
// null.
const Weapon* SkinAt(const GameManager& progress, int32_t skinIndex) {
    if (progress.weaponData == nullptr || skinIndex < 0 ||
        static_cast<size_t>(skinIndex) >= progress.weaponData->weaponDatas.size() ||
        static_cast<size_t>(skinIndex) >= progress.skinInfors.size())
        return nullptr;
    return &progress.weaponData->weaponDatas[static_cast<size_t>(skinIndex)];
}

// Wears skin `skinIndex` in the live skin list and "Skin Index" (inside a transaction).
bool WearSkin(GameManager& progress, int32_t skinIndex) {
    std::vector<SkinInfor> skins = progress.skinInfors;
    const int32_t worn = progress.GetSkinIndex();
    // A stored index outside the list has no record to reset. The skin worn before becomes
    // `UnLock`, not `Lock`, because `Lock` would make it count as not bought.
    if (worn >= 0 && static_cast<size_t>(worn) < skins.size() && worn != skinIndex)
        skins[static_cast<size_t>(worn)].state = EquipmentState::UnLock;
    // Not range-checked here, so callers must have passed `skinIndex` through `SkinAt` first. For
    // a skin being bought, this write is also what ends its `Lock` state and makes it owned.
    skins[static_cast<size_t>(skinIndex)].state = EquipmentState::Equip;
    progress.SetSkinInfor(std::move(skins));
    progress.SetSkinIndex(skinIndex);
    return true;
}

}  // namespace

const char* TradeResultName(TradeResult result) {
    switch (result) {
        case TradeResult::Done:
            return "Done";
        case TradeResult::TooPoor:
            return "TooPoor";
        case TradeResult::Unknown:
            return "Unknown";
        case TradeResult::MaxLevel:
            return "MaxLevel";
        case TradeResult::Locked:
            return "Locked";
        case TradeResult::Refused:
            return "Refused";
    }
    return "?";
}

TradeResult EquipmentTrade::BuyItem(GameManager& progress, int32_t position, int32_t* newId) {
    const Item* entry = progress.itemData != nullptr ? progress.itemData->At(position) : nullptr;
    if (entry == nullptr) return TradeResult::Unknown;
    // The campaign check precedes the price check, so an entry that is both locked and too dear
    // reports `Locked`.
    if (!ItemRules::CanBuy(*entry, progress.GetMaxCampaignLevelPass())) return TradeResult::Locked;
    const int32_t coins = progress.GetCoin();
    const int32_t price = ItemRules::BuyPrice(*entry);
    if (coins < price) return TradeResult::TooPoor;
    int32_t id = 0;
    const TradeResult result = Commit(
        progress,
        [&] {
            const int32_t maxId = progress.GetMaxID();
            // A slot index of -1 means empty. The answer is taken once, before any write, because
            // it decides both the new record's worn state and whether the slot receives its id.
            const bool slotEmpty = progress.GetSlotIndex(entry->type) == -1;
            std::vector<ItemInfor> items = progress.itemInfors;
            items.push_back(ItemRules::NewItemInfor(maxId, *entry, slotEmpty));
            // Read the id before `items` is moved away below. It is also stored as the new
            // maximum, from which the next purchase takes its own id.
            id = items.back().id;
            progress.SetCoin(coins - price);
            progress.SetaMaxID(id);
            if (slotEmpty) progress.SetSlotIndex(entry->type, id);
            progress.SetItemInfor(std::move(items));
            return true;
        },
        "a purchase");
    // The callback may have set `id` even though the store then refused, so the caller's variable
    // is written only after `Done`.
    if (result == TradeResult::Done && newId != nullptr) *newId = id;
    return result;
}

TradeResult EquipmentTrade::UpgradeItem(GameManager& progress, int32_t id, MoneyType money) {
    const ItemInfor* piece = FindItemById(progress.itemInfors, id);
    const Item* entry = piece != nullptr ? EntryOf(progress, *piece) : nullptr;
    if (entry == nullptr) return TradeResult::Unknown;
    const std::optional<int32_t> price = money == MoneyType::Gem
                                             ? ItemRules::UpgradeGemPrice(*entry, piece->upgradeCount)
                                             : ItemRules::UpgradeCoinPrice(*entry, piece->upgradeCount);
    // An empty price, in either currency, means no further level. This test must stay ahead of the
    // balance check, which dereferences the price.
    if (!price) return TradeResult::MaxLevel;
    const int32_t balance = Balance(progress, money);
    if (balance < *price) return TradeResult::TooPoor;
    return Commit(
        progress,
        [&] {
            std::vector<ItemInfor> items = progress.itemInfors;
            // The search runs on the copy because `piece` points into the live list. It needs no
            // null check, since `id` was found in the list being copied.
            ++FindItemById(items, id)->upgradeCount;
            // This is the tally kept in the progress, separate from the `upgradeCount` of the
            // piece raised above.
            progress.UpgradeCount(progress.UpgradeCount() + 1);
            progress.SetItemInfor(std::move(items));
            SetBalance(progress, money, balance - *price);
            return true;
        },
        "an upgrade");
}

TradeResult EquipmentTrade::SellItem(GameManager& progress, int32_t id, int32_t* paid) {
    const ItemInfor* piece = FindItemById(progress.itemInfors, id);
    const Item* entry = piece != nullptr ? EntryOf(progress, *piece) : nullptr;
    if (entry == nullptr) return TradeResult::Unknown;
    // Value, slot and worn state are copied out now because `piece` points into the list that the
    // sale rewrites, and the value is still needed after that.
    const int32_t value = ItemRules::SellPrice(*entry, piece->upgradeCount);
    const ItemType slot = piece->itemType;
    const bool worn = progress.GetSlotIndex(slot) == id;
    const TradeResult result = Commit(
        progress,
        [&] {
            std::vector<ItemInfor> items = progress.itemInfors;
            std::erase_if(items, [id](const ItemInfor& item) { return item.id == id; });
            // Only a slot that names this piece is cleared; selling a spare leaves the worn piece
            // of the same type in place.
            if (worn) progress.SetSlotIndex(slot, -1);
            progress.SetItemInfor(std::move(items));
            progress.SetCoin(AddCapped(progress.GetCoin(), value));
            return true;
        },
        "a sale");
    if (result == TradeResult::Done && paid != nullptr) *paid = value;
    return result;
}

TradeResult EquipmentTrade::EquipItem(GameManager& progress, int32_t id) {
    const ItemInfor* piece = FindItemById(progress.itemInfors, id);
    // Wearing needs a catalogue entry as well as the owned record. `UnEquipItem` asks only for the
    // record, so a piece without an entry can still be taken off.
    if (piece == nullptr || EntryOf(progress, *piece) == nullptr) return TradeResult::Unknown;
    const ItemType slot = piece->itemType;
    return Commit(
        progress,
        [&] {
            std::vector<ItemInfor> items = progress.itemInfors;
            const int32_t old = progress.GetSlotIndex(slot);
            // With 7 in the slot and 12 being worn, 7 becomes `UnLock`, 12 becomes `Equip` and the
            // slot stores 12. Wearing the same piece again skips the reset, and a slot id without
            // a record resets nothing.
            if (ItemInfor* before = old != id ? FindItemById(items, old) : nullptr)
                before->state = EquipmentState::UnLock;
            FindItemById(items, id)->state = EquipmentState::Equip;
            progress.SetSlotIndex(slot, id);
            progress.SetItemInfor(std::move(items));
            return true;
        },
        "wearing a piece");
}

TradeResult EquipmentTrade::UnEquipItem(GameManager& progress, int32_t id) {
    const ItemInfor* piece = FindItemById(progress.itemInfors, id);
    if (piece == nullptr) return TradeResult::Unknown;
    const ItemType slot = piece->itemType;
    return Commit(
        progress,
        [&] {
            std::vector<ItemInfor> items = progress.itemInfors;
            FindItemById(items, id)->state = EquipmentState::UnLock;
            // When the slot names another piece, only this record's state changes and the other
            // piece stays worn.
            if (progress.GetSlotIndex(slot) == id) progress.SetSlotIndex(slot, -1);
            progress.SetItemInfor(std::move(items));
            return true;
        },
        "taking a piece off");
}

TradeResult EquipmentTrade::BuySkin(GameManager& progress, int32_t skinIndex, MoneyType money) {
    const Weapon* skin = SkinAt(progress, skinIndex);
    if (skin == nullptr) return TradeResult::Unknown;
    // Any state but `Lock` means the skin is owned, so a second purchase just wears it and charges
    // nothing.
    if (progress.skinInfors[static_cast<size_t>(skinIndex)].state != EquipmentState::Lock)
        return EquipSkin(progress, skinIndex);
    if (!ItemRules::CanBuySkin(*skin, progress.GetMaxCampaignLevelPass())) return TradeResult::Locked;
    const int32_t price = money == MoneyType::Gem ? ItemRules::SkinGemPrice(*skin) : skin->buyCost;
    const int32_t balance = Balance(progress, money);
    if (balance < price) return TradeResult::TooPoor;
    return Commit(
        progress,
        [&] {
            SetBalance(progress, money, balance - price);
            return WearSkin(progress, skinIndex);
        },
        "a skin purchase");
}

TradeResult EquipmentTrade::EquipSkin(GameManager& progress, int32_t skinIndex) {
    // A skin that is not bought yet also gives `Unknown` here; `Locked` is the answer for an
    // unreached campaign level.
    if (SkinAt(progress, skinIndex) == nullptr ||
        progress.skinInfors[static_cast<size_t>(skinIndex)].state == EquipmentState::Lock)
        return TradeResult::Unknown;
    return Commit(
        progress, [&] { return WearSkin(progress, skinIndex); }, "wearing a skin");
}

}  // namespace game
