#pragma once

// The skin applier of a preview fighter on the screens: dresses it in a weapon skin (state
// machine, skeleton skin, animation prefix of its preview animation player). It wears the stored
// skin whenever it becomes active, so a skin tried on in the shop is dropped when the screen is
// opened again, and follows `OnWeaponSkinChange`.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/WeaponData.h"

namespace engine {
class Animator;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class GraphicAnimationShow;

class GraphicInventory : public engine::ComponentOf<GraphicInventory> {
  public:
    const WeaponData* data = nullptr;                   ///< the skins; the progress store's when left null
    engine::Animator* anim = nullptr;                   ///< the object's own, found when it wakes
    engine::SkeletonAnimation* skeletonAnim = nullptr;  ///< the object's own, found when it wakes
    GraphicAnimationShow* animDelegate = nullptr;       ///< the object's own, found when it wakes
    std::string skinName;                               ///< skeleton skin shown now
    int32_t index = 0;                                  ///< position of the skin shown now

    /// Finds its components, takes `data` and registers for `OnWeaponSkinChange`.
    void Awake() override;
    /// Wears the stored "Skin Index" again.
    void OnEnable() override;
    void OnDestroy() override;

    /// Bus callback: `index` = the payload, then `ChangeSkin()`.
    void OnChangeWeaponSkin(const int32_t& skinIndex);
    /// Dresses the fighter in skin `index`; a position outside the skins is logged and changes nothing.
    void ChangeSkin();
    /// Tries on skin `skinIndex` (the same as the event with that position).
    void ChangeSkin(int32_t skinIndex);

  private:
    bool registered_ = false;
};

}  // namespace game
