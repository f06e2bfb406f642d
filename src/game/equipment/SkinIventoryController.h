#pragma once

// The inventory's list of owned weapon skins, the worn one first and tinted, rebuilt from pooled
// `SkinItemInven` entries on every opening and after every skin purchase. Skins are worn from the
// shop, so a press here only counts.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/UiColour.h"
#include "game/core/WeaponData.h"
#include "game/equipment/ListLayout.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

/// One skin of the list: children "Icon" and "Background", found when it wakes.
class SkinItemInven : public engine::ComponentOf<SkinItemInven> {
  public:
    /// Background of the worn skin (cyan) and of the others.
    static constexpr engine::UiColour kWornColour{0, 1, 1, 1};
    static constexpr engine::UiColour kOwnedColour{0.23f, 0.25f, 0.32f, 1};

    engine::Image* icon = nullptr;
    engine::Image* backGround = nullptr;
    int32_t curIndex = 0;  ///< skin position
    int32_t clickCount = 0;

    /// Finds the parts and wires the button (also done by the first set-up of an entry made
    /// under a hidden list, which wakes only when shown).
    void Awake() override;
    /// Draws skin `skin` at position `position`, tinted when `isEquip`.
    void SetUp(const Weapon& skin, int32_t position, bool isEquip);
    /// Counts a press (a second within 0.3 s resets the count); nothing else.
    void ShowInfor();

  private:
    bool bound_ = false;
    engine::Routine Count();
};

class SkinIventoryController : public engine::ComponentOf<SkinIventoryController> {
  public:
    const WeaponData* data = nullptr;       ///< the skin list; the progress store's when left null
    engine::GameObject* content = nullptr;  ///< the list's parent
    ListLayout layout;

    void OnEnable() override;
    void OnDestroy() override;
    /// Rebuilds the list (every activation; bus `OnBuySkin`).
    void ShowSkin();

  private:
    bool registered_ = false;
};

}  // namespace game
