/*
 * Fills the shop list for one slot and passes presses on its tiles to `ShopManager`.
 * `SelectEntries` copies the slot's catalogue entries into `itemInfors` and sorts them; `ShowShop`
 * then draws that copy through the pooler. A slot change must therefore run both, in that order,
 * as `OnChange` does. Whether a tile is locked is worked out when it is drawn, so progress made
 * later shows after the next rebuild.
 */
#include "game/equipment/ItemShopController.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/equipment/EntryParts.h"
#include "game/equipment/FrameSprite.h"
#include "game/equipment/ItemPooler.h"
#include "game/equipment/ItemRules.h"
#include "game/equipment/ItemTexts.h"
#include "game/equipment/ShopManager.h"
#include "game/equipment/WidgetOps.h"
#include "game/progress/GameManager.h"

namespace game {

void UIItem::Awake() {
    // Runs both from the engine and from `SetUp`, so the parts and the press handler are bound
    // just once.
    if (bound_) return;
    bound_ = true;
    parts.Bind(gameObject(), [this] { ShowInfor(); });
}

void UIItem::SetUp(const Item& entry, int32_t position) {
    Awake();
    index = position;
    type = entry.type;
    SetIcon(parts.icon, entry.icon, IconScale(entry.type));
    if (parts.box != nullptr && ShopManager::ins != nullptr)
        parts.box->sprite = FrameSprite(ShopManager::ins->boxs, entry.star);
    // Without a progress store the campaign counts as not begun, so only entries with a condition
    // of 0 or less can be bought.
    const int32_t passed = GameManager::ins != nullptr ? GameManager::ins->GetMaxCampaignLevelPass() : -1;
    isCanBuy = ItemRules::CanBuy(entry, passed);
    ShowLock(parts.lockIcon, parts.conditionText, !isCanBuy,
             ItemRules::UnlockTileText(entry.conditionUnlock));
}

void UIItem::ShowInfor() {
    if (ShopManager::ins != nullptr) ShopManager::ins->ShowItemInfor(type, index, isCanBuy);
}

void ItemShopController::Awake() {
    EventDispatcherExtension::RegisterListener(*this, EventID::OnChangeItemShop,
                                               Callback(this, &ItemShopController::OnChange));
    registered_ = true;
    // Only selects; drawing waits for `Start`, because the pooler sets its `ins` in its own
    // `Awake`, which may not have run yet.
    SelectEntries();
}

void ItemShopController::Start() {
    ShowShop();
}

void ItemShopController::OnDestroy() {
    if (!registered_ || !EventDispatcher::HasInstance()) return;
    EventDispatcher::Instance().RemoveListener(EventID::OnChangeItemShop,
                                               Callback(this, &ItemShopController::OnChange));
}

void ItemShopController::OnChange(const ItemType& slot) {
    if (scrollRect != nullptr) scrollRect->SetHorizontalNormalizedPosition(0);
    type = slot;
    SelectEntries();
    ShowShop();
}

void ItemShopController::SelectEntries() {
    const ItemData* items = itemData != nullptr           ? itemData
                            : GameManager::ins != nullptr ? GameManager::ins->itemData
                                                          : nullptr;
    // Cleared before the null check, so a missing catalogue gives an empty list instead of the
    // previous slot's entries.
    itemInfors.clear();
    if (items == nullptr) return;
    for (const Item& entry : items->data)
        if (entry.type == type) itemInfors.push_back(entry);
    // Equal stars keep catalogue order: stars 2, 1, 2, 1 at positions 0 to 3 come out as positions
    // 1, 3, 0, 2.
    std::stable_sort(itemInfors.begin(), itemInfors.end(),
                     [](const Item& a, const Item& b) { return a.star < b.star; });
}

void ItemShopController::ShowShop() {
    ItemPooler* pooler = ItemPooler::ins;
    if (pooler == nullptr || content == nullptr) return;
    pooler->SetInActiveall(PoolType::ShopItem);
    size_t shown = 0;
    for (const Item& entry : itemInfors) {
        engine::GameObject* o = pooler->GetObject(PoolType::ShopItem, *content);
        if (o == nullptr) return;
        layout.Place(*o, shown++);
        // Passes the catalogue position, not the row, since filtering and sorting make the two
        // differ and the press handler sends this index to the shop's panel.
        if (auto* view = o->GetComponent<UIItem>()) view->SetUp(entry, entry.index);
    }
    layout.Fit(*content, shown);
}

}  // namespace game
