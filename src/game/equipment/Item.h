#pragma once

// One entry of the item catalogue: a piece of equipment that can be bought, with its price, its
// upgrade prices and its stats at each of its ten levels.

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/Enums.h"

namespace game {

struct Item {
    int32_t index = 0;     ///< the entry's own position in `ItemData::data`
    std::string itemName;  ///< display name
    std::string icon;      ///< resource path of the picture
    int32_t star = 1;      ///< rarity 1 to 5: frame behind the icon, sort key of the shop lists
    /// Entry 0: buying price in coins; entry n (1 to 9): coins to raise the piece from level n to n + 1.
    std::vector<int32_t> upgradeCost;
    ItemType type = ItemType::Weapon;        ///< slot of the piece
    int32_t conditionUnlock = 0;             ///< campaign level (from 1) that must be passed to buy it
    std::vector<int32_t> upgradeCritRate;    ///< ring: critical chance per level, percent points
    std::vector<int32_t> upgradeCritDamage;  ///< ring: critical damage bonus per level, percent points
    std::vector<int32_t> upgradeHealth;      ///< armor, helmet, boot: health per level
    std::vector<int32_t> upgradeAttack;      ///< weapon: damage per strike per level
};

template <class V>
void VisitFields(Item& r, V& v) {
    v("index", r.index);
    v("itemName", r.itemName);
    v("icon", r.icon);
    v("star", r.star);
    v("upgradeCost", r.upgradeCost);
    v("type", r.type);
    v("conditionUnlock", r.conditionUnlock);
    v("upgradeCritRate", r.upgradeCritRate);
    v("upgradeCritDamage", r.upgradeCritDamage);
    v("upgradeHealth", r.upgradeHealth);
    v("upgradeAttack", r.upgradeAttack);
}

}  // namespace game
