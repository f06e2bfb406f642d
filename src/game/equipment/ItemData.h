#pragma once

// The item catalogue: every piece of equipment that can exist, in five blocks of 25 entries by
// slot (weapons, rings, helmets, armors, boots; helmets come before armors).

#include <array>
#include <cstdint>
#include <vector>

#include "game/core/Enums.h"
#include "game/equipment/Item.h"

namespace game {

struct ItemData {
    /// Entries per slot block (`GameManager.itemSize`).
    static constexpr int32_t BLOCK_SIZE = 25;
    /// The slot of each block, in catalogue order; block b starts at position b * BLOCK_SIZE.
    static constexpr std::array<ItemType, 5> BLOCK_ORDER = {
        ItemType::Weapon, ItemType::Ring, ItemType::Helmet, ItemType::Armor, ItemType::Boot};
    static constexpr int32_t ENTRY_COUNT = BLOCK_SIZE * static_cast<int32_t>(BLOCK_ORDER.size());

    std::vector<Item> data;

    /// Position of the first entry of `type`'s block (the shop opens a tab there); -1 for None.
    static int32_t BlockStart(ItemType type) {
        for (size_t b = 0; b < BLOCK_ORDER.size(); ++b)
            if (BLOCK_ORDER[b] == type) return static_cast<int32_t>(b) * BLOCK_SIZE;
        return -1;
    }
    /// The entry at `position`, or null when it lies outside the catalogue.
    const Item* At(int32_t position) const {
        return position >= 0 && static_cast<size_t>(position) < data.size()
                   ? &data[static_cast<size_t>(position)]
                   : nullptr;
    }
};

template <class V>
void VisitFields(ItemData& r, V& v) {
    v("data", r.data);
}

}  // namespace game
