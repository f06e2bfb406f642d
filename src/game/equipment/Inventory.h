#pragma once

// The skin applier of the player's fighter: dresses it in the worn weapon skin (state machine,
// skeleton skin, animation prefix) and sets its combat settings from the skin (weapon type, move
// damage data, attack sound), on its first frame and whenever `OnWeaponSkinChange` is posted.

#include <any>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/WeaponData.h"

namespace engine {
class Animator;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class AnimationDelegate;

class Inventory : public engine::ComponentOf<Inventory> {
  public:
    /// The weapon skin list; when left empty it is taken from the game configuration at Start.
    WeaponData data;
    engine::Animator* anim = nullptr;                   ///< the object's state machine, found at Start
    engine::SkeletonAnimation* skeletonAnim = nullptr;  ///< the fighter's skeleton, found at Start
    AnimationDelegate* animDelegate = nullptr;          ///< the fighter's driver, found at Start
    std::string skinName;                               ///< skeleton skin shown now
    int32_t index = 0;                                  ///< position of the skin shown now

    /// First frame: finds the components, takes `data`, applies the worn skin and registers for
    /// `OnWeaponSkinChange`.
    void Start() override;

    /// Bus callback: `index` = the payload (32-bit skin position), then `ChangeSkin()`.
    void OnChangeWeaponSkin(const int32_t& skinIndex);
    /// Dresses the fighter in skin `index`; an index outside `data` is logged and changes nothing.
    void ChangeSkin();
    /// Sets only the state machine, `skinName` and the skeleton skin from `weapon`.
    void ChangeSkin(const Weapon& weapon);
};

}  // namespace game
