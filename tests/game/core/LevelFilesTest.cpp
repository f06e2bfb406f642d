/*
 * Covers how level files are found, read and checked. A mode and a zero-based index become a
 * resource path, the path becomes a level record or a list of errors, and the record is then held
 * against limits on skins, options and ranges. Tests that need missing or broken files write them
 * into a temporary folder that stands in as the content root. The last test runs the same
 * validation over the shipped levels, with limits taken from the shipped tuning data.
 */
#include "game/core/LevelFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TempFolder.h"
#include "engine/serialization/JsonSerializer.h"
#include "game/core/NameTables.h"
#include "game/core/TuningDatabase.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Resources;
using game::GameMode;
using game::LevelFiles;
using game::LevelInfor;

// Passes the check in every mode, boss mode included, so a test can spoil one field and know that
// any fault comes from it. Its numbers lie within the limits below: options 1 and 4 are under 14,
// option level 2 is under 10 and skeleton index 3 is under 20.
constexpr const char* kValidLevel = R"({"name":"Ana","skinName":"blade2","health":450,"damage":14,
  "critRate":0.05,"critDamage":0.3,"options":[1,4],"optionLevel":2,"coinPrize":50,"levelIndex":0,
  "skeletonIndex":3,"environment":"E2","enviLevel":1})";

// The shipped game's counts: 20 enemy looks, 14 options of 10 levels, the weapon skins by name.
game::LevelContentRules ShippedLikeRules() {
    game::LevelContentRules rules;
    rules.enemySkinCount = 20;
    rules.optionCount = 14;
    rules.optionLevelCount = 10;
    // The default skin is left out on purpose, so a level that names it is at fault; one of the
    // cases further down depends on this.
    for (std::string_view name : game::SkinNames::ALL)
        if (name != game::SkinNames::DEFAULT) rules.weaponSkinNames.emplace_back(name);
    return rules;
}

// An assets folder of its own, so files can be missing or broken without touching shipped content.
class LevelFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // With an empty path, `root_` would be relative, and the tests would write and delete
        // folders in the working directory.
        ASSERT_FALSE(folder_.Path().empty());
        root_ = folder_.Path();
        Resources::SetRoot(root_.string());
        Log::SetEcho(false);
        // The log is shared by all tests, and several of these search it, so messages from earlier
        // tests have to go first.
        Log::Clear();
    }
    // Puts the shared root and the echo back for the tests that read shipped content.
    void TearDown() override {
        Resources::SetRoot("");
        Log::SetEcho(true);
    }
    // Takes the resource name without ".json", as the loader does, and makes the mode folder on
    // demand. The stream is a temporary, so the file is flushed and closed before the next
    // statement can load it.
    void Write(const std::string& resource, const std::string& text) {
        const fs::path path = root_ / (resource + ".json");
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Owns the folder on disk; `root_` is only its path.
    engine::testing::TempFolder folder_;
    fs::path root_;
};

TEST(LevelResourcePathTest, NumbersFilesFromOneInEachModeFolder) {
    struct Case {
        GameMode mode;
        int32_t index;
        const char* path;
    };
    // The file number is the index plus one: index 9 gives Level10 and index 399 gives Level400.
    for (const Case& c : {Case{GameMode::Campaign, 0, "CampaignLevel/Level1"},
                          Case{GameMode::Campaign, 9, "CampaignLevel/Level10"},
                          Case{GameMode::Campaign, 399, "CampaignLevel/Level400"},
                          Case{GameMode::Survival, 0, "SurvivalLevel/Level1"},
                          Case{GameMode::BossMode, 19, "BossLevel/Level20"}}) {
        EXPECT_EQ(game::LevelResourcePath(c.mode, c.index), c.path) << c.path;
    }
}

TEST(LevelResourcePathTest, NoPathForAModeOutsideTheEnumerationOrANegativeIndex) {
    // BossMode is 2 and the last mode, so 3 is the first value past the end.
    EXPECT_FALSE(game::LevelResourcePath(static_cast<GameMode>(3), 0));
    EXPECT_FALSE(game::LevelResourcePath(static_cast<GameMode>(-1), 0));
    EXPECT_FALSE(game::LevelResourcePath(GameMode::Campaign, -1));
}

TEST_F(LevelFilesTest, IndexNineReadsTheFileNumberedTen) {
    // Level9 is there as a decoy: if the index were used as the file number, the load would
    // succeed and return "nine".
    Write("CampaignLevel/Level9", R"({"name":"nine"})");
    Write("CampaignLevel/Level10", R"({"name":"ten"})");
    Write("CampaignLevel/Level1", R"({"name":"one"})");
    const auto ten = LevelFiles::Load(GameMode::Campaign, 9);
    const auto one = LevelFiles::Load(GameMode::Campaign, 0);
    ASSERT_TRUE(ten.Ok() && one.Ok());
    EXPECT_EQ(ten.level->name, "ten");
    EXPECT_EQ(one.level->name, "one");
}

TEST_F(LevelFilesTest, ReadsEveryFieldAndKeepsDefaultsForAbsentOnes) {
    Write("BossLevel/Level1", kValidLevel);
    Write("SurvivalLevel/Level1", R"({"skinName":"axe1","health":900})");

    // Loads by path here and by mode and index further down, so both forms of Load are covered.
    const auto boss = LevelFiles::Load("BossLevel/Level1");
    ASSERT_TRUE(boss.Ok());
    const LevelInfor& b = *boss.level;
    EXPECT_EQ(b.name, "Ana");
    EXPECT_EQ(b.skinName, "blade2");
    EXPECT_EQ(b.health, 450);
    EXPECT_EQ(b.damage, 14);
    EXPECT_FLOAT_EQ(b.critRate, 0.05f);
    EXPECT_FLOAT_EQ(b.critDamage, 0.3f);
    EXPECT_EQ(b.options, (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(b.optionLevel, 2);
    EXPECT_EQ(b.coinPrize, 50);
    EXPECT_EQ(b.skeletonIndex, 3);
    EXPECT_EQ(b.environment, "E2");
    EXPECT_EQ(b.enviLevel, 1);

    const auto survival = LevelFiles::Load(GameMode::Survival, 0);
    ASSERT_TRUE(survival.Ok());
    EXPECT_EQ(survival.level->skinName, "axe1");
    EXPECT_EQ(survival.level->health, 900);
    // The file names neither options nor environment, so these keep the values of a new record and
    // their absence is no error.
    EXPECT_TRUE(survival.level->options.empty());
    EXPECT_EQ(survival.level->environment, "");
    EXPECT_FALSE(Log::Contains("error"));
}

TEST_F(LevelFilesTest, ABrokenFileIsAContentErrorNamingItsPathAndField) {
    struct Case {
        const char* text;  // nullptr: no file at all
        const char* fault;
    };
    // Each text has one fault. The value 18446744073709551615 is 2^64 - 1, which would turn into
    // -1 if it were simply cut down to a signed integer, so it has to be refused as out of range.
    // 1e400 is too large for a double and counts as invalid JSON. A misspelt name such as "helath"
    // is refused, not skipped, since otherwise the health would quietly keep its default.
    const Case cases[] = {
        {nullptr, "is missing"},
        {R"({"health":)", "not valid JSON"},
        {R"([450, 14])", "not a JSON object"},
        {R"("Level")", "not a JSON object"},
        {R"({"health":"lots"})", "field 'health'"},
        {R"({"health":450.5})", "field 'health'"},
        {R"({"critRate":"high"})", "field 'critRate'"},
        {R"({"options":[1,"two"]})", "field 'options[1]'"},
        {R"({"options":3})", "field 'options'"},
        {R"({"skinName":7})", "field 'skinName'"},
        {R"({"health":99999999999})", "field 'health'"},
        {R"({"health":18446744073709551615})", "field 'health' must be an integer in range"},
        {R"({"health":1e400})", "not valid JSON"},
        {R"({"helath":450})", "field 'helath' is not a known field"},
        {R"({"mood":{"angry":true}})", "field 'mood' is not a known field"},
    };
    for (const Case& c : cases) {
        Log::Clear();
        // Clears away the file of the previous case; without this the cases with no text would
        // find an old one.
        fs::remove_all(root_ / "CampaignLevel");
        if (c.text != nullptr) Write("CampaignLevel/Level4", c.text);
        // Index 3 reads Level4, the file just written.
        const auto load = LevelFiles::Load(GameMode::Campaign, 3);
        const std::string path = Resources::PathOf("CampaignLevel/Level4");
        EXPECT_FALSE(load.Ok()) << c.fault;
        // Exactly one error is wanted, and it is fatal because the lines below read the first
        // element.
        ASSERT_EQ(load.errors.size(), 1u) << c.fault;
        EXPECT_NE(load.errors[0].find(path), std::string::npos) << load.errors[0];
        EXPECT_NE(load.errors[0].find(c.fault), std::string::npos) << load.errors[0];
        // The error must be logged as well as returned, with the same wording.
        EXPECT_TRUE(Log::Contains(load.errors[0])) << c.fault;
    }
}

TEST_F(LevelFilesTest, ALoadWithNoPathIsAContentError) {
    // No folder belongs to mode 7, so the error can name only the mode and not a path.
    const auto load = LevelFiles::Load(static_cast<GameMode>(7), 0);
    EXPECT_FALSE(load.Ok());
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_TRUE(Log::Contains("mode 7"));
}

TEST(LevelFilesCheckTest, EachOutOfRangeFieldIsOneFaultNamingFileAndField) {
    LevelInfor valid;
    ASSERT_TRUE(engine::json::Deserialize(kValidLevel, valid));
    // The unchanged level must give no faults in boss mode, or the counts of one below would prove
    // nothing.
    ASSERT_TRUE(LevelFiles::Check(valid, GameMode::BossMode, "B/Level1", ShippedLikeRules()).empty());

    struct Case {
        const char* field;
        std::function<void(LevelInfor&)> breakIt;
    };
    // Counts are exclusive limits: with 20 looks, 14 options and 10 option levels, the values 20,
    // 14 and 10 are the first ones refused. "Blade2" and "e2" show that names must match in case.
    const Case cases[] = {
        {"skinName", [](LevelInfor& l) { l.skinName = "default"; }},
        {"skinName", [](LevelInfor& l) { l.skinName = "Blade2"; }},
        {"health", [](LevelInfor& l) { l.health = 0; }},
        {"damage", [](LevelInfor& l) { l.damage = -1; }},
        {"critRate", [](LevelInfor& l) { l.critRate = 1.01f; }},
        {"critRate", [](LevelInfor& l) { l.critRate = -0.1f; }},
        {"critDamage", [](LevelInfor& l) { l.critDamage = -0.5f; }},
        {"options[1]",
         [](LevelInfor& l) {
             // The first entry is valid, so the fault has to name position 1 and not just the
             // list.
             l.options = {0, 14};
         }},
        {"options[0]", [](LevelInfor& l) { l.options = {-1}; }},
        {"optionLevel", [](LevelInfor& l) { l.optionLevel = 10; }},
        {"coinPrize", [](LevelInfor& l) { l.coinPrize = -5; }},
        {"skeletonIndex", [](LevelInfor& l) { l.skeletonIndex = 20; }},
        {"skeletonIndex", [](LevelInfor& l) { l.skeletonIndex = -1; }},
        {"environment", [](LevelInfor& l) { l.environment = "e2"; }},
        {"environment", [](LevelInfor& l) { l.environment = "E10"; }},
        {"enviLevel", [](LevelInfor& l) { l.enviLevel = 5; }},
        {"enviLevel", [](LevelInfor& l) { l.enviLevel = -1; }},
    };
    for (const Case& c : cases) {
        // Starts from a new copy each time, so faults do not add up from case to case.
        LevelInfor level = valid;
        c.breakIt(level);
        const auto faults = LevelFiles::Check(level, GameMode::BossMode, "B/Level1", ShippedLikeRules());
        // More than one fault would mean that a single bad field is reported twice or upsets the
        // check of another.
        ASSERT_EQ(faults.size(), 1u) << c.field;
        EXPECT_NE(faults[0].find("B/Level1"), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find("field '" + std::string(c.field) + "'"), std::string::npos) << faults[0];
    }
}

TEST(LevelFilesCheckTest, HazardFieldsMatterOnlyInBossFiles) {
    LevelInfor level;
    ASSERT_TRUE(engine::json::Deserialize(kValidLevel, level));
    level.environment = "";
    level.enviLevel = 99;
    EXPECT_TRUE(LevelFiles::Check(level, GameMode::Campaign, "C/Level1", ShippedLikeRules()).empty());
    EXPECT_TRUE(LevelFiles::Check(level, GameMode::Survival, "S/Level1", ShippedLikeRules()).empty());
    // The same level that passes in the other two modes gives two faults here, one for the empty
    // environment and one for level 99.
    EXPECT_EQ(LevelFiles::Check(level, GameMode::BossMode, "B/Level1", ShippedLikeRules()).size(), 2u);
}

TEST(LevelFilesCheckTest, RulesComeFromTheLoadedConfig) {
    LevelInfor level;
    ASSERT_TRUE(engine::json::Deserialize(kValidLevel, level));
    game::GameConfig config;
    // Three looks allow the indexes 0 to 2, so the level's index 3 is just out of range.
    config.enemySkins.resize(3);  // skeletonIndex 3 no longer exists
    config.skinData.weaponDatas.resize(1);
    config.skinData.weaponDatas[0].skinName = "axe1";  // nor does blade2
    // The options and both lists of option levels get their full sizes, so they add no faults and
    // the count of two below comes from the skeleton and the weapon skin alone.
    config.optionData.optionInfors.resize(14);
    config.optionData.optionLevelsType1.resize(10);
    config.optionData.optionLevelsType2.resize(10);
    const game::LevelContentRules rules = game::LevelContentRules::From(config);
    EXPECT_EQ(LevelFiles::Check(level, GameMode::Campaign, "C/Level1", rules).size(), 2u);
}

TEST_F(LevelFilesTest, ValidationReportsGapsCountsAndBrokenFilesByName) {
    // Levels 1, 2 and 5 leave a gap from 3 to 4. Level2 is broken but still counts as a file,
    // while "notes" does not, which gives the count of 3.
    Write("CampaignLevel/Level1", kValidLevel);
    Write("CampaignLevel/Level2", R"({"health":"x"})");
    Write("CampaignLevel/Level5", kValidLevel);
    Write("CampaignLevel/notes", "not a level");
    // The environment is the field under test here; the lone file also makes the boss folder fall
    // short of its 20.
    Write("BossLevel/Level1", R"({"skinName":"blade2","health":10,"environment":"E11"})");

    const auto faults = LevelFiles::ValidateAll(ShippedLikeRules());
    // Both texts must occur in the same fault, so a folder named in one message and a reason given
    // in another do not count as a match.
    auto has = [&](const std::string& a, const std::string& b) {
        for (const std::string& f : faults)
            if (f.find(a) != std::string::npos && f.find(b) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("CampaignLevel", "Level3 to Level4 missing"));
    EXPECT_TRUE(has("CampaignLevel", "holds 3 level files; needs 400"));
    EXPECT_TRUE(has(Resources::PathOf("CampaignLevel/Level2"), "field 'health'"));
    // No survival file was written, so the folder does not exist; this is reported along with the
    // count of zero and does not stop the boss folder from being checked.
    EXPECT_TRUE(has("SurvivalLevel", "cannot be read"));
    EXPECT_TRUE(has("SurvivalLevel", "holds 0 level files; needs at least 120"));
    EXPECT_TRUE(has(Resources::PathOf("BossLevel/Level1"), "field 'environment'"));
    EXPECT_TRUE(has("BossLevel", "holds 1 level files; needs 20"));
    for (const std::string& f : faults) EXPECT_TRUE(Log::Contains(f)) << f;
}

TEST(LevelFilesShippedTest, EveryShippedLevelFileValidates) {
    Log::SetEcho(true);
    const game::TuningLoadResult tuning = game::LoadTuningDatabase();
    // The limits come from the tuning data, so without it the level check would have nothing sound
    // to compare with.
    ASSERT_TRUE(tuning.Ok());
    const auto faults = LevelFiles::ValidateAll(game::LevelContentRules::From(tuning.database.gameConfig));
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
}

}  // namespace
