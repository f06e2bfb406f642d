/*
 * Pins down the arithmetic and lookups behind equipment: buying, upgrade and sell prices, stats by
 * level, unlocking, lock labels and the owned-piece records. The rules are static functions and
 * hold no state, so each case builds a catalogue piece with Entry(), changes the one field it
 * cares about and compares results. Levels of a piece count from 1, while the highest level passed
 * counts from 0, with -1 for none; most boundary cases here guard that difference.
 */
#include "game/equipment/ItemRules.h"

#include <gtest/gtest.h>

namespace {

using game::EquipmentState;
using game::Item;
using game::ItemInfor;
using game::ItemRules;
using game::ItemType;

// Builds a piece whose four stat lists use different multiples (10, 100, 1 and 5 times the level),
// so a value read from the wrong list or the wrong level shows up. The caller supplies the costs:
// the first is the buying price and the rest are the upgrade prices in order.
Item Entry(ItemType type, std::vector<int32_t> costs) {
    Item item;
    item.index = 7;
    item.type = type;
    item.upgradeCost = std::move(costs);
    for (int n = 1; n <= 10; ++n) {
        item.upgradeAttack.push_back(10 * n);
        item.upgradeHealth.push_back(100 * n);
        item.upgradeCritRate.push_back(n);
        item.upgradeCritDamage.push_back(5 * n);
    }
    return item;
}

TEST(ItemRulesTest, PricesAtTheFirstAndLastLevel) {
    // Element 0 is the price to buy, and element L is the price to go from level L to L + 1, so
    // level 1 pays 9 and level 9 pays 95. The odd 101 and the 95 show that halves and tenths are
    // cut off, not rounded: 101 / 2 is 50 and 95 / 10 is 9.
    const Item item = Entry(ItemType::Weapon, {101, 9, 20, 30, 40, 50, 60, 70, 80, 95});
    EXPECT_EQ(ItemRules::BuyPrice(item), 101);
    const struct {
        int level;
        // Empty means that no upgrade exists, which differs from a price of 0: level 1 has a gem
        // price of 0 and level 10 has none.
        std::optional<int> coins;
        std::optional<int> gems;
        int sell;
    } cases[] = {
        {1, 9, 0, 50},      // 101 / 2; an upgrade under 10 coins costs no gems
        {2, 20, 2, 55},     // (101 + 9) / 2
        {9, 95, 9, 230},    // (101 + 9 + ... + 80) / 2
        {10, {}, {}, 277},  // (all ten) / 2; no upgrade past level 10
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemRules::UpgradeCoinPrice(item, c.level), c.coins) << c.level;
        EXPECT_EQ(ItemRules::UpgradeGemPrice(item, c.level), c.gems) << c.level;
        EXPECT_EQ(ItemRules::SellPrice(item, c.level), c.sell) << c.level;
    }
    // Level 0 has to be refused explicitly, since indexing the costs with it would return the
    // buying price of 101.
    EXPECT_FALSE(ItemRules::UpgradeCoinPrice(item, 0));
}

// Weapons give attack, armor, helmets and boots give health, and rings give both crit values; the
// other stats stay 0. A ring at level 3 reads 3 and 5 * 3 = 15. A boot at level 12 is past the ten
// entries and gets the last one, 1000.
TEST(ItemRulesTest, StatsComeFromTheSlotsOwnList) {
    const struct {
        ItemType type;
        int level;
        game::ItemStats stats;
    } cases[] = {
        {ItemType::Weapon, 1, {10, 0, 0, 0}},  {ItemType::Weapon, 10, {100, 0, 0, 0}},
        {ItemType::Ring, 3, {0, 0, 3, 15}},    {ItemType::Armor, 10, {0, 1000, 0, 0}},
        {ItemType::Helmet, 1, {0, 100, 0, 0}}, {ItemType::Boot, 12, {0, 1000, 0, 0}},
    };
    for (const auto& c : cases) {
        const game::ItemStats s = ItemRules::StatsAt(Entry(c.type, {}), c.level);
        EXPECT_EQ(s.attack, c.stats.attack);
        EXPECT_EQ(s.health, c.stats.health);
        EXPECT_EQ(s.critRate, c.stats.critRate);
        EXPECT_EQ(s.critDamage, c.stats.critDamage);
    }
}

// A condition counts levels from 1 and the level passed counts from 0, so a piece opens once
// passed + 1 reaches its condition. Condition 0 is met even at -1, and condition 1 needs level 0
// passed.
TEST(ItemRulesTest, UnlockFollowsTheHighestLevelPassed) {
    Item free = Entry(ItemType::Ring, {});
    free.conditionUnlock = 0;
    Item first = free;
    first.conditionUnlock = 1;
    EXPECT_TRUE(ItemRules::CanBuy(free, -1));
    EXPECT_FALSE(ItemRules::CanBuy(first, -1));
    EXPECT_TRUE(ItemRules::CanBuy(first, 0));

    game::Weapon skin;
    skin.levelCondition = 3;
    // Skins cost a tenth of buyCost in gems, cut down to a whole number: 1999 gives 199.
    skin.buyCost = 1999;
    EXPECT_FALSE(ItemRules::CanBuySkin(skin, 1));
    EXPECT_TRUE(ItemRules::CanBuySkin(skin, 2));
    EXPECT_EQ(ItemRules::SkinGemPrice(skin), 199);
}

// The lock label names the level to win as the level map numbers it (stages of 20 levels, both
// counted from 1), and winning exactly that level unlocks the piece.
TEST(ItemRulesTest, TheLockLabelNamesTheLevelWhoseWinUnlocks) {
    struct Case {
        int32_t condition;
        int32_t stage, level;  // as the level map shows them
        const char* text;
        const char* tile;
    };
    // Conditions 20 and 21 sit on either side of a stage border: (20 - 1) / 20 is 0, so stage 1,
    // while (21 - 1) / 20 is 1, so stage 2.
    const Case cases[] = {
        {1, 1, 1, "Win stage 1 \u00b7 level 1\nto unlock", "Stage 1\nlevel 1"},
        {20, 1, 20, "Win stage 1 \u00b7 level 20\nto unlock", "Stage 1\nlevel 20"},
        {21, 2, 1, "Win stage 2 \u00b7 level 1\nto unlock", "Stage 2\nlevel 1"},
        {25, 2, 5, "Win stage 2 \u00b7 level 5\nto unlock", "Stage 2\nlevel 5"},
        {380, 19, 20, "Win stage 19 \u00b7 level 20\nto unlock", "Stage 19\nlevel 20"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemRules::UnlockText(c.condition), c.text);
        EXPECT_EQ(ItemRules::UnlockTileText(c.condition), c.tile);
        Item piece = Entry(ItemType::Boot, {});
        piece.conditionUnlock = c.condition;
        // Computed from the stage and level on the label, not from the condition, so label and
        // unlock rule are checked against each other. Stage 2, level 5 gives 20 + 5 - 1 = 24,
        // which must open condition 25 while 23 must not.
        const int32_t named = (c.stage - 1) * 20 + c.level - 1;  // the level's stored index
        EXPECT_FALSE(ItemRules::CanBuy(piece, named - 1)) << c.condition;
        EXPECT_TRUE(ItemRules::CanBuy(piece, named)) << c.condition;
    }
    EXPECT_EQ(ItemRules::UnlockText(0), "") << "nothing locks a piece free from the start";
    EXPECT_EQ(ItemRules::UnlockTileText(0), "");
}

// The first argument is the last id in use, so 0 gives id 1. The flag decides whether the piece is
// put on at once, and a new piece starts at level 1, not 0.
TEST(ItemRulesTest, NewPiecesTakeTheNextIdAndAreWornIntoAnEmptySlot) {
    Item armor = Entry(ItemType::Armor, {});
    armor.index = 80;
    const ItemInfor first = ItemRules::NewItemInfor(0, armor, true);
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.index, 80);
    EXPECT_EQ(first.upgradeCount, 1);
    EXPECT_EQ(first.itemType, ItemType::Armor);
    EXPECT_EQ(first.state, EquipmentState::Equip);
    const ItemInfor second = ItemRules::NewItemInfor(1, armor, false);
    EXPECT_EQ(second.id, 2);
    EXPECT_EQ(second.state, EquipmentState::UnLock);
}

TEST(ItemRulesTest, ListFromTypeKeepsWornAndUnwornInOrder) {
    const std::vector<ItemInfor> owned = {{1, 0, EquipmentState::Equip, 1, ItemType::Weapon},
                                          {2, 30, EquipmentState::UnLock, 1, ItemType::Ring},
                                          {3, 5, EquipmentState::UnLock, 4, ItemType::Weapon}};
    const std::vector<ItemInfor> weapons = game::GetListFromType(owned, ItemType::Weapon);
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_EQ(weapons[0].id, 1);
    EXPECT_EQ(weapons[1].id, 3);
    EXPECT_TRUE(game::GetListFromType(owned, ItemType::Boot).empty());
    EXPECT_TRUE(game::GetListFromType({}, ItemType::Weapon).empty());
    // The lookup goes by id, not by position: id 3 is the third element, and the unused id 4 gives
    // null.
    EXPECT_EQ(game::FindItemById(owned, 3)->index, 5);
    EXPECT_EQ(game::FindItemById(owned, 4), nullptr);
}

}  // namespace
