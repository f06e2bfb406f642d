#pragma once

// The level, stat, price and unlock rules of equipment and weapon skins, shared by the fighter
// set-up, the inventory screen and the shop. All prices are whole coins or gems; divisions truncate.

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/WeaponData.h"
#include "game/equipment/Item.h"
#include "game/equipment/ItemInfor.h"

namespace game {

/// What one piece adds to its wearer at its level. Only the fields of the piece's slot are set.
struct ItemStats {
    int32_t attack = 0;      ///< damage per strike (weapon)
    int32_t health = 0;      ///< health (armor, helmet, boot)
    int32_t critRate = 0;    ///< critical chance, percent points (ring)
    int32_t critDamage = 0;  ///< critical damage bonus, percent points (ring)
};

class ItemRules {
  public:
    static constexpr int32_t MIN_LEVEL = 1;
    static constexpr int32_t MAX_LEVEL = 10;
    /// Coin prices are turned into gem prices by this divisor.
    static constexpr int32_t GEMS_PER_COIN_DIVISOR = 10;

    /// Coins to buy a new piece of `item`: entry 0 of its `upgradeCost`.
    static int32_t BuyPrice(const Item& item);
    /// Coins to raise a piece from `level` (1 to 9) to the next; nothing at level 10 or outside 1 to 10.
    static std::optional<int32_t> UpgradeCoinPrice(const Item& item, int32_t level);
    /// Gems for the same upgrade: the coin price divided by 10.
    static std::optional<int32_t> UpgradeGemPrice(const Item& item, int32_t level);
    /// Coins paid for selling a piece at `level` (clamped to 1 to 10): half of entries 0 to level - 1.
    static int32_t SellPrice(const Item& item, int32_t level);
    /// What a piece of `item` at `level` (clamped to 1 to 10) grants.
    static ItemStats StatsAt(const Item& item, int32_t level);

    /// Whether `item` can be bought once the campaign level index `maxPassCampaign` (-1 for none)
    /// has been passed.
    static bool CanBuy(const Item& item, int32_t maxPassCampaign);
    /// The same for a weapon skin, by its `levelCondition`.
    static bool CanBuySkin(const Weapon& skin, int32_t maxPassCampaign);
    /// Gems to buy a weapon skin: its `buyCost` divided by 10.
    static int32_t SkinGemPrice(const Weapon& skin);
    /// What unlocks an entry or skin whose condition is `condition` (the campaign level, counted
    /// from 1, to win first), as the level map names it: "Win stage 2 · level 5\nto unlock" for 25.
    /// Empty for a condition below 1, which nothing locks.
    static std::string UnlockText(int32_t condition);
    /// The same in two short lines for a list tile: "Stage 2\nlevel 5".
    static std::string UnlockTileText(int32_t condition);

    /// The new owned piece of catalogue entry `item` when "Max ID" holds `maxId`: id maxId + 1,
    /// level 1, worn when its slot was empty. The caller stores the id, the slot key and the list.
    static ItemInfor NewItemInfor(int32_t maxId, const Item& item, bool slotEmpty);
};

}  // namespace game
