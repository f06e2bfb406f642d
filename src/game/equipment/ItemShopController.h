#pragma once

// The shop's list of the catalogue entries of one slot, sorted by rarity, rebuilt from pooled
// `UIItem` entries whenever a tab opens. A locked entry shows the campaign level that unlocks it.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Enums.h"
#include "game/equipment/EntryParts.h"
#include "game/equipment/Item.h"
#include "game/equipment/ItemData.h"
#include "game/equipment/ListLayout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

/// One catalogue entry: children "Icon", "Box", "Lock" and "Condition", the button on the entry.
class UIItem : public engine::ComponentOf<UIItem> {
  public:
    ShopTileParts parts;  ///< icon, frame, lock, condition text and button
    int32_t index = 0;    ///< catalogue position
    ItemType type = ItemType::Weapon;
    bool isCanBuy = false;

    /// Finds the parts and wires the button (also done by the first set-up of an entry made
    /// under a hidden list, which wakes only when shown).
    void Awake() override;
    /// Draws catalogue entry `entry` at `position`, locked or not by the campaign's progress.
    void SetUp(const Item& entry, int32_t position);
    /// Shows the entry in the shop's panel.
    void ShowInfor();

  private:
    bool bound_ = false;
};

class ItemShopController : public engine::ComponentOf<ItemShopController> {
  public:
    const ItemData* itemData = nullptr;     ///< the progress store's when left null
    engine::GameObject* content = nullptr;  ///< the list's parent
    engine::ScrollRect* scrollRect = nullptr;
    std::vector<Item> itemInfors;      ///< entries of the current slot in display order
    ItemType type = ItemType::Weapon;  ///< current slot
    ListLayout layout;

    /// Registers for `OnChangeItemShop` and selects the first slot's entries.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Bus `OnChangeItemShop`: scrolls to the start, takes the slot, selects and rebuilds.
    void OnChange(const ItemType& slot);
    /// The entries of `type`, in catalogue order, then by `star` (stable).
    void SelectEntries();
    /// Rebuilds the list.
    void ShowShop();

  private:
    bool registered_ = false;
};

}  // namespace game
