// A purchase, an upgrade or a sale is never half done: a child process trades as fast as it can
// and is killed at a random moment, many times over; after every kill the money stored agrees
// with the owned pieces stored, exactly.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "game/equipment/EquipmentProgress.h"
#include "game/equipment/EquipmentTrade.h"
#include "game/progress/JsonHelper.h"

namespace game::test {
namespace {

constexpr int32_t kStartCoins = 1'000'000'000;
constexpr int32_t kStartGems = 100'000'000;

using InterruptedPurchaseTest = EquipmentProgress;

// Trades until killed: swords bought and upgraded with coins, helmets bought and upgraded with
// gems, rings bought and sold again at once.
[[noreturn]] void TradeForever(EquipmentProgress& fixture) {
    fixture.OpenStore();
    GameManager& gm = fixture.Launch();
    for (int round = 0;; ++round) {
        int32_t id = 0;
        if (EquipmentTrade::BuyItem(gm, EquipmentProgress::kSword, &id) == TradeResult::Done)
            for (int k = 0; k < round % 4; ++k) EquipmentTrade::UpgradeItem(gm, id, MoneyType::Gold);
        if (EquipmentTrade::BuyItem(gm, EquipmentProgress::kHelmet, &id) == TradeResult::Done)
            for (int k = 0; k < round % 3; ++k) EquipmentTrade::UpgradeItem(gm, id, MoneyType::Gem);
        if (EquipmentTrade::BuyItem(gm, EquipmentProgress::kRing, &id) == TradeResult::Done)
            EquipmentTrade::SellItem(gm, id);
    }
}

struct Ledger {
    int64_t coins = kStartCoins;
    int64_t gems = kStartGems;
    int64_t upgrades = 0;
};

// What the stored pieces cost, from the fixture's prices (buy 120, level n -> n + 1 costs
// `upgradeCost[n]` coins or a tenth of it in gems; a ring sold at level 1 brings back 60).
Ledger Expected(const std::vector<ItemInfor>& owned, int32_t maxId, const Item& prices) {
    Ledger l;
    for (const ItemInfor& piece : owned) {
        l.coins -= prices.upgradeCost[0];
        for (int32_t n = 1; n < piece.upgradeCount; ++n) {
            if (piece.index == EquipmentProgress::kHelmet)
                l.gems -= prices.upgradeCost[static_cast<size_t>(n)] / 10;
            else
                l.coins -= prices.upgradeCost[static_cast<size_t>(n)];
            ++l.upgrades;
        }
    }
    const int64_t soldRings = maxId - static_cast<int64_t>(owned.size());
    l.coins -= soldRings * (prices.upgradeCost[0] - prices.upgradeCost[0] / 2);
    return l;
}

TEST_F(InterruptedPurchaseTest, MoneyAndOwnedPiecesAlwaysAgreeAfterAKill) {
    GameManager& first = Launch();
    first.SetCoin(kStartCoins);
    first.SetGem(kStartGems);
    binding.reset();
    scene.reset();
    engine::KeyValueStore::SetShared(nullptr);

    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> waitMicroseconds(3'000, 40'000);
    int32_t lastMaxId = 0;
    constexpr int kKills = 40;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) TradeForever(*this);
        ::usleep(static_cast<useconds_t>(waitMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the trading child ended on its own";

        OpenStore();
        engine::KeyValueStore& store = engine::KeyValueStore::Shared();
        const std::optional<std::vector<ItemInfor>> owned =
            JsonHelper::FromJson<ItemInfor>(store.GetString(GameManager::ITEM_INFOR));
        ASSERT_TRUE(owned.has_value()) << "after kill " << kill;
        const int32_t maxId = store.GetInt(GameManager::MAX_ID, -1);
        const Ledger expected = Expected(*owned, maxId, items.data[kSword]);
        EXPECT_EQ(store.GetInt(GameManager::COIN, -1), expected.coins) << "after kill " << kill;
        EXPECT_EQ(store.GetInt(GameManager::GEM, -1), expected.gems) << "after kill " << kill;
        EXPECT_EQ(store.GetInt(GameManager::UPGRADE_COUNT, -1), expected.upgrades) << "after kill " << kill;
        for (std::string_view slot :
             {GameManager::WEAPON_INDEX, GameManager::HELMET_INDEX, GameManager::RING_INDEX}) {
            const int32_t worn = store.GetInt(slot, -1);
            EXPECT_TRUE(worn == -1 || FindItemById(*owned, worn) != nullptr)
                << slot << " after kill " << kill;
        }
        EXPECT_GE(maxId, lastMaxId);
        lastMaxId = maxId;
        engine::KeyValueStore::SetShared(nullptr);
        if (HasFailure()) break;
    }
    EXPECT_GT(lastMaxId, kKills) << "the child should have traded between the kills";
}

}  // namespace
}  // namespace game::test
