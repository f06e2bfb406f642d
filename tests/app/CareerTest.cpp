#include "app/sim/Career.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/CareerSpending.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/WeaponData.h"
#include "game/equipment/ItemData.h"
#include "game/equipment/ItemInfor.h"
#include "game/progress/GameManager.h"

namespace {

namespace fs = std::filesystem;

using game::ItemType;

// Two weapons: a cheap one whose levels are cheap, and a dearer one that starts stronger.
game::Item Weapon(int32_t index, const char* name, int32_t price, int32_t upgrade, int32_t attack,
                  int32_t perLevel, int32_t unlock = 0) {
    game::Item item;
    item.index = index;
    item.itemName = name;
    item.type = ItemType::Weapon;
    item.conditionUnlock = unlock;
    item.upgradeCost = {price};
    for (int level = 1; level < 10; ++level) item.upgradeCost.push_back(upgrade);
    for (int level = 0; level < 10; ++level) item.upgradeAttack.push_back(attack + perLevel * level);
    return item;
}

struct SpendingCase {
    const char* name;
    int32_t firstCoins;    // spent first: 90 buys the cheap weapon
    int32_t thenCoins;     // given and spent afterwards
    int32_t cheapUpgrade;  // coins a level of the cheap weapon
    int32_t dearUpgrade;   // coins a level of the dear weapon
    int32_t dearUnlock;    // campaign level the dear weapon needs
    int32_t passedThen;    // campaign level passed before the second spending (-1: none)
    const char* gear;      // worn afterwards
    int32_t coinsLeft;
};

std::string CaseName(const ::testing::TestParamInfo<SpendingCase>& info) {
    return info.param.name;
}

class CareerSpendingTest : public ::testing::TestWithParam<SpendingCase> {
  protected:
    void SetUp() override {
        ::setenv("CLASHBORN_DATA_DIR", folder.Path().c_str(), 1);
        engine::Application::ResetForTests();
        auto store = std::make_unique<engine::KeyValueStore>();
        ASSERT_TRUE(store->Open(folder / "progress.db"));
        engine::KeyValueStore::SetShared(std::move(store));
        engine::Log::SetEcho(false);
        skins.weaponDatas.resize(22);
    }
    void TearDown() override {
        scene.reset();
        engine::KeyValueStore::SetShared(nullptr);
        engine::Application::ResetForTests();
        ::unsetenv("CLASHBORN_DATA_DIR");
        engine::Log::SetEcho(true);
    }
    game::GameManager& Launch() {
        scene = std::make_unique<engine::Scene>();
        engine::GameObject& object = scene->CreateGameObject("GameManager");
        object.SetActive(false);
        game::GameManager& manager = object.AddComponent<game::GameManager>();
        manager.weaponData = &skins;
        manager.itemData = &items;
        object.SetActive(true);
        return manager;
    }

    engine::testing::TempFolder folder;
    std::unique_ptr<engine::Scene> scene;
    game::WeaponData skins;
    game::ItemData items;
};

TEST_P(CareerSpendingTest, BuysHigherTiersRaisesTheBestOwnedAndWearsTheStrongest) {
    const SpendingCase& c = GetParam();
    items.data = {Weapon(0, "Wraps", 90, c.cheapUpgrade, 10, 5),
                  Weapon(1, "Sabre", 150, c.dearUpgrade, 40, 5, c.dearUnlock)};
    game::GameManager& progress = Launch();
    progress.SetCoin(c.firstCoins);
    app::CareerSpending::Spend(progress);
    if (c.passedThen >= 0) progress.SetMaxCampaignLevelPass(c.passedThen);
    progress.SetCoin(progress.GetCoin() + c.thenCoins);
    app::CareerSpending::Spend(progress);
    EXPECT_EQ(app::CareerSpending::Gear(progress).substr(0, std::string(c.gear).size()), c.gear);
    EXPECT_EQ(progress.GetCoin(), c.coinsLeft);
}

// Wraps: 90 coins, attack 10 + 5 a level (55 at level 10). Sabre: 150 coins, attack 40 + 5 a level.
INSTANTIATE_TEST_SUITE_P(
    Cases, CareerSpendingTest,
    ::testing::Values(
        // Nothing affordable: nothing bought.
        SpendingCase{"TooPoorBuysNothing", 80, 0, 100, 1000, 0, -1, "W -", 80},
        // The Sabre's tier is higher: bought and worn at once, since it is stronger already.
        SpendingCase{"BuysAHigherTierAndWearsIt", 90, 300, 100, 1000, 0, -1, "W Sabre 1", 150},
        // A Sabre the campaign has not unlocked yet is never bought: the Wraps go up instead.
        SpendingCase{"LockedTierIsNotBoughtTheWornPieceIsRaised", 90, 300, 100, 1000, 5, -1, "W Wraps 4", 0},
        // Wraps raised to level 10 (55) while the Sabre is locked stay worn once it is bought, until
        // its own levels take it past them (65 at level 6).
        SpendingCase{"KeepsTheStrongerPieceWornWhileTheNewTierCatchesUp", 180, 200, 10, 10, 5, 5, "W Sabre 6",
                     0}),
    CaseName);

// The value stored under `key` in the progress store at `path` ("" when there is none).
std::string StoredValue(const fs::path& path, const char* key) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return "";
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
    std::string text = sqlite3_step(statement) == SQLITE_ROW
                           ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                           : "";
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
}

TEST(CareerTest, AShortCareerPaysRecordsAndSpendsInItsProgressFolder) {
    engine::Log::SetEcho(false);
    engine::testing::TempFolder folder;
    app::CareerOptions options;
    options.player = app::SimulatedPlayer::Kind::Good;
    options.lastLevel = 1;
    options.samples = 1;
    options.dataFolder = folder / "data";
    options.table = folder / "levels.tsv";
    std::ostringstream out, err;
    ASSERT_EQ(app::RunCareer(options, out, err), 0) << err.str();

    EXPECT_NE(out.str().find("stage 1 (levels 1-2): attempts "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("career, player good, seed 1: finished the campaign"), std::string::npos)
        << out.str();
    std::ifstream table(options.table);
    std::vector<std::string> lines;
    for (std::string line; std::getline(table, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "level\tmatches\twins\tattempts\tcoins\topponent\tgear\trounds\ton the clock");
    EXPECT_EQ(lines[1].substr(0, 2), "1\t");

    // What the result screens recorded and the spending bought is in the store.
    const fs::path store = folder / "data/progress.db";
    EXPECT_EQ(StoredValue(store, "Max pass campaign"), "1");
    EXPECT_NE(StoredValue(store, "Weapon Index"), "-1");
    EXPECT_NE(StoredValue(store, "Item infor"), "{\"Items\":[]}");
    engine::Log::SetEcho(true);
}

TEST(CareerTest, SnapshotsKeepTheProgressAsItStoodAtEachStagesStart) {
    engine::Log::SetEcho(false);
    engine::testing::TempFolder folder;
    app::CareerOptions options;
    options.player = app::SimulatedPlayer::Kind::Good;
    options.firstLevel = 19;  // the first stage's warden, then the second stage's first level
    options.lastLevel = 20;
    options.samples = 0;
    options.dataFolder = folder / "data";
    options.snapshots = folder / "gear";
    std::ostringstream out, err;
    ASSERT_EQ(app::RunCareer(options, out, err), 0) << err.str();

    EXPECT_FALSE(fs::exists(folder / "gear/level-20")) << "level 20 starts no stage";
    const fs::path kept = folder / "gear/level-21/progress.db";
    ASSERT_TRUE(fs::exists(kept)) << err.str();
    EXPECT_EQ(StoredValue(kept, "Max pass campaign"), "19") << "the warden won, level 21 not yet played";
    EXPECT_EQ(StoredValue(folder / "data/progress.db", "Max pass campaign"), "20");
    engine::Log::SetEcho(true);
}

}  // namespace
