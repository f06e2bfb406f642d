/*
 * Builds the skin list from the weapon data and refreshes it when a purchase is announced. The
 * list instantiates its template for the skins that have no entry yet, and each entry draws its
 * icon, frame and lock from its skin and the campaign progress. A press travels the other way: the
 * entry hands its index and its stored buyable state to `ShopManager`.
 */
#include "game/equipment/SkinShopController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/equipment/EntryParts.h"
#include "game/equipment/FrameSprite.h"
#include "game/equipment/ItemRules.h"
#include "game/equipment/ItemTexts.h"
#include "game/equipment/ShopManager.h"
#include "game/equipment/WidgetOps.h"
#include "game/progress/GameManager.h"
#include "game/ui/ScrollViewController.h"

namespace game {

void SkinItem::Awake() {
    // `SetupWeapon` may have bound the parts before the engine wakes the entry, so a later call
    // must change nothing.
    if (bound_) return;
    bound_ = true;
    parts.Bind(gameObject(), [this] { ShowSkin(); });
}

void SkinItem::SetupWeapon(const Weapon& skin, int32_t position) {
    Awake();
    index = position;
    gameObject().SetName(std::to_string(position));
    SetIcon(parts.icon, skin.icon, SkinIconScale(skin));
    if (parts.box != nullptr && ShopManager::ins != nullptr)
        parts.box->sprite = FrameSprite(ShopManager::ins->boxs, skin.star);
    // With no game manager, the rule is given -1 as the highest level passed.
    const int32_t passed = GameManager::ins != nullptr ? GameManager::ins->GetMaxCampaignLevelPass() : -1;
    // Kept in the field because `ShowSkin` reports this result on a press instead of working it
    // out again; a redraw is what brings it up to date.
    isCanBuy = ItemRules::CanBuySkin(skin, passed);
    ShowLock(parts.lockIcon, parts.conditionText, !isCanBuy, ItemRules::UnlockTileText(skin.levelCondition));
}

void SkinItem::ShowSkin() {
    if (ShopManager::ins != nullptr) ShopManager::ins->ShowSkinInfor(index, isCanBuy);
}

const WeaponData* SkinShopController::Skins() const {
    if (weaponData != nullptr) return weaponData;
    return GameManager::ins != nullptr ? GameManager::ins->weaponData : nullptr;
}

void SkinShopController::Awake() {
    ins = this;
    EventDispatcherExtension::RegisterListener(*this, EventID::OnBuySkin,
                                               Callback(this, &SkinShopController::ReshowSkinShop));
    registered_ = true;
    ShowWeaponShop();
}

void SkinShopController::OnDestroy() {
    if (ins == this) ins = nullptr;
    // `Instance()` is reached only when a dispatcher still exists and this list did register with
    // it.
    if (!registered_ || !EventDispatcher::HasInstance()) return;
    EventDispatcher::Instance().RemoveListener(EventID::OnBuySkin,
                                               Callback(this, &SkinShopController::ReshowSkinShop));
}

void SkinShopController::ShowWeaponShop() {
    const WeaponData* skins = Skins();
    if (skins == nullptr || content == nullptr || skinItem == nullptr) return;
    if (scrollController != nullptr)
        scrollController->SetUpNewItems(static_cast<int32_t>(skins->weaponDatas.size()));
    if (scroll != nullptr) scroll->SetHorizontalNormalizedPosition(0);
    // Starting at `items.size()` makes a repeated call add only the missing entries: with 5
    // entries and 7 skins it makes positions 5 and 6.
    for (size_t i = items.size(); i < skins->weaponDatas.size(); ++i) {
        engine::GameObject& o = scene().Instantiate(*skinItem, content);
        layout.Place(o, i);
        SkinItem* view = o.GetComponent<SkinItem>();
        if (view == nullptr) return;
        view->SetupWeapon(skins->weaponDatas[i], static_cast<int32_t>(i));
        items.push_back(view);
    }
    layout.Fit(*content, items.size());
}

void SkinShopController::ReshowSkinShop() {
    const WeaponData* skins = Skins();
    if (skins == nullptr) return;
    // Bounded by both sizes, since the skin data may not match the entries already made.
    for (size_t i = 0; i < items.size() && i < skins->weaponDatas.size(); ++i)
        items[i]->SetupWeapon(skins->weaponDatas[i], static_cast<int32_t>(i));
}

}  // namespace game
