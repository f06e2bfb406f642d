#pragma once

// One owned piece of equipment: its unique id, its catalogue entry, its level and whether it is
// worn. The owned list keeps purchase order.

#include <cstdint>
#include <vector>

#include "game/core/Enums.h"

namespace game {

struct ItemInfor {
    int32_t id = 0;                                 ///< unique, 1 or more, never reused
    int32_t index = 0;                              ///< position of its entry in `ItemData::data`
    EquipmentState state = EquipmentState::UnLock;  ///< UnLock: in the bag; Equip: worn
    int32_t upgradeCount = 1;                       ///< level, 1 to 10
    ItemType itemType = ItemType::Weapon;           ///< slot, equal to its entry's `type`
};

template <class V>
void VisitFields(ItemInfor& r, V& v) {
    v("id", r.id);
    v("index", r.index);
    v("state", r.state);
    v("upgradeCount", r.upgradeCount);
    v("itemType", r.itemType);
}

/// Every record of `items` whose slot is `type`, worn or not, in stored order (a new list).
std::vector<ItemInfor> GetListFromType(const std::vector<ItemInfor>& items, ItemType type);

/// The first record with this id, or null.
ItemInfor* FindItemById(std::vector<ItemInfor>& items, int32_t id);
const ItemInfor* FindItemById(const std::vector<ItemInfor>& items, int32_t id);

}  // namespace game
