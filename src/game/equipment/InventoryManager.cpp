/*
 * Drives the equipment screen from the state held by GameManager. Presses on slots and panel
 * buttons lead to EquipmentTrade, and the widgets are refreshed only when a trade reports Done. A
 * successful trade ends in Changed, which rewrites the balance and posts OnBuyItem; this screen
 * listens to that event itself and redraws its slots from the stored slot ids. `curIndex` and
 * `itemType` remember the piece in the panel, so ShowInformation or Equip_Item has to set them
 * before an upgrade or a sale can act on it.
 */
#include "game/equipment/InventoryManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/equipment/EquipmentTrade.h"
#include "game/equipment/FrameSprite.h"
#include "game/equipment/ItemRules.h"
#include "game/equipment/ItemTexts.h"
#include "game/equipment/WidgetOps.h"
#include "game/progress/GameManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// Order in which onBuyItem visits the slots. Each view is found by its type value, so the order
// does not affect which widgets a piece is drawn in.
const std::vector<ItemType> kRedrawOrder = {ItemType::Helmet, ItemType::Armor, ItemType::Boot,
                                            ItemType::Weapon, ItemType::Ring};

}  // namespace

std::string InventoryManager::LevelLabel(int32_t upgradeCount) {
    return "+" + std::to_string(upgradeCount);
}

void InventoryManager::OnEnable() {
    // Data sources that were set beforehand are kept; only null ones are taken from the manager.
    // This comes first because the drawing calls below read both.
    if (itemData == nullptr && GameManager::ins != nullptr) itemData = GameManager::ins->itemData;
    if (skinData == nullptr && GameManager::ins != nullptr) skinData = GameManager::ins->weaponData;
    ShowInven(ItemType::Weapon);
    // The slots are drawn by direct calls, so the opening picture does not depend on the bus
    // listeners being registered.
    onBuyItem();
    OnBuySkin();
    if (GameManager::ins != nullptr)
        SetText(balanceText, BalanceText(GameManager::ins->GetCoin(), GameManager::ins->GetGem()));
}

void InventoryManager::Awake() {
    ins = this;
    started_ = true;
    EventDispatcherExtension::RegisterListener(*this, EventID::OnBuySkin,
                                               Callback(this, &InventoryManager::OnBuySkin));
    EventDispatcherExtension::RegisterListener(*this, EventID::OnBuyItem,
                                               Callback(this, &InventoryManager::onBuyItem));
    Wire(upgradeCoinBtn.button, [this] { Upgrade_Item(); });
    Wire(upgradeGemBtn.button, [this] { Upgrade_Gem_Item(); });
    Wire(sellBtn, [this] { Sell_Item(); });
    Wire(sellCanUpBtn, [this] { Sell_Item(); });
    Wire(closeBtn, [this] { CloseInfor(); });
    // The lambdas capture `type` by value, so each button keeps its own slot after the loop has
    // moved on. The loop covers tabs 0 to 4; tab 5 belongs to the skins and is wired separately.
    for (size_t s = 0; s < kSlotCount; ++s) {
        const auto type = static_cast<ItemType>(s);
        Wire(slots[s].button, [this, type] { UnEquip(type); });
        Wire(tabs[s], [this, type] { ShowInven(type); });
    }
    Wire(tabs[kSlotCount], [this] { ShowSkinInven(); });
}

void InventoryManager::OnDestroy() {
    // `ins` is cleared only while it still points here, so destroying an older screen does not
    // unset a newer one.
    if (ins == this) ins = nullptr;
    // Listeners are removed only if Awake registered them and the dispatcher still exists, which
    // may no longer hold while the game shuts down.
    if (!started_ || !EventDispatcher::HasInstance()) return;
    EventDispatcher::Instance().RemoveListener(EventID::OnBuySkin,
                                               Callback(this, &InventoryManager::OnBuySkin));
    EventDispatcher::Instance().RemoveListener(EventID::OnBuyItem,
                                               Callback(this, &InventoryManager::onBuyItem));
}

void InventoryManager::ShowInven(ItemType type) {
    CloseInfor();
    SetShown(skinIven, false);
    SetShown(itemIven, true);
    const size_t s = static_cast<size_t>(type);
    // A type whose value is outside 0 to 4 selects no tab instead of reading past the slot tabs.
    tabRow.ShowWhenPress(tabs, s < kSlotCount ? tabs[s] : nullptr);
    EventDispatcherExtension::PostEvent(*this, EventID::OnInvenItemChange, type);
}

void InventoryManager::ShowSkinInven() {
    CloseInfor();
    SetShown(itemIven, false);
    SetShown(skinIven, true);
    tabRow.ShowWhenPress(tabs, tabs[kSlotCount]);
}

void InventoryManager::UnEquip(ItemType type) {
    GameManager* progress = GameManager::ins;
    if (progress == nullptr) return;
    // -1 marks an empty slot. Returning before the count goes up keeps presses on empty slots from
    // turning a single press into a double one.
    const int32_t id = progress->GetSlotIndex(type);
    if (id == -1) return;
    ++clickCount;
    // The first press of a window decides when it ends; later presses only count.
    if (countDown_ == 0) countDown_ = StartCoroutine(CountDown(type, id));
}

engine::Routine InventoryManager::CountDown(ItemType type, int32_t id) {
    co_await engine::WaitForSecondsRealtime(kDoublePressSeconds);
    const int32_t presses = clickCount;
    // Count and handle are reset before acting, so the next press starts a fresh window.
    clickCount = 0;
    countDown_ = 0;
    if (presses > 1)
        UnEquipment(type, id);
    else
        ShowInformation(type, id);
}

void InventoryManager::UnEquipment(ItemType type, int32_t id) {
    if (GameManager::ins == nullptr) return;
    if (EquipmentTrade::UnEquipItem(*GameManager::ins, id) != TradeResult::Done) return;
    const size_t s = static_cast<size_t>(type);
    tabRow.ShowWhenPress(tabs, s < kSlotCount ? tabs[s] : nullptr);
    Changed(type);
}

void InventoryManager::Equip_Item(ItemType type, int32_t id) {
    // The piece becomes the current one even if the trade is then refused; only the redraw depends
    // on success.
    itemType = type;
    curIndex = id;
    if (GameManager::ins == nullptr) return;
    if (EquipmentTrade::EquipItem(*GameManager::ins, id) == TradeResult::Done) Changed(type);
}

void InventoryManager::ShowInformation(ItemType type, int32_t id) {
    GameManager* progress = GameManager::ins;
    // The lookup takes two steps: the id finds the owned piece, and the piece's `index` finds its
    // catalogue entry. If either fails, the method returns before touching the panel or the
    // current piece.
    const ItemInfor* piece = progress != nullptr ? FindItemById(progress->itemInfors, id) : nullptr;
    const Item* entry = piece != nullptr && itemData != nullptr ? itemData->At(piece->index) : nullptr;
    if (entry == nullptr) {
        engine::Log::Warning("inventory: no owned piece with id " + std::to_string(id) + " to show");
        return;
    }
    SetShown(informationShow, true);
    itemType = type;
    curIndex = id;
    const int32_t level = piece->upgradeCount;
    SetText(itemName, entry->itemName);
    // The catalogue entry's own type replaces the one passed in, so a later sale reports the slot
    // the piece really belongs to.
    itemType = entry->type;
    SetText(upgradeCountText, LevelLabel(level));
    SetIcon(icon, entry->icon, IconScale(entry->type));
    if (box != nullptr) box->sprite = Frame(entry->star);
    sellCost = ItemRules::SellPrice(*entry, level);
    // An empty coin price means the piece cannot be upgraded further, and this alone picks the
    // group to show. The gem price is read only when a coin price exists and must then have a
    // value too.
    const std::optional<int32_t> coinPrice = ItemRules::UpgradeCoinPrice(*entry, level);
    SetShown(canUpgradeGroup, coinPrice.has_value());
    SetShown(maxLevelGroup, !coinPrice.has_value());
    if (coinPrice) {
        upgradeCoinBtn.Show(*coinPrice, progress->GetCoin(), "coins");
        upgradeGemBtn.Show(*ItemRules::UpgradeGemPrice(*entry, level), progress->GetGem(), "gems");
        SetText(sellText, std::to_string(sellCost));
    } else {
        SetText(sellTextCantUp, std::to_string(sellCost));
    }
    const StatLines lines = OwnedStatLines(*entry, level);
    SetText(line1Txt, lines.line1);
    // The second stat line is optional; hiding it keeps text from the previous piece from showing.
    SetShown(line2Txt, lines.line2.has_value());
    if (lines.line2) SetText(line2Txt, *lines.line2);
}

void InventoryManager::Upgrade_Item() {
    Upgrade(MoneyType::Gold);
}

void InventoryManager::Upgrade_Gem_Item() {
    Upgrade(MoneyType::Gem);
}

void InventoryManager::Upgrade(MoneyType money) {
    GameManager* progress = GameManager::ins;
    if (progress == nullptr) return;
    if (EquipmentTrade::UpgradeItem(*progress, curIndex, money) != TradeResult::Done) return;
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayAudio(AudioType::UpgradeItem);
    if (UIManager::ins != nullptr) {
        if (money == MoneyType::Gem)
            UIManager::ins->ChangeGem(progress->GetGem());
        else
            UIManager::ins->ChangeCoin(progress->GetCoin());
    }
    // The piece is looked up again after the trade to learn its slot, with the panel's type as the
    // fallback. Changed runs before the panel is refilled, so slots and balance are updated first
    // and the panel then shows the new level and prices.
    const ItemInfor* piece = FindItemById(progress->itemInfors, curIndex);
    const ItemType slot = piece != nullptr ? piece->itemType : itemType;
    Changed(slot);
    ShowInformation(slot, curIndex);
}

void InventoryManager::Sell_Item() {
    GameManager* progress = GameManager::ins;
    if (progress == nullptr) return;
    if (EquipmentTrade::SellItem(*progress, curIndex) != TradeResult::Done) return;
    if (UIManager::ins != nullptr) UIManager::ins->ChangeCoin(progress->GetCoin());
    // Closing the panel leaves `itemType` as it was, so the next line can still name the slot of
    // the sold piece.
    CloseInfor();
    Changed(itemType);
}

void InventoryManager::CloseInfor() {
    SetShown(informationShow, false);
}

void InventoryManager::Changed(ItemType type) {
    if (GameManager::ins != nullptr)
        SetText(balanceText, BalanceText(GameManager::ins->GetCoin(), GameManager::ins->GetGem()));
    EventDispatcherExtension::PostEvent(*this, EventID::OnBuyItem, type);
}

const std::string& InventoryManager::Frame(int32_t star) const {
    return FrameSprite(boxs, star);
}

// Takes no payload from the event, so the five slots are redrawn whichever one changed.
void InventoryManager::onBuyItem() {
    GameManager* progress = GameManager::ins;
    if (progress == nullptr) return;
    for (ItemType type : kRedrawOrder) {
        EquipSlotView& slot = slots[static_cast<size_t>(type)];
        const int32_t id = progress->GetSlotIndex(type);
        const ItemInfor* piece = id == -1 ? nullptr : FindItemById(progress->itemInfors, id);
        const Item* entry = piece != nullptr && itemData != nullptr ? itemData->At(piece->index) : nullptr;
        if (id != -1 && entry == nullptr) {
            // A slot key that names no owned piece: the slot is empty, and the key says so again.
            engine::Log::Warning("inventory: slot " + std::to_string(static_cast<int32_t>(type)) +
                                 " named item id " + std::to_string(id) +
                                 ", which is not owned; slot emptied");
            progress->SetSlotIndex(type, -1);
        }
        SetShown(slot.icon, entry != nullptr);
        SetShown(slot.upgradeCount, entry != nullptr);
        // An empty slot gets the frame of star 0, while its icon and level are hidden above.
        if (slot.box != nullptr) slot.box->sprite = Frame(entry != nullptr ? entry->star : 0);
        // Past this point `entry` is set, which also guarantees that `piece` is not null.
        if (entry == nullptr) continue;
        SetIcon(slot.icon, entry->icon, IconScale(entry->type));
        SetText(slot.upgradeCount, LevelLabel(piece->upgradeCount));
    }
}

void InventoryManager::OnBuySkin() {
    GameManager* progress = GameManager::ins;
    if (progress == nullptr || skin == nullptr || skinData == nullptr) return;
    const int32_t k = progress->GetSkinIndex();
    // A negative index, or one past the list, clears the icon instead of leaving the previous skin
    // in view.
    if (k < 0 || static_cast<size_t>(k) >= skinData->weaponDatas.size()) {
        skin->sprite.clear();
        return;
    }
    const Weapon& worn = skinData->weaponDatas[static_cast<size_t>(k)];
    SetIcon(skin, worn.icon, SkinIconScale(worn));
    if (box_skin != nullptr) box_skin->sprite = Frame(worn.star);
}

}  // namespace game
