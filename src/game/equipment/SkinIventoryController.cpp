/*
 * Fills the inventory's skin list from pooled entries. `ShowSkin` returns the old entries to the
 * pool, then places the worn skin and the other owned ones in order. It runs on each activation
 * and, through the event bus, whenever `OnBuySkin` is posted.
 */
#include "game/equipment/SkinIventoryController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/equipment/EntryParts.h"
#include "game/equipment/ItemPooler.h"
#include "game/equipment/ItemTexts.h"
#include "game/equipment/WidgetOps.h"
#include "game/progress/GameManager.h"

namespace game {

void SkinItemInven::Awake() {
    // `SetUp` calls this as well, so it may run twice; a second pass would add another press
    // listener.
    if (bound_) return;
    bound_ = true;
    icon = PartOf<engine::Image>(gameObject(), "Icon");
    backGround = PartOf<engine::Image>(gameObject(), "Background");
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->AddListener([this] { ShowInfor(); });
}

void SkinItemInven::SetUp(const Weapon& skin, int32_t position, bool isEquip) {
    Awake();
    curIndex = position;
    SetIcon(icon, skin.icon, SkinIconScale(skin));
    // A pooled entry may have held the worn skin before, so every entry sets its background.
    if (backGround != nullptr) backGround->SetColour(isEquip ? kWornColour : kOwnedColour);
}

void SkinItemInven::ShowInfor() {
    ++clickCount;
    // Presses at 0, 0.1 and 0.2 s give counts of 1, 0 and 1. Each press starts its own timer and
    // none is cancelled, so the first one clears the count at 0.3 s.
    if (clickCount > 1) clickCount = 0;
    StartCoroutine(Count());
}

engine::Routine SkinItemInven::Count() {
    // Real time, so the count also clears while game time is paused or slowed.
    co_await engine::WaitForSecondsRealtime(0.3f);
    clickCount = 0;
}

void SkinIventoryController::OnEnable() {
    // Registered once and kept while the list is hidden; only destruction removes it.
    if (!registered_) {
        EventDispatcherExtension::RegisterListener(*this, EventID::OnBuySkin,
                                                   Callback(this, &SkinIventoryController::ShowSkin));
        registered_ = true;
    }
    ShowSkin();
}

void SkinIventoryController::OnDestroy() {
    // The dispatcher may already be gone at shutdown. The callback below is built from the same
    // object and method as at registration so that it can be matched.
    if (!registered_ || !EventDispatcher::HasInstance()) return;
    EventDispatcher::Instance().RemoveListener(EventID::OnBuySkin,
                                               Callback(this, &SkinIventoryController::ShowSkin));
}

void SkinIventoryController::ShowSkin() {
    ItemPooler* pooler = ItemPooler::ins;
    GameManager* progress = GameManager::ins;
    if (pooler == nullptr || progress == nullptr || content == nullptr) return;
    // Old entries go back first; otherwise a rebuild would leave them beside the new ones.
    pooler->SetInActiveall(PoolType::InvenSkin);
    const WeaponData* skins = data != nullptr ? data : progress->weaponData;
    if (skins == nullptr) return;
    const std::vector<SkinInfor>& owned = progress->skinInfors;
    const int32_t worn = progress->GetSkinIndex();
    size_t shown = 0;
    const auto show = [&](int32_t position, bool isEquip) {
        // Guards against a worn index or an ownership record with no matching skin.
        if (position < 0 || static_cast<size_t>(position) >= skins->weaponDatas.size()) return;
        engine::GameObject* o = pooler->GetObject(PoolType::InvenSkin, *content);
        if (o == nullptr) return;
        // `shown` advances only for entries really placed, so skipped skins leave no gaps.
        layout.Place(*o, shown++);
        if (auto* view = o->GetComponent<SkinItemInven>())
            view->SetUp(skins->weaponDatas[static_cast<size_t>(position)], position, isEquip);
    };
    show(worn, true);
    // The worn skin is already placed, so it is passed over here. With skin 2 worn and 0 and 3
    // also owned, the list reads 2, 0, 3.
    for (size_t i = 0; i < owned.size(); ++i)
        if (static_cast<int32_t>(i) != worn && owned[i].state != EquipmentState::Lock)
            show(static_cast<int32_t>(i), false);
    layout.Fit(*content, shown);
}

}  // namespace game
