/*
 * Dresses a preview fighter in the skin at a given position. `Awake` collects the components and
 * registers for the skin event; enabling the object and receiving the event both store a position
 * and end in the same `ChangeSkin()`, which applies the weapon found there.
 */
#include "game/equipment/GraphicInventory.h"

#include "engine/animation/components/Animator.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/equipment/GraphicAnimationShow.h"
#include "game/equipment/SkinDressing.h"
#include "game/progress/GameManager.h"

namespace game {

void GraphicInventory::Awake() {
    anim = gameObject().GetComponent<engine::Animator>();
    skeletonAnim = gameObject().GetComponent<engine::SkeletonAnimation>();
    animDelegate = gameObject().GetComponent<GraphicAnimationShow>();
    // A list assigned before waking is kept; the progress store only fills a gap.
    if (data == nullptr && GameManager::ins != nullptr) data = GameManager::ins->weaponData;
    EventDispatcherExtension::RegisterListener(*this, EventID::OnWeaponSkinChange,
                                               Callback(this, &GraphicInventory::OnChangeWeaponSkin));
    registered_ = true;
}

void GraphicInventory::OnEnable() {
    if (GameManager::ins != nullptr) ChangeSkin(GameManager::ins->GetSkinIndex());
}

void GraphicInventory::OnDestroy() {
    // Skips removal if `Awake` never registered or the dispatcher no longer exists.
    if (!registered_ || !EventDispatcher::HasInstance()) return;
    EventDispatcher::Instance().RemoveListener(EventID::OnWeaponSkinChange,
                                               Callback(this, &GraphicInventory::OnChangeWeaponSkin));
}

void GraphicInventory::OnChangeWeaponSkin(const int32_t& skinIndex) {
    ChangeSkin(skinIndex);
}

void GraphicInventory::ChangeSkin(int32_t skinIndex) {
    index = skinIndex;
    ChangeSkin();
}

void GraphicInventory::ChangeSkin() {
    // A missing skin list ends here as well, with the same log line.
    if (data == nullptr || index < 0 || static_cast<size_t>(index) >= data->weaponDatas.size()) {
        engine::Log::Error("preview fighter: skin index " + std::to_string(index) +
                           " is outside the skin list; the preview keeps its look");
        return;
    }
    const Weapon& w = data->weaponDatas[static_cast<size_t>(index)];
    DressInSkin(anim, skeletonAnim, w);
    skinName = w.skinName;
    // `GraphicAnimationShow` takes this prefix off animation names to recognise chained moves, so
    // it has to change together with the skin.
    if (animDelegate != nullptr) animDelegate->prefix = w.prefix;
}

}  // namespace game
