#pragma once

// The shop's list of every weapon skin: one `SkinItem` entry per skin, made once from a template
// when the list wakes and redrawn after every skin purchase. Entries are named by their position,
// which is how the pointer pick of a scrolling list reads them.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/WeaponData.h"
#include "game/equipment/EntryParts.h"
#include "game/equipment/ListLayout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class ScrollViewController;

/// One skin: children "Icon", "Box", "Lock" and "Condition", the button on the entry.
class SkinItem : public engine::ComponentOf<SkinItem> {
  public:
    ShopTileParts parts;  ///< icon, frame, lock, condition text and button
    int32_t index = 0;    ///< skin position
    bool isCanBuy = false;

    /// Finds the parts and wires the button (also done by the first set-up of an entry made
    /// under a hidden list, which wakes only when shown).
    void Awake() override;
    /// Draws skin `skin` at `position`, locked or not by the campaign's progress.
    void SetupWeapon(const Weapon& skin, int32_t position);
    /// Chooses the skin in the shop.
    void ShowSkin();

  private:
    bool bound_ = false;
};

class SkinShopController : public engine::ComponentOf<SkinShopController> {
  public:
    static inline SkinShopController* ins = nullptr;

    const WeaponData* weaponData = nullptr;        ///< the progress store's when left null
    engine::GameObject* content = nullptr;         ///< the entries' parent
    const engine::GameObject* skinItem = nullptr;  ///< the entry template
    std::vector<SkinItem*> items;                  ///< the entries, by skin position
    engine::ScrollRect* scroll = nullptr;
    ScrollViewController* scrollController = nullptr;  ///< the strip's paging, told the skin count
    ListLayout layout;

    /// Registers for `OnBuySkin` and makes the entries.
    void Awake() override;
    void OnDestroy() override;
    /// Makes one entry per skin.
    void ShowWeaponShop();
    /// Redraws every entry (bus `OnBuySkin`).
    void ReshowSkinShop();

  private:
    const WeaponData* Skins() const;
    bool registered_ = false;
};

}  // namespace game
