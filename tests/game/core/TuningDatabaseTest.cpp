/*
 * Checks that tuning documents are read strictly and that the shipped ones hold the values the
 * game counts on. Small valid records are built in code, serialized, broken in one place and read
 * back through ReadTuningText, and the resulting message must name the file and the field.
 * CheckTuningReferences is tried on a whole database, for rules that span several documents. One
 * fixture then loads the shipped files once and shares the result among its tests; another loads a
 * damaged copy from a temporary folder. Both fixtures switch process-wide state (log echo,
 * resource root), so their teardown has to undo it for the tests that follow.
 */
#include "game/core/TuningDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/core/NameTables.h"

namespace game {
namespace {

using engine::json::Json;

// ---- small valid records, built in code so most cases need no files

GameConfig SmallConfig() {
    // The tables are as small as the checks allow, which puts the first bad value right next to
    // the good one: with one option and one level per type, id 1 and level 1 are already out of
    // range. Adding entries here would turn those broken cases into valid documents.
    GameConfig config;
    for (size_t i = 0; i < kEnemySkinCount; ++i)
        config.enemySkins.push_back({"Skeletons/enemy" + std::to_string(i),
                                     "Sprites/Enemies/enemy" + std::to_string(i),
                                     "Fighter " + std::to_string(i)});
    Weapon blade;
    blade.name = "Iron Blade";
    blade.skinName = "blade1";
    blade.prefix = "blade";
    blade.type = WeaponType::Normal;
    blade.controller = "StateMachines/blade";
    blade.icon = "Sprites/Skins/blade1";
    // Looping over pointers fills the eight moves in place; a list of the structs themselves would
    // hold copies and leave the weapon unchanged.
    for (SkillStruct* move : {&blade.damageData.normalATDamage, &blade.damageData.forwardATDamage,
                              &blade.damageData.forward2ATDamage, &blade.damageData.backwardATDamage,
                              &blade.damageData.upATDamage, &blade.damageData.normalKickDamage,
                              &blade.damageData.forwardKickDamage, &blade.damageData.jumpKickDamage})
        *move = {1.f, 0.f, true, 1.f};
    blade.star = 1;
    blade.scaler = 1;
    // Option id 0 is the single entry of optionInfors below.
    blade.options = {0};
    config.skinData.weaponDatas = {blade};
    config.basePlayerData = {"Player", 1000, 40, 0.05f, 0.5f};
    config.optionData.optionLevelsType1 = {{0, 0.01f, 0.03f}};
    config.optionData.optionLevelsType2 = {{0, 0.01f, 0.02f}};
    config.optionData.optionInfors = {{"Health", 1, true}};
    return config;
}

// The order matters to the tests: the broken cases address entries 1 and 2 by index, and the
// reference test removes the step back with pop_back, so BackWard must stay last.
ComboData SmallCombos() {
    return {{{{Command::Idle}, "IsIdle"},
             {{Command::Attack}, "NormalAttack"},
             {{Command::Block}, "IsBlock"},
             {{Command::BackWard}, "MoveBackward"}}};
}

// Gives every table one sequence with rate 1, because the rates of a table must add up to 1. The
// cast is legal since ai is a local, non-const object, and going through NamedTables also fills
// tables added there later.
EnemyAIData SmallAi() {
    EnemyAIData ai;
    for (auto& [name, table] : NamedTables(ai)) const_cast<AiData*>(table)->data = {{{Command::Attack}, 1.f}};
    return ai;
}

// The thresholds must fall from range1 to range5.
DistanceData SmallDistance() {
    return {{9, 7, 5, 3, 1}};
}

// Two entries, so that a case can make the second repeat the first.
WeaponFamilyData SmallFamilies() {
    return {{{"fist", 1.1f, 1.05f}, {"spear", 0.9f, 0.95f}}};
}

// The first mode has two bands, from level 0 and from level 100, so the order of bands can be
// broken. The others have the one band a mode needs at least, starting at 0.
AiBandData SmallBands() {
    return {{{0, 1, 0.3f}, {100, 0.8f, 0.4f}}, {{0, 1, 0.3f}}, {{0, 0.9f, 0.35f}}};
}

// Serializes `valid`, lets `mutate` break the document, and reads it back strictly.
template <class T>
std::vector<std::string> ReadBroken(const T& valid, std::string_view file,
                                    const std::function<void(Json&)>& mutate) {
    // The change is made on the JSON tree and not on the struct, since a struct cannot hold a
    // missing field, an unknown member or a string where a number belongs. Dumping the tree to
    // text again sends it through the same parsing a file's content would get. The record read
    // into out is dropped; the tests look at the errors alone.
    Json json = Json::parse(engine::json::Serialize(valid));
    mutate(json);
    T out;
    std::vector<std::string> errors;
    ReadTuningText(file, json.dump(), out, errors);
    return errors;
}

// The same round trip with nothing changed. It shows that the small records are valid, so that an
// error in a broken case comes from its mutation.
template <class T>
std::vector<std::string> ReadUnchanged(const T& valid) {
    return ReadBroken(valid, "x.json", [](Json&) {});
}

TEST(TuningDatabaseTest, SmallValidDocumentsReadWithoutErrors) {
    EXPECT_EQ(ReadUnchanged(SmallConfig()), std::vector<std::string>{});
    EXPECT_EQ(ReadUnchanged(SmallCombos()), std::vector<std::string>{});
    EXPECT_EQ(ReadUnchanged(SmallAi()), std::vector<std::string>{});
    EXPECT_EQ(ReadUnchanged(SmallDistance()), std::vector<std::string>{});
    EXPECT_EQ(ReadUnchanged(SmallBands()), std::vector<std::string>{});
    EXPECT_EQ(ReadUnchanged(SmallFamilies()), std::vector<std::string>{});
    EXPECT_EQ(ReadUnchanged(DamageCharacterDamage{1.5f, 1, 0.7f, 0.8f}), std::vector<std::string>{});
    // The reader also checks that a clip is a shipped sound, so this record has to name a real
    // file.
    EXPECT_EQ(ReadUnchanged(std::vector<ClipInfor>{{SoundType::effect, AudioType::Win, "sounds/Win.wav", 1}}),
              std::vector<std::string>{});
}

// The read is stored as a function, so building the table runs nothing and the loop at the end can
// put the label and all messages of a case into one failure.
struct BrokenCase {
    const char* label;
    std::function<std::vector<std::string>()> read;
    std::string expected;  // the message must name the file and the field
};

TEST(TuningDatabaseTest, EachBrokenDocumentIsReportedWithItsFileAndField) {
    const char* config = "tuning/GameConfig.json";
    const char* combos = "tuning/Combos/Enemy.json";
    const char* ai = "tuning/EnemyAI/Far.json";
    const char* distance = "tuning/Distance/Near.json";
    const char* bands = "tuning/EnemyAI/Bands.json";
    const char* families = "tuning/EnemyAI/Families.json";
    // The explicit Json& return type is needed: without it the lambda would return a copy, and the
    // mutations would change that copy and leave the document valid.
    auto weapon = [](Json& j) -> Json& { return j["skinData"]["weaponDatas"][0]; };
    const BrokenCase cases[] = {
        {"missing field",
         [&] {
             return ReadBroken(SmallDistance(), distance, [](Json& j) { j["distance"].erase("range3"); });
         },
         "tuning/Distance/Near.json: field 'distance.range3' is missing"},
        {"wrong type",
         [&] {
             return ReadBroken(SmallCombos(), combos, [](Json& j) { j["comboDatas"][1]["parameter"] = 4; });
         },
         "tuning/Combos/Enemy.json: field 'comboDatas[1].parameter' must be a string"},
        {"unknown member",
         [&] { return ReadBroken(SmallConfig(), config, [&](Json& j) { weapon(j)["colour"] = "red"; }); },
         "tuning/GameConfig.json: field 'skinData.weaponDatas[0].colour' is not a known field"},
        {"not JSON",
         [&] {
             // Json::dump writes well-formed text, so a cut-off document cannot come from
             // ReadBroken and is passed in directly.
             std::vector<std::string> e;
             DistanceData d;
             ReadTuningText(distance, "{\"distance\":", d, e);
             return e;
         },
         "tuning/Distance/Near.json: is not valid JSON"},
        {"number past a double",
         [&] {
             std::vector<std::string> e;
             DistanceData d;
             // 1e400 lies beyond the largest double, about 1.8e308. The JSON library reports that
             // as a range error and not as a syntax error, and the reader must turn both into the
             // same kind of message. A Json number could not hold the value, hence the raw text.
             ReadTuningText(distance, R"({"distance":{"range1":1e400}})", d, e);
             return e;
         },
         "tuning/Distance/Near.json: is not valid JSON ([json.exception.out_of_range.406] number overflow"},
        {"rate above 1",
         [&] {
             // The rates no longer add up to 1 either, so a second message may come along; the
             // loop below needs just one that matches.
             return ReadBroken(SmallAi(), ai, [](Json& j) { j["comboRange2"]["data"][0]["rate"] = 1.5; });
         },
         "tuning/EnemyAI/Far.json: field 'comboRange2.data[0].rate' is 1.5"},
        {"rates not adding up to 1",
         [&] {
             return ReadBroken(SmallAi(), ai, [](Json& j) {
                 // Each rate is valid by itself; it is their sum, 0.5 + 0.4 = 0.9, that breaks the
                 // rule.
                 j["NearCombo"]["data"] = Json::parse(R"([{"coms":[4],"rate":0.5},{"coms":[5],"rate":0.4}])");
             });
         },
         "tuning/EnemyAI/Far.json: field 'NearCombo.data' rates add up to 0.9, not 1"},
        {"None in a sequence",
         [&] {
             return ReadBroken(SmallAi(), ai, [](Json& j) {
                 // Unlike 12 in the next case, 10 is a member of the enumeration, but as None it
                 // may not stand in a sequence. The message must point at position 1, the second
                 // command.
                 j["comboInATHit"]["data"][0]["coms"] = {4, 10};
             });
         },
         "tuning/EnemyAI/Far.json: field 'comboInATHit.data[0].coms[1]' is None"},
        {"command outside the enumeration",
         [&] {
             return ReadBroken(SmallCombos(), combos, [](Json& j) { j["comboDatas"][2]["coms"] = {12}; });
         },
         "tuning/Combos/Enemy.json: field 'comboDatas[2].coms[0]' is 12, not a member"},
        {"bad prefix",
         [&] { return ReadBroken(SmallConfig(), config, [&](Json& j) { weapon(j)["prefix"] = "lance"; }); },
         "tuning/GameConfig.json: field 'skinData.weaponDatas[0].prefix' 'lance' is not a weapon prefix"},
        {"skin without a name to show",
         [&] { return ReadBroken(SmallConfig(), config, [&](Json& j) { weapon(j)["name"] = ""; }); },
         "tuning/GameConfig.json: field 'skinData.weaponDatas[0].name' must not be empty"},
        {"bad skin name",
         [&] {
             // Skin names are matched by case: "blade1" from SmallConfig passes and "Blade1" does
             // not.
             return ReadBroken(SmallConfig(), config, [&](Json& j) { weapon(j)["skinName"] = "Blade1"; });
         },
         "tuning/GameConfig.json: field 'skinData.weaponDatas[0].skinName' 'Blade1' is not a skin name"},
        {"weapon type outside the enumeration",
         [&] { return ReadBroken(SmallConfig(), config, [&](Json& j) { weapon(j)["type"] = 3; }); },
         "tuning/GameConfig.json: field 'skinData.weaponDatas[0].type' is 3"},
        {"option id out of range",
         [&] { return ReadBroken(SmallConfig(), config, [&](Json& j) {
                   // Id 0 is valid, so the message must name the second slot, options[1].
                   weapon(j)["options"] = {0, 1};
               }); },
         "tuning/GameConfig.json: field 'skinData.weaponDatas[0].options[1]' is option id 1"},
        {"option level out of range",
         [&] { return ReadBroken(SmallConfig(), config, [&](Json& j) { weapon(j)["optionLevel"] = 1; }); },
         "tuning/GameConfig.json: field 'skinData.weaponDatas[0].optionLevel' is 1"},
        {"option slot out of range",
         [&] {
             return ReadBroken(SmallConfig(), config,
                               [](Json& j) { j["optionData"]["optionInfors"][0]["optionIndex"] = 16; });
         },
         "tuning/GameConfig.json: field 'optionData.optionInfors[0].optionIndex' is 16"},
        {"critical chance above 1",
         [&] {
             return ReadBroken(SmallConfig(), config, [](Json& j) { j["basePlayerData"]["critRate"] = 1.5; });
         },
         "tuning/GameConfig.json: field 'basePlayerData.critRate' is 1.5"},
        {"fifteen option slots",
         [&] {
             return ReadBroken(SmallConfig(), config,
                               [](Json& j) { j["basePlayerData"]["options"].erase(0); });
         },
         "tuning/GameConfig.json: field 'basePlayerData.options' holds 15 slots"},
        {"star out of range",
         [&] { return ReadBroken(SmallConfig(), config, [&](Json& j) { weapon(j)["star"] = 6; }); },
         "tuning/GameConfig.json: field 'skinData.weaponDatas[0].star' is 6"},
        {"too few enemy skins",
         [&] { return ReadBroken(SmallConfig(), config, [](Json& j) { j["enemySkins"].erase(19); }); },
         "tuning/GameConfig.json: field 'enemySkins' holds 19 entries"},
        {"trigger not in the table",
         [&] {
             return ReadBroken(SmallCombos(), combos,
                               [](Json& j) { j["comboDatas"][1]["parameter"] = "isIdle"; });
         },
         "tuning/Combos/Enemy.json: field 'comboDatas[1].parameter' 'isIdle' is not a state-machine trigger"},
        {"entry hidden by a later one",
         [&] {
             return ReadBroken(SmallCombos(), combos, [](Json& j) {
                 // The later entry needs just one command 4, which is enough to take over whatever
                 // would have selected 4, 4. The message names the hidden entry, index 1, and not
                 // the one that hides it.
                 j["comboDatas"][1]["coms"] = {4, 4};
                 j["comboDatas"][2]["coms"] = {4};
             });
         },
         "tuning/Combos/Enemy.json: field 'comboDatas[1].coms' never plays"},
        {"thresholds out of order",
         [&] { return ReadBroken(SmallDistance(), distance, [](Json& j) { j["distance"]["range4"] = 6; }); },
         "tuning/Distance/Near.json: field 'distance.range4' must be below range3"},
        {"pace band before the one it follows",
         [&] { return ReadBroken(SmallBands(), bands, [](Json& j) { j["campaign"][1]["fromLevel"] = 0; }); },
         "tuning/EnemyAI/Bands.json: field 'campaign[1].fromLevel' must be above the band before"},
        {"first pace band after level 0",
         [&] { return ReadBroken(SmallBands(), bands, [](Json& j) { j["boss"][0]["fromLevel"] = 3; }); },
         "tuning/EnemyAI/Bands.json: field 'boss[0].fromLevel' must be 0"},
        {"mode without a pace band",
         [&] { return ReadBroken(SmallBands(), bands, [](Json& j) { j["survival"] = Json::array(); }); },
         "tuning/EnemyAI/Bands.json: field 'survival' must hold at least one band"},
        {"decisions quicker than a person",
         [&] {
             return ReadBroken(SmallBands(), bands,
                               [](Json& j) { j["campaign"][0]["timeWaitCombo"] = 0.02; });
         },
         "tuning/EnemyAI/Bands.json: field 'campaign[0].timeWaitCombo' is 0.02, outside [0.1, 5]"},
        {"block chance leaving no room for the step back",
         [&] { return ReadBroken(SmallBands(), bands, [](Json& j) { j["boss"][0]["blockChance"] = 0.9; }); },
         "tuning/EnemyAI/Bands.json: field 'boss[0].blockChance' is 0.9, outside [0, 0.8]"},
        {"family that is no weapon family",
         [&] {
             return ReadBroken(SmallFamilies(), families,
                               [](Json& j) { j["families"][1]["prefix"] = "bow"; });
         },
         "tuning/EnemyAI/Families.json: field 'families[1].prefix' 'bow' is not a weapon family"},
        {"family listed twice",
         [&] {
             return ReadBroken(SmallFamilies(), families,
                               [](Json& j) { j["families"][1]["prefix"] = "fist"; });
         },
         "tuning/EnemyAI/Families.json: field 'families[1].prefix' 'fist' is listed by an earlier entry"},
        {"family health factor beyond double",
         [&] {
             return ReadBroken(SmallFamilies(), families, [](Json& j) { j["families"][0]["health"] = 3; });
         },
         "tuning/EnemyAI/Families.json: field 'families[0].health' is 3, outside [0.5, 2]"},
        {"family damage factor of nothing",
         [&] {
             // The value is written as an integer, yet the message expected is about the range, so
             // whole numbers are accepted in a float field.
             return ReadBroken(SmallFamilies(), families, [](Json& j) { j["families"][1]["damage"] = 0; });
         },
         "tuning/EnemyAI/Families.json: field 'families[1].damage' is 0, outside [0.5, 2]"},
        {"volume above 1",
         [&] {
             // This document is an array at the top level, so the field path starts with the index
             // and has no member name before it.
             return ReadBroken(
                 std::vector<ClipInfor>{{SoundType::effect, AudioType::Win, "sounds/Win.wav", 1}},
                 "tuning/AudioClips.json", [](Json& j) { j[0]["volume"] = 2; });
         },
         "tuning/AudioClips.json: field '[0].volume' is 2"},
        {"clip that is not shipped",
         [&] {
             return ReadBroken(
                 std::vector<ClipInfor>{{SoundType::effect, AudioType::Win, "sounds/Win.wav", 1}},
                 "tuning/AudioClips.json", [](Json& j) { j[0]["clip"] = "sounds/fanfare.wav"; });
         },
         "tuning/AudioClips.json: field '[0].clip' names 'sounds/fanfare.wav', which is not a shipped sound"},
        // Found by fuzzing: a name longer than the system allows made the existence check throw.
        {"clip name too long for the system",
         [&] {
             return ReadBroken(
                 std::vector<ClipInfor>{{SoundType::effect, AudioType::Win, "sounds/Win.wav", 1}},
                 "tuning/AudioClips.json",
                 [](Json& j) { j[0]["clip"] = "sounds/" + std::string(5000, '[') + ".wav"; });
         },
         "tuning/AudioClips.json: field '[0].clip' names 'sounds/[[[[[[[[[[["},
    };
    for (const BrokenCase& c : cases) {
        const std::vector<std::string> errors = c.read();
        bool found = false;
        // find(...) == 0 means the message starts with the expected text, so the rest of its
        // wording is free to change. One matching message is enough, since a single mutation can
        // break more than one rule.
        for (const std::string& e : errors) found = found || e.find(c.expected) == 0;
        EXPECT_TRUE(found) << c.label << ": expected a message starting \"" << c.expected << "\", got "
                           << ::testing::PrintToString(errors);
    }
}

TEST(TuningDatabaseTest, AMissingFieldIsReportedOnceNotAgainAsABadValue) {
    // Here the whole list is compared, so a second message about the value left in the unread
    // field would fail the test.
    const auto errors =
        ReadBroken(SmallConfig(), "c.json", [](Json& j) { j["skinData"]["weaponDatas"][0].erase("star"); });
    EXPECT_EQ(errors, std::vector<std::string>{"c.json: field 'skinData.weaponDatas[0].star' is missing"});
}

TEST(TuningDatabaseTest, BehaviourSequencesMustSelectAnEntryOfTheOpponentTables) {
    TuningDatabase db;
    db.enemyCombos = db.bossCombos = SmallCombos();
    db.nearAi = db.farAi = db.normalAi = SmallAi();
    std::vector<std::string> errors;
    CheckTuningReferences(db, errors);
    // The valid state has to pass first. The same list is handed to the second check, so it must
    // still be empty at that point.
    EXPECT_EQ(errors, std::vector<std::string>{});

    // SmallCombos has an entry for Attack alone, but a sequence that begins with Kick does not
    // select it.
    db.farAi.comboRange3.data[0].coms = {Command::Kick, Command::Attack};
    db.bossCombos.comboDatas.pop_back();  // no entry for the forced step back any more
    CheckTuningReferences(db, errors);
    // Five messages: the missing step back shows up once for each of the three behaviour files
    // against the boss table, and the bad sequence of Far once against each of the two combo
    // tables. The exact comparison also fixes the order: Near, Far, Normal, each against Enemy and
    // then Boss, with forced commands before sequences.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "tuning/EnemyAI/Near.json: the forced command BackWard selects no entry of "
                          "tuning/Combos/Boss.json",
                          "tuning/EnemyAI/Far.json: field 'comboRange3.data[0].coms' selects no entry of "
                          "tuning/Combos/Enemy.json (the fallback would play)",
                          "tuning/EnemyAI/Far.json: the forced command BackWard selects no entry of "
                          "tuning/Combos/Boss.json",
                          "tuning/EnemyAI/Far.json: field 'comboRange3.data[0].coms' selects no entry of "
                          "tuning/Combos/Boss.json (the fallback would play)",
                          "tuning/EnemyAI/Normal.json: the forced command BackWard selects no entry of "
                          "tuning/Combos/Boss.json"}));
}

// ---- the shipped files

class ShippedTuningTest : public ::testing::Test {
  protected:
    // Loading reads every tuning file, so it is done once for the suite. It uses the current
    // resource root, which is why a fixture that changes the root has to put it back.
    static void SetUpTestSuite() {
        engine::Log::SetEcho(false);
        result = new TuningLoadResult(LoadTuningDatabase());
    }
    static void TearDownTestSuite() {
        delete result;
        engine::Log::SetEcho(true);
    }
    static TuningLoadResult* result;
    // Handed out as const, so that no test can change the database the others share.
    const TuningDatabase& db() const { return result->database; }
};
TuningLoadResult* ShippedTuningTest::result = nullptr;

TEST_F(ShippedTuningTest, EveryFileLoadsAndPassesEveryCheck) {
    EXPECT_EQ(result->errors, std::vector<std::string>{});
}

TEST_F(ShippedTuningTest, BasePlayerStatsAreTheOnesTheLevelsAreBalancedFor) {
    const PlayerData& base = db().gameConfig.basePlayerData;
    EXPECT_EQ(base.health, 1000.f);
    EXPECT_EQ(base.damage, 40.f);
    // The f suffix matters: the float nearest to 0.05 is not equal to the double 0.05, so an exact
    // comparison without it would fail.
    EXPECT_EQ(base.critRate, 0.05f);
    EXPECT_EQ(base.critDamage, 0.5f);
    EXPECT_EQ(base.options, std::vector<float>(16, 0.f));
}

TEST_F(ShippedTuningTest, OptionIdKFillsSlotKPlusOneAndTheFirstFourUseTypeOneRanges) {
    const OptionData& options = db().gameConfig.optionData;
    ASSERT_EQ(options.optionInfors.size(), 14u);
    for (size_t k = 0; k < options.optionInfors.size(); ++k) {
        // Id 0 fills slot 1 and id 13 fills slot 14, so of the sixteen player slots 0 and 15
        // belong to no option.
        EXPECT_EQ(options.optionInfors[k].optionIndex, static_cast<int32_t>(k + 1)) << "option id " << k;
        EXPECT_EQ(options.optionInfors[k].isType1, k < 4) << "option id " << k;
    }
    // Both ends of the range must rise from level to level. Neighbouring ranges may still overlap,
    // since a minimum is not compared with the maximum before it.
    for (const auto* levels : {&options.optionLevelsType1, &options.optionLevelsType2}) {
        ASSERT_EQ(levels->size(), 10u);
        for (size_t i = 1; i < levels->size(); ++i) {
            EXPECT_GT((*levels)[i].min, (*levels)[i - 1].min) << "level " << i;
            EXPECT_GT((*levels)[i].max, (*levels)[i - 1].max) << "level " << i;
        }
    }
}

TEST_F(ShippedTuningTest, TwentyEnemySkinsWithTheirOwnSkeletonsAndNames) {
    const auto& skins = db().gameConfig.enemySkins;
    ASSERT_EQ(skins.size(), 20u);
    std::set<std::string> names;
    for (size_t i = 0; i < skins.size(); ++i) {
        EXPECT_EQ(skins[i].skeleton, "Skeletons/enemy" + std::to_string(i));
        names.insert(skins[i].enemyName);
    }
    // The set drops repeats, so it reaches twenty just when all names differ.
    EXPECT_EQ(names.size(), 20u);
}

TEST_F(ShippedTuningTest, OneWeaponPerSkinNameOtherThanDefaultInItsOwnFamily) {
    const auto& weapons = db().gameConfig.skinData.weaponDatas;
    // A multiset keeps repeats, so two weapons with the same skin give a count of 2 and not a
    // silent 1.
    std::multiset<std::string> skinNames;
    for (const Weapon& w : weapons) {
        skinNames.insert(w.skinName);
        // rfind from position 0 can match at the very start or not at all, which makes it a prefix
        // test.
        EXPECT_EQ(w.skinName.rfind(w.prefix, 0), 0u) << w.skinName << " is worn with prefix " << w.prefix;
        EXPECT_EQ(w.controller, "StateMachines/" + w.prefix);
    }
    // Default is listed among the skin names but must have no weapon; every other name needs
    // exactly one.
    for (std::string_view name : SkinNames::ALL)
        EXPECT_EQ(skinNames.count(std::string(name)), name == SkinNames::DEFAULT ? 0u : 1u) << name;
    // The first skin is worn at first run: free and available from the start.
    EXPECT_EQ(weapons.front().buyCost, 0);
    EXPECT_EQ(weapons.front().levelCondition, 0);
}

TEST_F(ShippedTuningTest, ReachClassFollowsTheWeaponFamily) {
    for (const Weapon& w : db().gameConfig.skinData.weaponDatas) {
        // Any family not named here is expected to be Normal, so a new short or long weapon family
        // has to be added to this condition.
        const WeaponType expected = (w.prefix == "dagger" || w.prefix == "fist") ? WeaponType::Near
                                    : w.prefix == "spear"                        ? WeaponType::Far
                                                                                 : WeaponType::Normal;
        EXPECT_EQ(w.type, expected) << w.skinName;
    }
}

TEST_F(ShippedTuningTest, EveryAudioTypeHasAnEffectClip) {
    // Several clips of one type count once, so the size equals the number of enumerators when none
    // is left out. Clips that are not effects do not count.
    std::set<AudioType> covered;
    for (const ClipInfor& clip : db().audioClips)
        if (clip.soundType == SoundType::effect) covered.insert(clip.type);
    EXPECT_EQ(covered.size(), static_cast<size_t>(kEnumCount<AudioType>));
}

// ---- loading from another assets folder

class TuningFolderTest : public ::testing::Test {
  protected:
    std::filesystem::path folder;
    void SetUp() override {
        engine::Log::SetEcho(false);
        // Starts from an empty log, so that a message found later must come from the load in this
        // test.
        engine::Log::Clear();
        // The test name in the path keeps the tests of this fixture out of each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("clashborn-tuning-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left this folder behind, and stale files in it would
        // hide a file that should be missing. Removing a folder that does not exist is no error.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Works on a copy because the test deletes files. Just the tuning folder is copied, so
        // there are no sounds here; the test below removes the clip list as well, which leaves no
        // clip entry to check.
        std::filesystem::copy(std::filesystem::path(CLASHBORN_SOURCE_DIR) / "assets" / "tuning",
                              folder / "tuning", std::filesystem::copy_options::recursive);
        engine::Resources::SetRoot(folder.string());
    }
    void TearDown() override {
        // The root must stop pointing at the folder before the folder is deleted, or later tests
        // would load from a path that is gone.
        engine::Resources::SetRoot("");
        std::filesystem::remove_all(folder);
        engine::Log::SetEcho(true);
    }
};

TEST_F(TuningFolderTest, AMissingFileIsReportedAndLoggedWithoutStoppingTheOthers) {
    std::filesystem::remove(folder / "tuning" / "Distance" / "Far.json");
    std::filesystem::remove(folder / "tuning" / "AudioClips.json");
    const TuningLoadResult result = LoadTuningDatabase();
    // Exactly two errors, in loading order, with the distance file before the clips. The ASSERT
    // protects the two index accesses below.
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0].rfind("tuning/Distance/Far.json: missing or unreadable", 0), 0u);
    EXPECT_EQ(result.errors[1].rfind("tuning/AudioClips.json: missing or unreadable", 0), 0u);
    EXPECT_TRUE(engine::Log::Contains("tuning/Distance/Far.json: missing"));
    // The files that were there were read all the same.
    EXPECT_EQ(result.database.gameConfig.enemySkins.size(), 20u);
}

}  // namespace
}  // namespace game
