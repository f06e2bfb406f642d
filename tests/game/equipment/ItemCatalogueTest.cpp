/*
 * Checks the shipped item catalogue in three ways: its text equals what the generator tool writes,
 * it loads without errors, and its numbers meet the balance goals. The remaining tests feed
 * `ItemCatalogue` damaged or missing input and look for the file and field in the errors. The
 * resource root and the log echo are global, so each test that loads sets the root first, and the
 * one that redirects it puts it back.
 */
#include "game/equipment/ItemCatalogue.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TempFolder.h"
#include "engine/serialization/JsonSerializer.h"
#include "game/equipment/ItemRules.h"

namespace {

using game::Item;
using game::ItemCatalogue;
using game::ItemData;
using game::ItemRules;
using game::ItemType;

// Runs a program with arguments (no shell) and returns its exit status.
int RunProgram(const std::vector<std::string>& argv) {
    // `posix_spawn` wants an array of mutable pointers closed by a null pointer. They point into
    // the strings of `argv`, which outlive the call.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t child = 0;
    // There is no search through `PATH`, so the first argument must be a path to the program.
    if (::posix_spawn(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    // A program ended by a signal has no exit status and gives -1, so a crash is not mistaken for
    // success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string kShipped = std::string(CLASHBORN_SOURCE_DIR) + "/assets/equipment/ItemData.json";

TEST(ItemCatalogueTest, ShippedCatalogueIsWhatTheGeneratorMakes) {
    engine::testing::TempFolder folder;
    // The generator writes into a temporary folder, so the shipped file is only read and stays as
    // it is.
    const std::string made = folder / "ItemData.json";
    ASSERT_EQ(RunProgram({std::string(CLASHBORN_BINARY_DIR) + "/tools/catalogue", made}), 0);
    EXPECT_EQ(engine::FileSystem::ReadText(made, 1 << 22), engine::FileSystem::ReadText(kShipped, 1 << 22))
        << "run build/<preset>/tools/catalogue assets/equipment/ItemData.json and commit the result";
}

TEST(ItemCatalogueTest, ShippedCatalogueLoadsWithoutProblems) {
    engine::Resources::SetRoot("");
    const ItemCatalogue::Result result = ItemCatalogue::Load();
    // Each error is added as a failure of its own, so all of them are listed before the assertion
    // below can stop the test.
    for (const std::string& e : result.errors) ADD_FAILURE() << e;
    ASSERT_EQ(result.data.data.size(), 125u);
    for (ItemType type : ItemData::BLOCK_ORDER)
        EXPECT_EQ(result.data.data[ItemData::BlockStart(type)].type, type);
}

// The balance the catalogue is built for: base health 1000 and 40 damage per strike; the best
// pieces at level 10 give +250 % damage and +200 % health; every piece gets better with each
// level and each tier, and costs more.
TEST(ItemCatalogueTest, TopGearReachesTheBalanceGoals) {
    engine::Resources::SetRoot("");
    const ItemData catalogue = ItemCatalogue::Load().data;
    ASSERT_EQ(catalogue.data.size(), 125u);
    // Finds the highest value of one stat at the top level among the pieces of one type; 0 if no
    // piece has any.
    auto best = [&](ItemType type, const std::function<int(const game::ItemStats&)>& stat) {
        int top = 0;
        for (const Item& item : catalogue.data)
            if (item.type == type) top = std::max(top, stat(ItemRules::StatsAt(item, ItemRules::MAX_LEVEL)));
        return top;
    };
    auto health = [](const game::ItemStats& s) { return s.health; };
    EXPECT_EQ(best(ItemType::Weapon, [](const game::ItemStats& s) { return s.attack; }), 100);  // 2.5 x 40
    // Armour, helmet and boots are worn at the same time, so the best of each are added up.
    EXPECT_EQ(best(ItemType::Armor, health) + best(ItemType::Helmet, health) + best(ItemType::Boot, health),
              2000);  // 2 x 1000
    for (size_t i = 0; i < catalogue.data.size(); ++i) {
        const Item& item = catalogue.data[i];
        // Stops one level short, because each step looks at `level + 1`.
        for (int level = 1; level < ItemRules::MAX_LEVEL; ++level) {
            const game::ItemStats now = ItemRules::StatsAt(item, level);
            const game::ItemStats next = ItemRules::StatsAt(item, level + 1);
            // The sum of the four stats must rise by at least 1. A single stat may stand still, as
            // a piece need not improve in all of them.
            EXPECT_GE(next.attack + next.health + next.critRate + next.critDamage,
                      now.attack + now.health + now.critRate + now.critDamage + 1)
                << item.itemName << " level " << level;
        }
        // The first piece of a block has no lower tier; the entry before it is of another type.
        // This also keeps `i - 1` from wrapping round at 0.
        if (i % ItemData::BLOCK_SIZE == 0) continue;
        const Item& lower = catalogue.data[i - 1];
        // The selling price at the top level is half of the buying price and all upgrades
        // together, so it stands for the whole cost of a piece.
        EXPECT_GT(ItemRules::SellPrice(item, ItemRules::MAX_LEVEL),
                  ItemRules::SellPrice(lower, ItemRules::MAX_LEVEL));
        EXPECT_GT(item.conditionUnlock, lower.conditionUnlock);
    }
}

// Small catalogue texts with one fault each; the message must name the file and the field.
TEST(ItemCatalogueTest, BrokenCatalogueIsReportedByFileAndField) {
    engine::Resources::SetRoot("");
    ItemData sound = ItemCatalogue::Load().data;
    ASSERT_EQ(sound.data.size(), 125u);
    const struct {
        const char* name;
        // Changes one thing in the JSON form of the sound catalogue. The positions are picked to
        // suit the fault: erasing price 9 of ten, for example, leaves nine where at least ten are
        // required.
        std::function<void(engine::json::OrderedJson&)> damage;
        const char* message;
    } cases[] = {
        {"index off its position", [](auto& j) { j["data"][7]["index"] = 8; },
         "ItemData.json: field 'data[7].index' must equal the entry's position 7"},
        {"a ring in the weapon block", [](auto& j) { j["data"][3]["type"] = 1; },
         "field 'data[3].type' must be 0"},
        {"short price list", [](auto& j) { j["data"][30]["upgradeCost"].erase(9); },
         "field 'data[30].upgradeCost' must hold at least 10 entries"},
        {"negative health", [](auto& j) { j["data"][60]["upgradeHealth"][2] = -5; },
         "field 'data[60].upgradeHealth[2]' must not be negative"},
        {"missing member", [](auto& j) { j["data"][1].erase("star"); }, "field 'data[1].star' is missing"},
        {"ill-typed member", [](auto& j) { j["data"][2]["conditionUnlock"] = "ten"; },
         "field 'data[2].conditionUnlock' must be an integer"},
        {"unknown member", [](auto& j) { j["data"][4]["colour"] = 1; },
         "field 'data[4].colour' is not a known field"},
        {"rarity out of range", [](auto& j) { j["data"][5]["star"] = 6; },
         "field 'data[5].star' must be 1 to 5"},
        {"an entry too few", [](auto& j) { j["data"].erase(124); },
         "field 'data' must hold 125 entries, has 124"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so the faults do not add up.
        engine::json::OrderedJson j = engine::json::ToJson(sound);
        c.damage(j);
        const ItemCatalogue::Result result = ItemCatalogue::Read("equipment/ItemData.json", j.dump());
        EXPECT_FALSE(result.Ok()) << c.name;
        const bool found = std::any_of(result.errors.begin(), result.errors.end(), [&](const std::string& e) {
            // The field text may stand anywhere in the message, but the path must be at its very
            // start.
            return e.find(c.message) != std::string::npos && e.find("equipment/ItemData.json") == 0;
        });
        EXPECT_TRUE(found) << c.name << ": " << (result.errors.empty() ? "(none)" : result.errors.front());
    }
    // The text breaks off inside the array, so there is no field to name and only the path in
    // front is checked.
    const ItemCatalogue::Result notJson = ItemCatalogue::Read("equipment/ItemData.json", "{\"data\":[");
    ASSERT_FALSE(notJson.Ok());
    EXPECT_EQ(notJson.errors.front().find("equipment/ItemData.json: "), 0u);
}

TEST(ItemCatalogueTest, MissingCatalogueIsReported) {
    engine::testing::TempFolder folder;
    engine::Log::SetEcho(false);
    engine::Resources::SetRoot(folder.Path());
    const ItemCatalogue::Result result = ItemCatalogue::Load();
    // Put back before the assertion, which leaves the function when it fails and would otherwise
    // pass the temporary root and the silent log on to later tests.
    engine::Resources::SetRoot("");
    engine::Log::SetEcho(true);
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.errors.front().find("equipment/ItemData.json"), std::string::npos);
}

}  // namespace
