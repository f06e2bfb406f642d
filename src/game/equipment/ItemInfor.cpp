/*
 * Linear look-ups over the owned list. The slot filter returns copies, so changing them leaves the
 * owned list alone, while the id searches return a pointer into the caller's vector, valid only
 * until it reallocates.
 */
#include "game/equipment/ItemInfor.h"

namespace game {

std::vector<ItemInfor> GetListFromType(const std::vector<ItemInfor>& items, ItemType type) {
    std::vector<ItemInfor> out;
    for (const ItemInfor& item : items)
        if (item.itemType == type) out.push_back(item);
    return out;
}

ItemInfor* FindItemById(std::vector<ItemInfor>& items, int32_t id) {
    for (ItemInfor& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

const ItemInfor* FindItemById(const std::vector<ItemInfor>& items, int32_t id) {
    for (const ItemInfor& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

}  // namespace game
