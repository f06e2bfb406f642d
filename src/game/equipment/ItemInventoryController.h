#pragma once

// The inventory's list of owned pieces of one slot (the worn one stands in its slot, not here),
// rebuilt from pooled `ItemInven` entries whenever the tab changes or the owned list does. A
// press on an entry opens the piece's panel; a double press within 0.4 s wears it.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Enums.h"
#include "game/equipment/Item.h"
#include "game/equipment/ItemData.h"
#include "game/equipment/ItemInfor.h"
#include "game/equipment/ListLayout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

/// One owned piece in the list. Its parts are the children "Icon", "Box" and "Level" and the
/// button on the entry itself, found when it wakes (entries are copies of a template).
class ItemInven : public engine::ComponentOf<ItemInven> {
  public:
    engine::Image* icon = nullptr;
    engine::Text* upgradeText = nullptr;
    engine::Image* box = nullptr;
    engine::Button* btn = nullptr;
    int32_t curIndex = 0;  ///< id of the owned piece shown
    ItemType type = ItemType::Weapon;
    int32_t clickCount = 0;

    /// Finds the parts and wires the button (also done by the first set-up of an entry made
    /// under a hidden list, which wakes only when shown).
    void Awake() override;
    /// Draws owned piece `piece` of catalogue entry `entry`, of id `id`.
    void SetUp(const Item& entry, const ItemInfor& piece, int32_t id);
    /// A press: counts it and, at the end of the 0.4 s window, wears the piece (two or more
    /// presses) or opens its panel (one).
    void ShowInfor();

  private:
    bool bound_ = false;
    engine::Routine Count();
    engine::ScheduleId count_ = 0;
};

class ItemInventoryController : public engine::ComponentOf<ItemInventoryController> {
  public:
    const ItemData* itemData = nullptr;
    engine::GameObject* content = nullptr;  ///< the list's parent
    engine::ScrollRect* scroll = nullptr;
    std::vector<ItemInfor> infors;     ///< the pieces of the current slot
    ItemType type = ItemType::Weapon;  ///< current slot
    ListLayout layout;
    engine::Text* emptyText = nullptr;  ///< shown while the list shows no piece

    /// Registers for `OnInvenItemChange` and `OnBuyItem` (put the controller on an object that
    /// wakes before the inventory posts its first tab).
    void Awake() override;
    void OnDestroy() override;
    /// Bus `OnInvenItemChange`: takes the slot, scrolls to the start and rebuilds.
    void OnChange(const ItemType& slot);
    /// Bus `OnBuyItem`: takes the slot and rebuilds, keeping the scroll position.
    void AquipItem(const ItemType& slot);
    /// Rebuilds the list from the live owned list.
    void ShowInven();

  private:
    bool registered_ = false;
};

}  // namespace game
