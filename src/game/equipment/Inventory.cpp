/*
 * Keeps the fighter's look and combat settings in step with the chosen weapon skin. Start finds
 * the components first, then applies the skin index stored in the progress, and finally registers
 * for later changes. Both routes go through OnChangeWeaponSkin, which stores the index and lets
 * ChangeSkin check it against the skin list. Dressing is split from the combat settings, so the
 * overload taking a weapon changes appearance alone.
 */
#include "game/equipment/Inventory.h"

#include "engine/animation/components/Animator.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/FightServices.h"
#include "game/combat/SkillState.h"
#include "game/core/EventDispatcher.h"
#include "game/equipment/SkinDressing.h"

namespace game {

void Inventory::Start() {
    anim = gameObject().GetComponent<engine::Animator>();
    skeletonAnim = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    animDelegate = gameObject().GetComponent<AnimationDelegate>();
    const PlayerProgress* progress = FightServices::ins.progress;
    // A list filled in beforehand wins over the configuration. The list must be in place before
    // the next step, which looks the worn skin up in it.
    if (data.weaponDatas.empty() && progress != nullptr) data = progress->config().skinData;
    if (progress != nullptr) OnChangeWeaponSkin(progress->GetSkinIndex());
    EventDispatcherExtension::RegisterListener(*this, EventID::OnWeaponSkinChange,
                                               Callback(this, &Inventory::OnChangeWeaponSkin));
}

void Inventory::OnChangeWeaponSkin(const int32_t& skinIndex) {
    index = skinIndex;
    ChangeSkin();
}

void Inventory::ChangeSkin() {
    // The sign is tested before the cast because -1 as a `size_t` would become a huge number. With
    // three skins the accepted indexes are 0 to 2.
    if (index < 0 || static_cast<size_t>(index) >= data.weaponDatas.size()) {
        engine::Log::Error("Inventory: skin index " + std::to_string(index) +
                           " is outside the skin list of " + std::to_string(data.weaponDatas.size()) +
                           "; the fighter keeps its look");
        return;
    }
    const Weapon& w = data.weaponDatas[static_cast<size_t>(index)];
    ChangeSkin(w);
    // Without a delegate the fighter is still dressed, but there is nothing to receive the prefix,
    // weapon type, damage data and sound.
    if (animDelegate == nullptr) return;
    animDelegate->prefix = w.prefix;
    if (animDelegate->skillState != nullptr) animDelegate->skillState->weaponType = w.type;
    animDelegate->damageData = w.damageData;
    animDelegate->ChangeAudioType(w.prefix);
}

void Inventory::ChangeSkin(const Weapon& weapon) {
    skinName = weapon.skinName;
    DressInSkin(anim, skeletonAnim, weapon);
}

}  // namespace game
