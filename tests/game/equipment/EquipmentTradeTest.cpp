/*
 * Trades pieces and skins through `EquipmentTrade` and checks the returned result, the balances,
 * the owned pieces and the worn slots that the `GameManager` then reports. Two parameterised
 * suites walk through the prices by level and through trades that are one coin or gem short; the
 * plain tests cover slots, ids, unlock conditions, skins and a restart. Each test calls `Launch()`
 * first and sets its balances before it trades. A later `Launch()` in the same test destroys the
 * earlier manager but keeps what was stored, so old references are dead while pieces bought before
 * are still owned.
 */
#include "game/equipment/EquipmentTrade.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/equipment/EquipmentProgress.h"
#include "game/equipment/ItemRules.h"

namespace game::test {
namespace {

using EquipmentTradeTest = EquipmentProgress;

// Buys a new piece of the sword, raises it to `level` and sets the balances; returns its id.
int32_t OwnSwordAt(GameManager& gm, int32_t level, int32_t coins, int32_t gems) {
    // Exactly the buying price, 120, so the purchase goes through whatever the balance was and
    // leaves no coins over.
    gm.SetCoin(ItemRules::BuyPrice(gm.itemData->data[EquipmentProgress::kSword]));
    int32_t id = 0;
    EXPECT_EQ(EquipmentTrade::BuyItem(gm, EquipmentProgress::kSword, &id), TradeResult::Done);
    // The level is written into a copy of the list and handed back, without `UpgradeItem`, so
    // nothing is charged and no upgrade is counted. The price test relies on this when it expects
    // `UpgradeCount()` to be exactly 1 after its own upgrade.
    std::vector<ItemInfor> list = gm.itemInfors;
    FindItemById(list, id)->upgradeCount = level;
    gm.SetItemInfor(list);
    // Set last, because the purchase above changes the coins.
    gm.SetCoin(coins);
    gm.SetGem(gems);
    return id;
}

struct PriceCase {
    const char* name;
    int32_t level;
    int32_t upgradeCoins;  // -1: no upgrade past level 10
    // A tenth of the coin price, rounded down: 15 coins become 1 gem, 55 become 5.
    int32_t upgradeGems;
    // Half of all the coins paid for the piece so far, rounded down. Level 5 has cost 120 + 15 +
    // 25 + 35 + 45 = 240 and sells for 120; level 10 has cost 615 and sells for 307.
    int32_t sellCoins;
};

// Worked out by hand from 120 (buy), 15, 25, ... 95 (upgrades).
const PriceCase kPrices[] = {
    {"Level1", 1, 15, 1, 60},
    {"Level5", 5, 55, 5, 120},
    {"Level9", 9, 95, 9, 260},
    {"Level10", 10, -1, -1, 307},
};

// `EquipmentProgress` already derives from `::testing::Test`, so only the parameter interface is
// added; `TestWithParam` would bring in a second `Test` base.
class PriceTableTest : public EquipmentProgress, public ::testing::WithParamInterface<PriceCase> {};

// Coins, gems and sale each get their own run and a new sword at the level of the case, since an
// upgrade would move the level the next price depends on.
TEST_P(PriceTableTest, UpgradesWithCoinsOrGemsAndSellsAtTheListedPrices) {
    const PriceCase& c = GetParam();
    GameManager& gm = Launch();
    const int32_t id = OwnSwordAt(gm, c.level, 1000, 100);

    const TradeResult coins = EquipmentTrade::UpgradeItem(gm, id, MoneyType::Gold);
    if (c.upgradeCoins < 0) {
        // A refused upgrade must leave both the balance and the level alone.
        EXPECT_EQ(coins, TradeResult::MaxLevel);
        EXPECT_EQ(gm.GetCoin(), 1000);
        EXPECT_EQ(FindItemById(gm.itemInfors, id)->upgradeCount, 10);
    } else {
        EXPECT_EQ(coins, TradeResult::Done);
        EXPECT_EQ(gm.GetCoin(), 1000 - c.upgradeCoins);
        EXPECT_EQ(FindItemById(gm.itemInfors, id)->upgradeCount, c.level + 1);
        EXPECT_EQ(gm.UpgradeCount(), 1) << "each upgrade counts for the daily quest";
    }

    // Back to the level of the case, then with gems.
    OwnSwordAt(Launch(), c.level, 1000, 100);
    // `gm` refers to the manager that `Launch()` has just destroyed, so the new one is taken from
    // the fixture.
    GameManager& again = *manager;
    // The sword of the first run was stored and is still in the list; the one just bought is the
    // last entry.
    const int32_t gemId = again.itemInfors.back().id;
    const TradeResult gems = EquipmentTrade::UpgradeItem(again, gemId, MoneyType::Gem);
    EXPECT_EQ(gems, c.upgradeGems < 0 ? TradeResult::MaxLevel : TradeResult::Done);
    // The -1 of level 10 counts as a price of 0 here, so the gems must still be 100.
    EXPECT_EQ(again.GetGem(), 100 - std::max(c.upgradeGems, 0));
    EXPECT_EQ(again.GetCoin(), 1000) << "a gem upgrade costs no coins";

    int32_t paid = -1;
    OwnSwordAt(Launch(), c.level, 1000, 100);
    GameManager& seller = *manager;
    ASSERT_EQ(EquipmentTrade::SellItem(seller, seller.itemInfors.back().id, &paid), TradeResult::Done);
    EXPECT_EQ(paid, c.sellCoins);
    EXPECT_EQ(seller.GetCoin(), 1000 + c.sellCoins);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Levels, PriceTableTest, ::testing::ValuesIn(kPrices),
                         [](const ::testing::TestParamInfo<PriceCase>& p) { return p.param.name; });

struct PoorCase {
    const char* name;
    int32_t coins;
    int32_t gems;
    // Receives the id of an owned level 1 sword; the cases that buy something ignore it.
    std::function<TradeResult(GameManager&, int32_t ownedId)> trade;
};

// Each with one coin or gem less than its price.
const PoorCase kPoor[] = {
    {"BuyPiece", 119, 0,
     [](GameManager& gm, int32_t) { return EquipmentTrade::BuyItem(gm, EquipmentProgress::kAxe); }},
    {"UpgradeWithCoins", 14, 0,
     [](GameManager& gm, int32_t id) { return EquipmentTrade::UpgradeItem(gm, id, MoneyType::Gold); }},
    {"UpgradeWithGems", 0, 0,
     [](GameManager& gm, int32_t id) { return EquipmentTrade::UpgradeItem(gm, id, MoneyType::Gem); }},
    {"BuySkinWithCoins", 1499, 0,
     [](GameManager& gm, int32_t) { return EquipmentTrade::BuySkin(gm, 1, MoneyType::Gold); }},
    {"BuySkinWithGems", 0, 149,
     [](GameManager& gm, int32_t) { return EquipmentTrade::BuySkin(gm, 1, MoneyType::Gem); }},
};

class TooPoorTest : public EquipmentProgress, public ::testing::WithParamInterface<PoorCase> {};

TEST_P(TooPoorTest, ChangesNothing) {
    const PoorCase& c = GetParam();
    GameManager& gm = Launch();
    const int32_t id = OwnSwordAt(gm, 1, c.coins, c.gems);
    // Taken after the set-up, which itself changes the store. Comparing the stored text also
    // catches a refused trade that only used up an id or counted an upgrade.
    const std::string before = Snapshot();
    EXPECT_EQ(c.trade(gm, id), TradeResult::TooPoor);
    EXPECT_EQ(Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Trades, TooPoorTest, ::testing::ValuesIn(kPoor),
                         [](const ::testing::TestParamInfo<PoorCase>& p) { return p.param.name; });

TEST_F(EquipmentTradeTest, BuyingWithExactlyThePriceLeavesNothingAndWearsThePieceInAnEmptySlot) {
    GameManager& gm = Launch();
    // Twice the price of 120, so the third purchase at the end finds nothing left.
    gm.SetCoin(240);
    int32_t first = 0, second = 0;
    ASSERT_EQ(EquipmentTrade::BuyItem(gm, kSword, &first), TradeResult::Done);
    ASSERT_EQ(EquipmentTrade::BuyItem(gm, kSword, &second), TradeResult::Done);
    EXPECT_EQ(gm.GetCoin(), 0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2) << "the same entry can be bought again as a new piece";
    EXPECT_EQ(gm.GetWeaponIndex(), first);
    EXPECT_EQ(FindItemById(gm.itemInfors, first)->state, EquipmentState::Equip);
    EXPECT_EQ(FindItemById(gm.itemInfors, second)->state, EquipmentState::UnLock)
        << "the second goes in the bag";
    EXPECT_EQ(EquipmentTrade::BuyItem(gm, kSword), TradeResult::TooPoor);
}

TEST_F(EquipmentTradeTest, IdsAreNeverReusedAfterASale) {
    GameManager& gm = Launch();
    gm.SetCoin(1000);
    int32_t id = 0;
    ASSERT_EQ(EquipmentTrade::BuyItem(gm, kSword, &id), TradeResult::Done);
    ASSERT_EQ(EquipmentTrade::SellItem(gm, id), TradeResult::Done);
    ASSERT_EQ(EquipmentTrade::BuyItem(gm, kSword, &id), TradeResult::Done);
    // The sale left the list empty, so an id worked out from the owned pieces would be 1 again.
    EXPECT_EQ(id, 2);
}

TEST_F(EquipmentTradeTest, ALockedEntryCannotBeBought) {
    GameManager& gm = Launch();
    gm.SetCoin(1000);
    EXPECT_EQ(EquipmentTrade::BuyItem(gm, kLockedBoot), TradeResult::Locked);
    // The value is the zero-based index of the level, so 4 meets the boot's `conditionUnlock` of
    // 5.
    gm.SetMaxCampaignLevelPass(4);  // the fifth level passed
    EXPECT_EQ(EquipmentTrade::BuyItem(gm, kLockedBoot), TradeResult::Done);
    // The catalogue of the fixture has five entries, so position 99 names none.
    EXPECT_EQ(EquipmentTrade::BuyItem(gm, 99), TradeResult::Unknown);
}

TEST_F(EquipmentTradeTest, EquippingOverAWornPieceSwapsThem) {
    GameManager& gm = Launch();
    gm.SetCoin(1000);
    int32_t sword = 0, axe = 0;
    EquipmentTrade::BuyItem(gm, kSword, &sword);
    EquipmentTrade::BuyItem(gm, kAxe, &axe);
    // The sword went into the empty weapon slot when it was bought and the axe into the bag, so
    // this one call has to change both states and the slot.
    ASSERT_EQ(EquipmentTrade::EquipItem(gm, axe), TradeResult::Done);
    EXPECT_EQ(gm.GetWeaponIndex(), axe);
    EXPECT_EQ(FindItemById(gm.itemInfors, axe)->state, EquipmentState::Equip);
    EXPECT_EQ(FindItemById(gm.itemInfors, sword)->state, EquipmentState::UnLock);
}

TEST_F(EquipmentTradeTest, SellingAWornPieceEmptiesItsSlotAndPays) {
    GameManager& gm = Launch();
    gm.SetCoin(120);
    int32_t id = 0;
    EquipmentTrade::BuyItem(gm, kRing, &id);
    ASSERT_EQ(gm.GetRingIndex(), id);
    ASSERT_EQ(EquipmentTrade::SellItem(gm, id), TradeResult::Done);
    // -1 stands for an empty slot; the id of the sold piece must not stay behind in it.
    EXPECT_EQ(gm.GetRingIndex(), -1);
    EXPECT_EQ(gm.GetCoin(), 60);
    EXPECT_TRUE(gm.itemInfors.empty());
}

TEST_F(EquipmentTradeTest, WhatIsWornAndTakenOffSurvivesARestart) {
    GameManager& gm = Launch();
    gm.SetCoin(1000);
    int32_t sword = 0, axe = 0, helmet = 0;
    EquipmentTrade::BuyItem(gm, kSword, &sword);
    EquipmentTrade::BuyItem(gm, kAxe, &axe);
    EquipmentTrade::BuyItem(gm, kHelmet, &helmet);
    EquipmentTrade::EquipItem(gm, axe);
    EquipmentTrade::UnEquipItem(gm, helmet);

    // From here on only the ids, which are plain numbers, may be used from the first run.
    GameManager& next = Launch();
    EXPECT_EQ(next.GetWeaponIndex(), axe);
    EXPECT_EQ(next.GetHelmetIndex(), -1);
    EXPECT_EQ(FindItemById(next.itemInfors, axe)->state, EquipmentState::Equip);
    EXPECT_EQ(FindItemById(next.itemInfors, sword)->state, EquipmentState::UnLock);
    EXPECT_EQ(FindItemById(next.itemInfors, helmet)->state, EquipmentState::UnLock);
}

TEST_F(EquipmentTradeTest, BuyingASkinWearsItAndKeepsTheOldOneOwned) {
    GameManager& gm = Launch();
    gm.SetGem(150);
    ASSERT_EQ(EquipmentTrade::BuySkin(gm, 1, MoneyType::Gem), TradeResult::Done);
    EXPECT_EQ(gm.GetGem(), 0) << "a skin of 1500 coins costs 150 gems";
    EXPECT_EQ(gm.GetSkinIndex(), 1);
    EXPECT_EQ(gm.skinInfors[0].state, EquipmentState::UnLock);
    EXPECT_EQ(gm.skinInfors[1].state, EquipmentState::Equip);
    // No gems are left, so `Locked` rather than `TooPoor` shows that the level condition is tested
    // before the balance.
    EXPECT_EQ(EquipmentTrade::BuySkin(gm, 2, MoneyType::Gem), TradeResult::Locked);
    ASSERT_EQ(EquipmentTrade::EquipSkin(gm, 0), TradeResult::Done);
    EXPECT_EQ(gm.skinInfors[1].state, EquipmentState::UnLock);
    EXPECT_EQ(gm.GetSkinIndex(), 0);
    EXPECT_EQ(EquipmentTrade::EquipSkin(gm, 2), TradeResult::Unknown) << "a skin not owned cannot be worn";
}

TEST_F(EquipmentTradeTest, ASaleNeverPushesTheBalancePastTheLargestAmount) {
    GameManager& gm = Launch();
    gm.SetCoin(120);
    int32_t id = 0;
    EquipmentTrade::BuyItem(gm, kSword, &id);
    // The sword sells for 60, which is 50 more than the balance can still take; the sum must stop
    // at `INT32_MAX` instead of overflowing.
    gm.SetCoin(INT32_MAX - 10);
    ASSERT_EQ(EquipmentTrade::SellItem(gm, id), TradeResult::Done);
    EXPECT_EQ(gm.GetCoin(), INT32_MAX);
    EXPECT_TRUE(gm.itemInfors.empty()) << "the piece and the money move together";
}

}  // namespace
}  // namespace game::test
