/*
 * Turns two bus events into a rebuilt list of pooled entries, and presses on those entries into
 * calls on `InventoryManager`. Both handlers store the slot, copy that slot's pieces from
 * `GameManager` into `infors` and call `ShowInven`, which draws from that copy, so a change to the
 * owned list shows up once a handler has run again. An entry keeps just the id and slot of its
 * piece and passes them on when its press window ends.
 */
#include "game/equipment/ItemInventoryController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/equipment/EntryParts.h"
#include "game/equipment/FrameSprite.h"
#include "game/equipment/InventoryManager.h"
#include "game/equipment/ItemPooler.h"
#include "game/equipment/ItemTexts.h"
#include "game/equipment/WidgetOps.h"
#include "game/progress/GameManager.h"

namespace game {

// ---- one entry ----

void ItemInven::Awake() {
    // `SetUp` calls this directly and the engine may call it later. A second pass would add a
    // second listener, and one press would then count as two and wear the piece.
    if (bound_) return;
    bound_ = true;
    icon = PartOf<engine::Image>(gameObject(), "Icon");
    box = PartOf<engine::Image>(gameObject(), "Box");
    upgradeText = PartOf<engine::Text>(gameObject(), "Level");
    btn = gameObject().GetComponent<engine::Button>();
    if (btn != nullptr) btn->AddListener([this] { ShowInfor(); });
}

void ItemInven::SetUp(const Item& entry, const ItemInfor& piece, int32_t id) {
    Awake();
    curIndex = id;
    type = piece.itemType;
    SetIcon(icon, entry.icon, IconScale(type));
    if (box != nullptr && InventoryManager::ins != nullptr)
        box->sprite = FrameSprite(InventoryManager::ins->boxs, entry.star);
    if (upgradeText != nullptr) upgradeText->text = InventoryManager::LevelLabel(piece.upgradeCount);
}

void ItemInven::ShowInfor() {
    ++clickCount;
    // Only the first press of a window starts the timer. Later ones just raise `clickCount`, so a
    // burst of presses ends in one action.
    if (count_ == 0) count_ = StartCoroutine(Count());
}

engine::Routine ItemInven::Count() {
    co_await engine::WaitForSecondsRealtime(InventoryManager::kDoublePressSeconds);
    // The count is copied and both fields are zeroed before acting, so the next press opens a
    // fresh window even when there is no manager to act on.
    const int32_t presses = clickCount;
    clickCount = 0;
    count_ = 0;
    if (InventoryManager::ins == nullptr) co_return;
    if (presses > 1)
        InventoryManager::ins->Equip_Item(type, curIndex);
    else
        InventoryManager::ins->ShowInformation(type, curIndex);
}

// ---- the list ----

void ItemInventoryController::Awake() {
    if (itemData == nullptr && GameManager::ins != nullptr) itemData = GameManager::ins->itemData;
    EventDispatcherExtension::RegisterListener(*this, EventID::OnInvenItemChange,
                                               Callback(this, &ItemInventoryController::OnChange));
    EventDispatcherExtension::RegisterListener(*this, EventID::OnBuyItem,
                                               Callback(this, &ItemInventoryController::AquipItem));
    registered_ = true;
}

void ItemInventoryController::OnDestroy() {
    if (!registered_ || !EventDispatcher::HasInstance()) return;
    EventDispatcher::Instance().RemoveListener(EventID::OnInvenItemChange,
                                               Callback(this, &ItemInventoryController::OnChange));
    EventDispatcher::Instance().RemoveListener(EventID::OnBuyItem,
                                               Callback(this, &ItemInventoryController::AquipItem));
}

void ItemInventoryController::OnChange(const ItemType& slot) {
    type = slot;
    if (GameManager::ins != nullptr) infors = GetListFromType(GameManager::ins->itemInfors, type);
    if (scroll != nullptr) scroll->SetNormalizedPosition({0, 0});
    ShowInven();
}

void ItemInventoryController::AquipItem(const ItemType& slot) {
    type = slot;
    if (GameManager::ins != nullptr) infors = GetListFromType(GameManager::ins->itemInfors, type);
    ShowInven();
}

void ItemInventoryController::ShowInven() {
    ItemPooler* pooler = ItemPooler::ins;
    if (pooler == nullptr) return;
    // Hiding the old entries and showing the empty text come before the early return, so slot None
    // or a missing catalogue leaves an empty list rather than the previous slot's pieces.
    pooler->SetInActiveall(PoolType::InvenItem);
    SetShown(emptyText, true);
    if (type == ItemType::None || GameManager::ins == nullptr || content == nullptr || itemData == nullptr)
        return;
    const int32_t worn = GameManager::ins->GetSlotIndex(type);
    size_t shown = 0;
    for (const ItemInfor& piece : infors) {
        const Item* entry = itemData->At(piece.index);
        // Skipped pieces don't advance `shown`, so the list has no gaps: with three pieces and the
        // second one worn, the first and third take positions 0 and 1.
        if (piece.id == worn || piece.state == EquipmentState::Lock || entry == nullptr) continue;
        engine::GameObject* o = pooler->GetObject(PoolType::InvenItem, *content);
        if (o == nullptr) return;
        layout.Place(*o, shown++);
        if (auto* view = o->GetComponent<ItemInven>()) view->SetUp(*entry, piece, piece.id);
    }
    layout.Fit(*content, shown);
    SetShown(emptyText, shown == 0);
}

}  // namespace game
