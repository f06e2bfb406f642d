/*
 * Runs the shop screen by switching between its pages, filling the panel of the chosen entry and
 * turning presses into confirmed trades. Choosing an item or a skin stores its position in
 * `curItemIndex` or `curSkinIndex`, and the price refresh and the buy buttons read those fields
 * later. A buy checks the balance, asks in the popup and calls `EquipmentTrade` only from the
 * "yes" listener. When the trade succeeds, the balances and prices are redrawn and events tell the
 * other screens.
 */
#include "game/equipment/ShopManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/equipment/EquipmentTrade.h"
#include "game/equipment/FrameSprite.h"
#include "game/equipment/GraphicInventory.h"
#include "game/equipment/IAPManager.h"
#include "game/equipment/ItemPooler.h"
#include "game/equipment/ItemRules.h"
#include "game/equipment/ItemTexts.h"
#include "game/equipment/WidgetOps.h"
#include "game/progress/GameManager.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// Updates the coin and gem displays held by `UIManager`; the shop's own balance line is redrawn
// separately by `RefreshPrices`.
void ShowBalances(GameManager& progress) {
    if (UIManager::ins == nullptr) return;
    UIManager::ins->ChangeCoin(progress.GetCoin());
    UIManager::ins->ChangeGem(progress.GetGem());
}

}  // namespace

const WeaponData* ShopManager::Skins() const {
    if (skinData != nullptr) return skinData;
    return GameManager::ins != nullptr ? GameManager::ins->weaponData : nullptr;
}

const ItemData* ShopManager::Items() const {
    if (itemData != nullptr) return itemData;
    return GameManager::ins != nullptr ? GameManager::ins->itemData : nullptr;
}

void ShopManager::OnEnable() {
    // Activation can happen many times, but listeners add up: without this flag a second opening
    // would make one press run its action twice.
    if (!wired_) {
        wired_ = true;
        Wire(buyItemCoinBtn.button, [this] { BuyItemCoin(); });
        Wire(buySkinCoinBtn.button, [this] { BuySkinCoin(); });
        Wire(buySkinGemBtn.button, [this] { BuySkinGem(); });
        Wire(btnEquip, [this] { Equip_Skin(); });
        for (size_t t = 0; t < kSkinTab; ++t) {
            // Captured by value below, so each tab's listener keeps its own slot after the loop
            // has moved on.
            const auto type = static_cast<ItemType>(t);
            Wire(tabs[t], [this, type] { ShowItemShop(type); });
        }
        Wire(tabs[kSkinTab], [this] { ShowSkinShop(); });
    }
    // A question left open when the shop was last closed must not greet the player again.
    HidePopupBuy();
    ShowNormalShop();
}

void ShopManager::ShowNormalShop() {
    SetShown(packShop, false);
    SetShown(normalShop, true);
    ShowSkinShop();
}

void ShopManager::OnDestroy() {
    // Cleared only while it still points here, so destroying an old shop does not unhook a newer
    // one that has already woken.
    if (ins == this) ins = nullptr;
}

void ShopManager::ShowSkinShop() {
    if (ItemPooler* pooler = ItemPooler::ins) pooler->SetInActiveall(PoolType::ShopItem);
    SetShown(skinShop, true);
    SetShown(itemShop, false);
    if (titleIcon != nullptr) titleIcon->sprite = titleIcons[kSkinTab];
    tabRow.ShowWhenPress(tabs, tabs[kSkinTab]);
    // Passing true leaves the decision to the campaign-level rule inside `ShowSkinInfor`.
    if (GameManager* progress = GameManager::ins) ShowSkinInfor(progress->GetSkinIndex(), true);
}

void ShopManager::ShowItemShop(ItemType type) {
    const size_t t = static_cast<size_t>(type);
    // Values from `kSkinTab` up have no slot tab. A negative value is caught too, since the cast
    // to `size_t` makes it huge.
    if (t >= kSkinTab) return;
    SetShown(skinShop, false);
    SetShown(itemShop, true);
    tabRow.ShowWhenPress(tabs, tabs[t]);
    if (titleIcon != nullptr) titleIcon->sprite = titleIcons[t];
    const ItemData* items = Items();
    // `BlockStart` gives the catalogue position where the slot's entries begin. If nothing is
    // found there, the panel keeps its earlier content, but the event below is still posted.
    const Item* first = items != nullptr ? items->At(ItemData::BlockStart(type)) : nullptr;
    if (first != nullptr && GameManager::ins != nullptr)
        ShowItemInfor(type, first->index,
                      ItemRules::CanBuy(*first, GameManager::ins->GetMaxCampaignLevelPass()));
    // Posted after the panel is filled, so listeners already see the new `itemType` and
    // `curItemIndex`.
    EventDispatcherExtension::PostEvent(*this, EventID::OnChangeItemShop, type);
}

void ShopManager::ShowItemInfor(ItemType type, int32_t position, bool isCanBuy) {
    const ItemData* items = Items();
    const Item* entry = items != nullptr ? items->At(position) : nullptr;
    // Leaves before any field changes, so an unknown position keeps the previous entry selected
    // and on show.
    if (entry == nullptr) return;
    SetShown(itemInfor, true);
    itemType = type;
    curItemIndex = position;
    // Remembered because `BuyItemCoin` tests it again on the press, rather than relying on the
    // button being hidden.
    itemCanBuy_ = isCanBuy;
    if (boxItem != nullptr) boxItem->sprite = FrameSprite(boxs, entry->star);
    if (itemIcon != nullptr) {
        itemIcon->sprite = entry->icon;
        const float scale = IconScale(entry->type);
        itemIcon->gameObject().SetLocalScale({scale, scale});
    }
    SetText(itemName, entry->itemName);
    const StatLines lines = ShopStatLines(*entry);
    SetText(line1Infor, lines.line1);
    // Not every entry has a second stat line; the widget is hidden so that the previous entry's
    // text does not linger.
    SetShown(line2Infor, lines.line2.has_value());
    if (lines.line2) SetText(line2Infor, *lines.line2);
    SetShown(buyItemCoinBtn.button, isCanBuy);
    SetShown(lockText, !isCanBuy);
    SetText(lockText, ItemRules::UnlockText(entry->conditionUnlock));
    RefreshPrices();
}

void ShopManager::ShowSkinInfor(int32_t position, bool isCanBuy) {
    // Stored before the range checks, so it can hold a position with no skin; `RefreshPrices` and
    // `BuySkin` test the range again before indexing.
    curSkinIndex = position;
    GameManager* progress = GameManager::ins;
    const WeaponData* skins = Skins();
    // The ownership records and the skin list are indexed by the same position, so it has to fit
    // both, whichever is shorter.
    if (progress == nullptr || skins == nullptr || position < 0 ||
        static_cast<size_t>(position) >= progress->skinInfors.size() ||
        static_cast<size_t>(position) >= skins->weaponDatas.size())
        return;
    const Weapon& skin = skins->weaponDatas[static_cast<size_t>(position)];
    const bool canBuy = isCanBuy && ItemRules::CanBuySkin(skin, progress->GetMaxCampaignLevelPass());
    const EquipmentState state = progress->skinInfors[static_cast<size_t>(position)].state;
    const bool locked = state == EquipmentState::Lock;
    const bool owned = state == EquipmentState::UnLock;
    // Exactly one of three controls shows: the equip button for UnLock, the two buy buttons for a
    // buyable Lock, and the label for the rest. For example, a Lock skin above the player's
    // campaign level gives `owned` and `buyable` both false, so the label appears with `kCantBuy`.
    const bool buyable = canBuy && locked;
    SetShown(btnEquip, owned);
    SetShown(buySkinCoinBtn.button, buyable);
    SetShown(buySkinGemBtn.button, buyable);
    SetShown(currentEquip, !owned && !buyable);
    if (locked && !canBuy)
        SetText(currentEquip, kCantBuy);
    else if (state == EquipmentState::Equip)
        SetText(currentEquip, kCurrentEquipment);
    RefreshPrices();
    if (uiPlayer != nullptr) uiPlayer->ChangeSkin(position);
    SetText(skinNameText, skin.name);
}

// Changes texts and dimming but never shows or hides a button, so it can run after a trade without
// bringing back controls hidden for the current state. The item and skin parts are independent:
// one missing list does not stop the other from refreshing.
void ShopManager::RefreshPrices() {
    GameManager* progress = GameManager::ins;
    if (progress == nullptr) return;
    SetText(balanceText, BalanceText(progress->GetCoin(), progress->GetGem()));
    const ItemData* items = Items();
    if (const Item* entry = items != nullptr ? items->At(curItemIndex) : nullptr)
        buyItemCoinBtn.Show(ItemRules::BuyPrice(*entry), progress->GetCoin(), "coins");
    const WeaponData* skins = Skins();
    // `curSkinIndex` starts at -1, meaning no skin is chosen yet.
    if (skins != nullptr && curSkinIndex >= 0 &&
        static_cast<size_t>(curSkinIndex) < skins->weaponDatas.size()) {
        const Weapon& skin = skins->weaponDatas[static_cast<size_t>(curSkinIndex)];
        buySkinCoinBtn.Show(skin.buyCost, progress->GetCoin(), "coins");
        buySkinGemBtn.Show(ItemRules::SkinGemPrice(skin), progress->GetGem(), "gems");
    }
}

void ShopManager::BuyItemCoin() {
    GameManager* progress = GameManager::ins;
    const ItemData* items = Items();
    const Item* entry = items != nullptr ? items->At(curItemIndex) : nullptr;
    if (progress == nullptr || entry == nullptr || !itemCanBuy_) return;
    const int32_t price = ItemRules::BuyPrice(*entry);
    if (progress->GetCoin() < price) return;
    // Copied for the listener below, which runs later: the purchase then matches the question
    // asked even if the selected entry has changed by that time.
    const int32_t position = curItemIndex;
    const ItemType slot = itemType;
    ShowPopupBuy("Buy " + entry->itemName + " for " + std::to_string(price) + " coins?",
                 [this, position, slot] {
                     // Closed before the trade is tried, so the popup goes away even when the
                     // trade is refused.
                     HidePopupBuy();
                     GameManager* p = GameManager::ins;
                     // The price is checked again: the balance may have changed while the popup was open.
                     if (p == nullptr || EquipmentTrade::BuyItem(*p, position) != TradeResult::Done) return;
                     ShowBalances(*p);
                     RefreshPrices();
                     // `None` names no slot, so there is no listener-side list to update for it.
                     if (slot != ItemType::None)
                         EventDispatcherExtension::PostEvent(*this, EventID::OnBuyItem, slot);
                 });
}

void ShopManager::BuySkinCoin() {
    BuySkin(MoneyType::Gold);
}

void ShopManager::BuySkinGem() {
    BuySkin(MoneyType::Gem);
}

// Shared by both currencies; `money` picks the price and the balance to compare, and is passed on
// so the trade charges the same one. With a gem price of 30 and 29 gems held, the press ends here
// without a popup.
void ShopManager::BuySkin(MoneyType money) {
    GameManager* progress = GameManager::ins;
    const WeaponData* skins = Skins();
    if (progress == nullptr || skins == nullptr || curSkinIndex < 0 ||
        static_cast<size_t>(curSkinIndex) >= skins->weaponDatas.size())
        return;
    const Weapon& skin = skins->weaponDatas[static_cast<size_t>(curSkinIndex)];
    const bool gems = money == MoneyType::Gem;
    const int32_t price = gems ? ItemRules::SkinGemPrice(skin) : skin.buyCost;
    if ((gems ? progress->GetGem() : progress->GetCoin()) < price) return;
    const int32_t position = curSkinIndex;
    ShowPopupBuy("Buy " + skin.name + " for " + std::to_string(price) + (gems ? " gems?" : " coins?"),
                 [this, position, money] {
                     HidePopupBuy();
                     GameManager* p = GameManager::ins;
                     if (p == nullptr || EquipmentTrade::BuySkin(*p, position, money) != TradeResult::Done)
                         return;
                     ShowBalances(*p);
                     RefreshPrices();
                     // A bought skin is presented as worn straight away, through the same path as
                     // `Equip_Skin`.
                     SkinWorn();
                 });
}

void ShopManager::Equip_Skin() {
    GameManager* progress = GameManager::ins;
    if (progress == nullptr || EquipmentTrade::EquipSkin(*progress, curSkinIndex) != TradeResult::Done)
        return;
    SkinWorn();
}

void ShopManager::SkinWorn() {
    // Also posted after a plain equip: `SkinIventoryController` rebuilds its list on this event,
    // which moves the worn skin to the front there.
    EventDispatcherExtension::PostEvent(*this, EventID::OnBuySkin);
    EventDispatcherExtension::PostEvent(*this, EventID::OnWeaponSkinChange, curSkinIndex);
    // Puts the controls in the state `ShowSkinInfor` would choose for a worn skin, without a full
    // refill of the view.
    SetShown(btnEquip, false);
    SetShown(buySkinCoinBtn.button, false);
    SetShown(buySkinGemBtn.button, false);
    SetShown(currentEquip, true);
    SetText(currentEquip, kCurrentEquipment);
}

void ShopManager::ShowPopupBuy(const std::string& question, std::function<void()> confirm) {
    SetShown(buyPopup, true);
    SetText(popupText, question);
    if (yesBtn != nullptr) {
        // Without this, "yes" would also run the confirmations of questions the player had turned
        // down earlier.
        yesBtn->onClick.RemoveAllListeners();
        yesBtn->AddListener(std::move(confirm));
    }
    if (noBtn != nullptr) {
        noBtn->onClick.RemoveAllListeners();
        noBtn->AddListener([this] { HidePopupBuy(); });
    }
}

void ShopManager::HidePopupBuy() {
    SetShown(buyPopup, false);
}

void ShopManager::ShowGemShop() {
    ShowOffers(true);
}

void ShopManager::ShowPackShop() {
    ShowOffers(false);
}

void ShopManager::ShowOffers(bool gems) {
    // Has to come before the page switch: activating the shop runs `OnEnable`, which ends by
    // showing the tabbed shop and hiding the offer pages.
    if (!gameObject().activeInHierarchy() && UIManager::ins != nullptr) UIManager::ins->ShowShop();
    SetShown(normalShop, false);
    SetShown(packShop, true);
    if (IAPManager::ins == nullptr) return;
    if (gems)
        IAPManager::ins->ShowGemShop();
    else
        IAPManager::ins->ShowPackShop();
}

}  // namespace game
