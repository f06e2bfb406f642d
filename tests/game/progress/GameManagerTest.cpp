/*
 * Checks how a player's progress is created, changed, saved and recovered across launches. The
 * fixture installs a shared store and a manual clock over a temporary folder, and a test usually
 * launches once to build a state, alters the store, files or clock, then launches again and reads
 * what was loaded. Simple values and lists live in the key-value store, while campaign and boss
 * levels live in two text files with backups. Refusals and recoveries are also observed through
 * the log, which is why tests clear it or count its lines.
 */
#include "game/progress/GameManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/progress/DateText.h"

namespace {

using engine::DateTime;
using engine::Log;
using game::GameManager;
using game::LevelType;
using game::PlayerCampaignLevelInfor;

// A launch of the game's progress in a temporary data folder, with a store of its own and a
// clock the test sets. Each `Launch()` is a new run: a fresh scene whose GameManager's creation
// step runs against what the previous runs left on disk.
class GameManagerTest : public ::testing::Test {
  public:
    static constexpr int kSkins = 22;

    void SetUp() override {
        ::setenv("CLASHBORN_DATA_DIR", folder.Path().c_str(), 1);
        engine::Application::ResetForTests();
        auto store = std::make_unique<engine::KeyValueStore>();
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which
        // therefore has to cope with a store that was never installed.
        ASSERT_TRUE(store->Open(folder / "progress.db"));
        engine::KeyValueStore::SetShared(std::move(store));
        clock = std::make_shared<engine::ManualClock>(engine::DateTime{2025, 3, 10, 12, 0, 0});
        engine::Clock::SetCurrent(clock);
        skins.weaponDatas.resize(kSkins);
        // Many cases provoke log lines on purpose, so they are kept off the output. They are still
        // recorded, and clearing them lets a test claim that its launch logged nothing.
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }

    void TearDown() override {
        // The scene goes first, while the shared store and clock are still installed, so that a
        // component reaching for them during its destruction still finds them.
        scene.reset();
        engine::KeyValueStore::SetShared(nullptr);
        engine::Clock::SetCurrent(nullptr);
        engine::Application::ResetForTests();
        ::unsetenv("CLASHBORN_DATA_DIR");
        engine::Log::SetEcho(true);
    }

    /// Ends the previous run, if any, and starts a new one; returns its GameManager.
    game::GameManager& Launch() {
        // The old manager is destroyed before the new one exists, so two never compete for the
        // static GameManager::ins. A reference or pointer from an earlier launch is dangling after
        // this line, and callers must take the new one.
        scene.reset();
        scene = std::make_unique<engine::Scene>();
        engine::GameObject& object = scene->CreateGameObject("GameManager");
        // On an active object the creation step would run inside AddComponent, before the skin
        // catalogue is assigned. Switching the object off holds that step back until weaponData is
        // set.
        object.SetActive(false);
        game::GameManager& manager = object.AddComponent<game::GameManager>();
        manager.weaponData = &skins;
        object.SetActive(true);  // the creation step runs here
        return manager;
    }

    /// Runs frames of 1/60 s covering `seconds` of game time.
    void Play(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 2.05 seconds gives 123 frames even if the float
        // product lands a hair below 123, where plain truncation would give 122.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame)
            scene->Frame(1.0f / 60.0f);
    }

    engine::KeyValueStore& store() { return engine::KeyValueStore::Shared(); }
    std::string CampaignPath() const { return folder.Path() + "/saveCampaign Level.txt"; }
    std::string BossPath() const { return folder.Path() + "/saveBoss Level.txt"; }
    static std::string Bytes(const std::string& path) {
        return engine::FileSystem::ReadText(path, 1 << 24).value_or("<none>");
    }

    engine::testing::TempFolder folder;
    std::shared_ptr<engine::ManualClock> clock;
    // The manager holds a pointer to this catalogue, so it must outlive the scene. Members are
    // destroyed in reverse order, which is why the scene is declared after it.
    game::WeaponData skins;
    std::unique_ptr<engine::Scene> scene;
};

// Joins copies with commas and no trailing one: three times "1" gives "1,1,1", and a count of zero
// gives an empty string.
std::string Repeat(const std::string& element, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + element;
    return out;
}

// Skin 0 is written outside the loop as worn (state 2) and the others as locked (state 0). A count
// of 0 therefore gives the same single record as a count of 1.
std::string FirstRunSkins(int count) {
    std::string out = R"({"Items":[{"skinIndex":0,"state":2})";
    for (int i = 1; i < count; ++i) out += R"(,{"skinIndex":)" + std::to_string(i) + R"(,"state":0})";
    return out + "]}";
}

using Value = std::variant<int, std::string>;
// The alternative held by the value decides which getter ExpectKeys calls. The key is only a view,
// so the text behind it must outlive the record.
struct KeyValue {
    std::string_view key;
    Value value;
};

// Every key of the store as the first-run initialisation leaves it, before the day check.
std::vector<KeyValue> FirstRunKeys(int skins) {
    // An index of -1 means nothing chosen or passed yet, since 0 is already a real skin or level.
    // "None" and "000" are deliberately not dates: the first stands for no VIP purchase, and the
    // second makes the day check that follows start a new day.
    return {
        {GameManager::FIRST_GAME, 1},
        {GameManager::SKIN_INDEX, 0},
        {GameManager::WEAPON_INDEX, -1},
        {GameManager::ARMOR_INDEX, -1},
        {GameManager::HELMET_INDEX, -1},
        {GameManager::RING_INDEX, -1},
        {GameManager::BOOT_INDEX, -1},
        {GameManager::MAX_ID, 0},
        {GameManager::SKIN_NAME, std::string("default")},
        {GameManager::COIN, 0},
        {GameManager::GEM, 0},
        {GameManager::MAX_LEVEL_PASS_CP, -1},
        {GameManager::MAX_LEVEL_PASS_SURVIVAL, -1},
        {GameManager::STAGE_REWARD_INFOR, R"({"Items":[)" + Repeat("false", 20) + "]}"},
        {GameManager::SOUND, 1},
        {GameManager::MUSIC, 1},
        {GameManager::HE_SO, 1},
        {GameManager::DAY_BUY_VIP, std::string("None")},
        {GameManager::GET_FREE_REWARD, 0},
        {GameManager::WIN_NEW_CAMPAIGN, 0},
        {GameManager::WIN_CAMPAIGN_COUNT, 0},
        {GameManager::WIN_SURVIVAL, 0},
        {GameManager::WIN_CAMPAIGN_3_STAR, 0},
        {GameManager::UPGRADE_COUNT, 0},
        {GameManager::JOIN_ONE_BOSS_MODE, 0},
        {GameManager::WIN_10_ALL_MODE, 0},
        {GameManager::TIME_DAY, std::string("000")},
        {GameManager::QUEST_INFOR, R"({"Items":[)" + Repeat("1", 10) + "]}"},
        {GameManager::TIME_COUNT_REWARD, 0},
        {GameManager::SKIN_INFOR, FirstRunSkins(skins)},
        {GameManager::ITEM_INFOR, std::string(R"({"Items":[]})")},
    };
}

// The fallbacks -999 and "<absent>" match no expected value, so a key that was never written fails
// the check instead of passing as 0 or an empty text.
void ExpectKeys(engine::KeyValueStore& store, const std::vector<KeyValue>& keys) {
    for (const KeyValue& kv : keys) {
        if (const int* number = std::get_if<int>(&kv.value))
            EXPECT_EQ(store.GetInt(kv.key, -999), *number) << kv.key;
        else
            EXPECT_EQ(store.GetString(kv.key, "<absent>"), std::get<std::string>(kv.value)) << kv.key;
    }
}

// Only level 0 has a record at first, open (lvType 1) and without stars. Later levels get theirs
// when the level before them is won.
const std::string kFirstCampaign = R"({"data":[{"index":0,"lvType":1,"star":0}]})";

TEST_F(GameManagerTest, FirstRunWritesEveryKeyAndBothFiles) {
    GameManager& gm = Launch();
    ASSERT_EQ(GameManager::ins, &gm);
    // The launch has already run both the initialisation and the day check. Wiping the store, the
    // files and their backups and then calling the initialisation by itself shows its values
    // before the day check alters them.
    store().DeleteAll();
    for (const std::string& file : {CampaignPath(), BossPath()}) {
        std::remove(file.c_str());
        std::remove((file + ".bak").c_str());
    }
    gm.IsFirstPlayGame();

    ExpectKeys(store(), FirstRunKeys(kSkins));
    for (std::string_view untouched :
         {GameManager::TIME_REWARD, GameManager::IS_CAN_GET_REWARD, std::string_view("Is Remove Ads")})
        EXPECT_FALSE(store().HasKey(untouched)) << untouched;
    EXPECT_EQ(Bytes(CampaignPath()), kFirstCampaign);
    // Only the start of the file is compared: boss 0 is open and boss 1 locked, both at full
    // health. The number of bosses is checked by the next test.
    EXPECT_NE(Bytes(BossPath())
                  .find(R"({"data":[{"index":0,"lvType":1,"percent":1.0,"isMaxHealth":true},)"
                        R"({"index":1,"lvType":0,"percent":1.0,"isMaxHealth":true},)"),
              std::string::npos);
    EXPECT_EQ(gm.skinInfors.size(), static_cast<size_t>(kSkins));
    EXPECT_TRUE(gm.itemInfors.empty());
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
}

TEST_F(GameManagerTest, FirstLaunchThenStartsTheDay) {
    GameManager& gm = Launch();
    // Starts from the same table as the bare initialisation and changes just what the day check
    // touches: the day text becomes the current time, and two reward keys appear. The manual clock
    // stands still during the launch, so the texts can be compared exactly.
    std::vector<KeyValue> keys = FirstRunKeys(kSkins);
    const std::string now = game::DateText::Write(clock->Now());
    for (KeyValue& kv : keys)
        if (kv.key == GameManager::TIME_DAY) kv.value = now;
    keys.push_back({GameManager::TIME_REWARD, now});
    keys.push_back({GameManager::IS_CAN_GET_REWARD, 1});
    ExpectKeys(store(), keys);
    EXPECT_EQ(gm.heSo, 1);
    EXPECT_EQ(gm.GetCampaignLevel().data.size(), 1u);
    EXPECT_EQ(gm.BossInfor().data.size(), 20u);
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
}

TEST_F(GameManagerTest, SkinListHasOneRecordEvenWithNoSkinCatalogue) {
    // Must happen before the launch, because the creation step sizes the skin list from the
    // catalogue.
    skins.weaponDatas.clear();
    GameManager& gm = Launch();
    EXPECT_EQ(store().GetString(GameManager::SKIN_INFOR), FirstRunSkins(1));
    EXPECT_EQ(gm.skinInfors.size(), 1u);
}

// The calendar date decides, not the time elapsed: 23 hours within one day reset nothing, while
// one minute across midnight does. A date that moved backwards counts as new too, and the year is
// compared as well as day and month.
TEST_F(GameManagerTest, DayCheckResetsOnlyOnANewCalendarDay) {
    const struct {
        const char* name;
        DateTime last;
        DateTime next;
        int canGetReward;
        bool reset;
    } cases[] = {
        {"a minute later", {2025, 3, 10, 12, 0, 0}, {2025, 3, 10, 12, 1, 0}, 0, false},
        {"a minute later, count halted", {2025, 3, 10, 12, 0, 0}, {2025, 3, 10, 12, 1, 0}, 1, false},
        {"twenty-three hours later", {2025, 3, 10, 0, 30, 0}, {2025, 3, 10, 23, 30, 0}, 0, false},
        {"a minute after midnight", {2025, 3, 10, 23, 59, 0}, {2025, 3, 11, 0, 0, 0}, 0, true},
        {"the clock set back a day", {2025, 3, 10, 12, 0, 0}, {2025, 3, 9, 12, 0, 0}, 0, true},
        {"the same day a year later", {2025, 3, 10, 12, 0, 0}, {2026, 3, 10, 12, 0, 0}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store().DeleteAll();
        // The store is empty at this point, so the first launch stamps the day with this moment.
        // The second launch then compares it with the next one.
        clock->Set(c.last);
        GameManager* gm = &Launch();
        gm->WinCampaignCount(3);
        gm->SetTimeOnline(100);
        gm->SetCanGetReward(c.canGetReward);

        clock->Set(c.next);
        gm = &Launch();
        EXPECT_EQ(gm->WinCampaignCount(), c.reset ? 0 : 3);
        EXPECT_EQ(gm->Day(), game::DateText::Write(c.reset ? c.next : c.last));
        EXPECT_EQ(gm->GetRewardCheck(), c.reset ? 1 : c.canGetReward);
        EXPECT_EQ(gm->OnlineTime, c.reset ? 0 : 100);
        Play(1.5f);
        // The online count runs only while the reward flag is 0, and a reset sets that flag to 1.
        // From a stored 100, 1.5 seconds of play add one whole second and give 101; a halted count
        // stays at 100, and after a reset it stays at 0.
        const bool counting = !c.reset && c.canGetReward == 0;
        EXPECT_EQ(gm->GetTimeOnline(), c.reset ? 0 : (counting ? 101 : 100));
    }
}

TEST_F(GameManagerTest, VipCoefficientHoldsForSevenDays) {
    const DateTime now{2025, 3, 10, 12, 0, 0};
    // The limit is exclusive: 6 days 23 hours is 601,200 seconds, below the 604,800 of seven days,
    // so the coefficient stays 2, while exactly 604,800 gives 1. A purchase dated in the future
    // still counts as running.
    const struct {
        const char* name;
        std::string bought;
        int heSo;
    } cases[] = {
        {"never", "None", 1},
        {"6 days 23 hours ago", game::DateText::Write(now.AddSeconds(-(6 * 86400 + 23 * 3600))), 2},
        {"exactly 7 days ago", game::DateText::Write(now.AddSeconds(-7 * 86400)), 1},
        {"a month ago", game::DateText::Write(now.AddSeconds(-30 * 86400)), 1},
        {"tomorrow", game::DateText::Write(now.AddSeconds(86400)), 2},
    };
    clock->Set(now);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager& first = Launch();
        first.DayBuyVip(c.bought);
        // The store is not wiped between cases, so both values are written anew each time.
        // Starting from 2 also means that a result of 1 can only come from the second launch
        // resetting it.
        first.HeSo(2);
        GameManager& gm = Launch();
        // The field and the getter are checked separately, because a reset has to reach both.
        EXPECT_EQ(gm.heSo, c.heSo);
        EXPECT_EQ(gm.HeSo(), c.heSo);
    }
}

TEST_F(GameManagerTest, OnlineCountStopsAtItsCap) {
    GameManager* gm = &Launch();
    gm->SetCanGetReward(0);
    // One second below the cap of 3780. The 1.2 seconds played after the relaunch contain one full
    // second and reach it, and three more seconds must not pass it.
    gm->SetTimeOnline(3779);
    // One minute later is still the same calendar day, so the relaunch keeps the stored count
    // instead of resetting it.
    clock->Advance(60);
    gm = &Launch();
    Play(1.2f);
    EXPECT_EQ(gm->GetTimeOnline(), 3780);
    EXPECT_EQ(gm->OnlineTime, 3780);
    Play(3.0f);
    EXPECT_EQ(gm->GetTimeOnline(), 3780);
    EXPECT_EQ(scene->scheduler().RoutineCount(), 0u) << "the routine ends on its own at the cap";
}

TEST_F(GameManagerTest, StartTimeTwiceStillCountsOneSecondPerSecond) {
    GameManager& gm = Launch();
    // A second call must not leave two counting routines running side by side: two would read 4
    // after two seconds. The extra 0.05 seconds leave three frames of room for rounding in the
    // summed frame times.
    gm.StartTime();
    gm.StartTime();
    Play(2.05f);
    EXPECT_EQ(gm.GetTimeOnline(), 2);
    gm.ResetTime();
    Play(2.0f);
    // A count that simply ran on through ResetTime would read 4 here.
    EXPECT_EQ(gm.GetTimeOnline(), 2);
}

TEST_F(GameManagerTest, SettersRefuseValuesOutOfRangeAndWriteNothing) {
    GameManager& gm = Launch();
    using Setter = std::function<void(GameManager&, int)>;
    // Each setter is stored as a callable taking the manager and a value, so one loop serves them
    // all. Names that are both getter and setter, such as HeSo, need a cast to the one-argument
    // form, since the overloaded name alone is ambiguous.
    const struct {
        const char* name;
        Setter set;
        std::string_view key;
        // Values sit right at the limits: with 22 skins, 21 is taken and 22 refused; campaign
        // level 399 is taken and 400 refused; online time 3780 is taken and 3781 refused. For the
        // weapon slot -1 is valid and empties it, while 0 is refused.
        int value;
        bool accepted;
    } cases[] = {
        {"coins", &GameManager::SetCoin, GameManager::COIN, 250, true},
        {"coins below zero", &GameManager::SetCoin, GameManager::COIN, -1, false},
        {"gems below zero", &GameManager::SetGem, GameManager::GEM, -40, false},
        {"last skin", &GameManager::SetSkinIndex, GameManager::SKIN_INDEX, kSkins - 1, true},
        {"skin past the list", &GameManager::SetSkinIndex, GameManager::SKIN_INDEX, kSkins, false},
        {"skin -1", &GameManager::SetSkinIndex, GameManager::SKIN_INDEX, -1, false},
        {"weapon slot emptied", &GameManager::SetWeaponIndex, GameManager::WEAPON_INDEX, -1, true},
        {"weapon slot id 0", &GameManager::SetWeaponIndex, GameManager::WEAPON_INDEX, 0, false},
        {"boot slot id -2", &GameManager::SetBootIndex, GameManager::BOOT_INDEX, -2, false},
        {"last campaign level", &GameManager::SetMaxCampaignLevelPass, GameManager::MAX_LEVEL_PASS_CP, 399,
         true},
        {"past the campaign", &GameManager::SetMaxCampaignLevelPass, GameManager::MAX_LEVEL_PASS_CP, 400,
         false},
        {"sound 2", &GameManager::SetSound, GameManager::SOUND, 2, false},
        {"online time at the cap", &GameManager::SetTimeOnline, GameManager::TIME_COUNT_REWARD, 3780, true},
        {"online time past the cap", &GameManager::SetTimeOnline, GameManager::TIME_COUNT_REWARD, 3781,
         false},
        {"reward flag 2", &GameManager::SetCanGetReward, GameManager::IS_CAN_GET_REWARD, 2, false},
        {"max id below zero", &GameManager::SetaMaxID, GameManager::MAX_ID, -1, false},
        {"coefficient 3", static_cast<void (GameManager::*)(int32_t)>(&GameManager::HeSo), GameManager::HE_SO,
         3, false},
        {"six free rewards", static_cast<void (GameManager::*)(int32_t)>(&GameManager::GetFreeRewardCount),
         GameManager::GET_FREE_REWARD, 6, false},
        {"negative win count", static_cast<void (GameManager::*)(int32_t)>(&GameManager::WinCampaignCount),
         GameManager::WIN_CAMPAIGN_COUNT, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Clear();
        // One manager serves the whole table, so accepted values carry over and the old value is
        // read afresh for each case. "last skin" leaves 21 in the store, and the following refusal
        // of 22 must leave 21 there.
        const int before = store().GetInt(c.key, -999);
        c.set(gm, c.value);
        EXPECT_EQ(store().GetInt(c.key, -999), c.accepted ? c.value : before);
        EXPECT_EQ(Log::Contains("refused"), !c.accepted);
    }
}

TEST_F(GameManagerTest, ListAndDateSettersRefuseUnsoundValues) {
    GameManager& gm = Launch();
    const std::string stages = store().GetString(GameManager::STAGE_REWARD_INFOR);
    const std::string quests = store().GetString(GameManager::QUEST_INFOR);
    const std::string day = gm.Day();
    gm.SetStageReward(20);
    gm.SetStageReward(-1);
    // The quest list must hold exactly ten states, so nine are refused as a whole rather than
    // padded.
    gm.DailyQuestState(std::vector<game::QuestState>(9, game::QuestState::Get));
    gm.Day("yesterday");
    gm.DayBuyVip("");
    gm.TimeReward("");
    gm.BossInfor(game::PlayerBossLevelData{});
    gm.SetCampaignLevel(game::PlayerCampaignLevelData{});
    EXPECT_EQ(store().GetString(GameManager::STAGE_REWARD_INFOR), stages);
    EXPECT_EQ(store().GetString(GameManager::QUEST_INFOR), quests);
    EXPECT_EQ(gm.Day(), day);
    EXPECT_EQ(gm.DayBuyVip(), "None");
    // The launch stamped the reward time and the day from the same clock reading, so the day text
    // also serves as the expected reward time.
    EXPECT_EQ(gm.TimeReward(), day);
    EXPECT_EQ(gm.BossInfor().data.size(), 20u);
    EXPECT_EQ(Bytes(CampaignPath()), kFirstCampaign);
    // Eight refused calls, one line each; the launch itself adds none.
    EXPECT_EQ(Log::Lines().size(), 8u);
}

TEST_F(GameManagerTest, StageRewardMarksOneStage) {
    GameManager& gm = Launch();
    gm.SetStageReward(3);
    // The list has one flag for each of the 20 stages, numbered from 0, so index 19 is the last
    // that can be marked.
    std::vector<bool> expected(20, false);
    expected[3] = true;
    EXPECT_EQ(gm.GetStageReward(), expected);
}

TEST_F(GameManagerTest, FirstWinsOpenTheNextLevelOnce) {
    GameManager& gm = Launch();
    // A first win does two things: level 0 becomes passed (lvType 2) with its stars, and a record
    // for level 1 is appended as open with none.
    gm.UpdateCampaignLevel({0, LevelType::Pass, 2});
    EXPECT_EQ(Bytes(CampaignPath()),
              R"({"data":[{"index":0,"lvType":2,"star":2},{"index":1,"lvType":1,"star":0}]})");
    gm.UpdateCampaignLevel({0, LevelType::Pass, 2});  // a repeated first win adds nothing
    // Raises the stars of a level already passed; the list of open levels does not grow.
    gm.UpgradeStarCampaignLevel({0, LevelType::Pass, 3});
    EXPECT_EQ(Bytes(CampaignPath()),
              R"({"data":[{"index":0,"lvType":2,"star":3},{"index":1,"lvType":1,"star":0}]})");
    gm.UpdateCampaignLevel({5, LevelType::Pass, 1});  // not open yet
    gm.UpgradeStarCampaignLevel({1, LevelType::Pass, 4});
    EXPECT_EQ(gm.GetCampaignLevel().data.size(), 2u);
    // The log has not been cleared since the launch, so this is the total for the whole test so
    // far.
    EXPECT_EQ(Log::Lines().size(), 2u);

    game::PlayerCampaignLevelData last;
    // Levels 0 to 398 are passed and 399 is open, so the win below is a genuine first win and
    // would open a level 400 if nothing stopped it. Writing the field directly avoids playing
    // through 399 wins.
    for (int i = 0; i < 400; ++i) last.data.push_back({i, i < 399 ? LevelType::Pass : LevelType::Unlock, 1});
    gm.campaignLevelData = last;
    gm.UpdateCampaignLevel({399, LevelType::Pass, 3});
    EXPECT_EQ(gm.GetCampaignLevel().data.size(), 400u) << "no level opens past the campaign's end";
}

TEST_F(GameManagerTest, StarsInAStageCountOnlyReachedStages) {
    GameManager& gm = Launch();
    EXPECT_EQ(gm.GetStarInStage(0), 0);
    game::PlayerCampaignLevelData campaign;
    // Stars repeat as 1, 2, 3. A stage spans 20 levels, so stage 0 adds up to 39, and stage 1 has
    // only levels 20 to 24 so far, worth 3 + 1 + 2 + 3 + 1 = 10.
    for (int i = 0; i < 25; ++i) campaign.data.push_back({i, LevelType::Pass, 1 + i % 3});
    gm.SetCampaignLevel(campaign);
    // Level 19 is the last of stage 0. With 18 as the highest level passed, stage 1 is not reached
    // and counts 0 although its records hold stars; with 19 they count.
    gm.SetMaxCampaignLevelPass(18);
    EXPECT_EQ(gm.GetStarInStage(1), 0);
    gm.SetMaxCampaignLevelPass(19);
    int expected = 0;
    for (int i = 20; i < 25; ++i) expected += 1 + i % 3;
    EXPECT_EQ(gm.GetStarInStage(1), expected);
    int firstStage = 0;
    for (int i = 0; i < 20; ++i) firstStage += 1 + i % 3;
    EXPECT_EQ(gm.GetStarInStage(0), firstStage);
}

// Goes around the game's own saving, so the backup stays as it was. The temporary stream closes at
// the end of the statement, which puts the text on disk before the next launch reads it.
void WriteRaw(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Each case damages one piece of a stored game, relaunches, and checks what the game recovered;
// the coins stand for "the rest of the progress", which must survive every case.
TEST_F(GameManagerTest, DamagedProgressIsRecoveredAndTheRestKept) {
    using Step = std::function<void(GameManagerTest&, GameManager&)>;
    const struct {
        const char* name;
        // Runs while the first manager is still alive and changes what is stored; the check runs
        // against the manager of the following launch.
        Step damage;
        Step check;
        const char* logged;  // a fragment of the recovery line
    } cases[] = {
        {"campaign file not JSON, no backup",
         [](GameManagerTest& t, GameManager&) {
             // The text is cut off in the middle of a record. The backup goes too, so that the
             // level list has to be rebuilt instead of restored.
             WriteRaw(t.CampaignPath(), R"({"data":[{"index":0,"lvTy)");
             std::remove((t.CampaignPath() + ".bak").c_str());
         },
         [](GameManagerTest& t, GameManager& gm) {
             // Rebuilt from the highest level passed, which is 2: levels 0 to 2 as passed plus
             // level 3 as open make four. The stars cannot be recovered that way, so level 2 comes
             // back with 1 although it was saved with 3.
             ASSERT_EQ(gm.campaignLevelData.data.size(), 4u);
             EXPECT_EQ(gm.campaignLevelData.data[2].lvType, LevelType::Pass);
             EXPECT_EQ(gm.campaignLevelData.data[2].star, 1);
             EXPECT_EQ(gm.campaignLevelData.data[3].lvType, LevelType::Unlock);
             EXPECT_EQ(Bytes(t.CampaignPath() + ".corrupt"), R"({"data":[{"index":0,"lvTy)");
             EXPECT_EQ(gm.GetCampaignLevel().data.size(), 4u);
         },
         "rebuilt from \"Max pass campaign\""},
        {"campaign file and backup missing",
         [](GameManagerTest& t, GameManager&) {
             std::remove(t.CampaignPath().c_str());
             std::remove((t.CampaignPath() + ".bak").c_str());
         },
         [](GameManagerTest& t, GameManager& gm) {
             EXPECT_EQ(gm.campaignLevelData.data.size(), 4u);
             // There was no damaged text to set aside, so no such copy may appear.
             EXPECT_FALSE(engine::FileSystem::Exists(t.CampaignPath() + ".corrupt"));
         },
         "is missing"},
        {"campaign levels out of order, backup too",
         [](GameManagerTest& t, GameManager&) {
             // Well-formed JSON whose first record has index 1 where 0 is due. The backup has the
             // same flaw, so it cannot serve either.
             WriteRaw(t.CampaignPath(), R"({"data":[{"index":1,"lvType":1,"star":0}]})");
             WriteRaw(t.CampaignPath() + ".bak", R"({"data":[{"index":1,"lvType":1,"star":0}]})");
         },
         [](GameManagerTest&, GameManager& gm) { EXPECT_EQ(gm.campaignLevelData.data.size(), 4u); },
         "out of order"},
        {"boss file not JSON, no backup",
         [](GameManagerTest& t, GameManager&) {
             WriteRaw(t.BossPath(), "{\"data\":[");
             std::remove((t.BossPath() + ".bak").c_str());
         },
         [](GameManagerTest& t, GameManager& gm) {
             const game::PlayerBossLevelData boss = gm.BossInfor();
             // The key-value store offers nothing to rebuild bosses from, so the list returns to
             // its first state: 20 bosses with the first one open.
             ASSERT_EQ(boss.data.size(), 20u);
             EXPECT_EQ(boss.data[0].lvType, LevelType::Unlock);
             EXPECT_EQ(Bytes(t.BossPath() + ".corrupt"), "{\"data\":[");
         },
         "boss progress reset"},
        {"item list undecodable",
         [](GameManagerTest& t, GameManager&) {
             t.store().SetString(GameManager::ITEM_INFOR, "{\"Items\":[{");
         },
         [](GameManagerTest& t, GameManager& gm) {
             EXPECT_TRUE(gm.itemInfors.empty());
             // The slot still named item 1, which is gone with the list, so it has to be emptied.
             EXPECT_EQ(gm.GetWeaponIndex(), -1);
             EXPECT_EQ(t.store().GetString(GameManager::ITEM_INFOR), R"({"Items":[]})");
             EXPECT_EQ(gm.GetMaxID(), 2) << "ids already issued stay used";
         },
         "owned items are lost"},
        {"item record out of range",
         [](GameManagerTest& t, GameManager&) {
             t.store().SetString(GameManager::ITEM_INFOR,
                                 R"({"Items":[{"id":1,"index":3,"state":2,"upgradeCount":11,"itemType":0},)"
                                 R"({"id":2,"index":30,"state":1,"upgradeCount":4,"itemType":7}]})");
             // The slot holds the item's id, which is 1, not its index, which is 3.
             t.store().SetInt(GameManager::WEAPON_INDEX, 1);
         },
         [](GameManagerTest&, GameManager& gm) {
             ASSERT_EQ(gm.itemInfors.size(), 1u) << "a record of no known slot is dropped";
             EXPECT_EQ(gm.itemInfors[0].id, 1);
             EXPECT_EQ(gm.itemInfors[0].upgradeCount, 10) << "a level past 10 keeps the piece, at level 10";
             EXPECT_EQ(gm.GetWeaponIndex(), 1) << "and it is still worn";
         },
         "dropped item id 2"},
        {"skin list undecodable",
         [](GameManagerTest& t, GameManager&) { t.store().SetString(GameManager::SKIN_INFOR, "garbage"); },
         [](GameManagerTest&, GameManager& gm) {
             ASSERT_EQ(gm.skinInfors.size(), static_cast<size_t>(kSkins));
             // Only the number of the worn skin survives, kept under its own key. Skin 5 is
             // equipped from it, and skin 0, worn on a first run, comes back locked.
             EXPECT_EQ(gm.skinInfors[5].state, game::EquipmentState::Equip);
             EXPECT_EQ(gm.skinInfors[0].state, game::EquipmentState::Lock);
             EXPECT_EQ(gm.GetSkinIndex(), 5);
         },
         "rebuilt with skin 5 worn"},
        {"skin list shorter than the catalogue",
         [](GameManagerTest& t, GameManager&) {
             t.store().SetString(GameManager::SKIN_INFOR, R"({"Items":[{"skinIndex":0,"state":1},)"
                                                          R"({"skinIndex":1,"state":2}]})");
         },
         [](GameManagerTest&, GameManager& gm) {
             ASSERT_EQ(gm.skinInfors.size(), static_cast<size_t>(kSkins));
             // The two records that exist are kept as they are: skin 1 stays equipped even though
             // the separately stored skin number is 5. The missing ones are appended as locked.
             EXPECT_EQ(gm.skinInfors[1].state, game::EquipmentState::Equip);
             EXPECT_EQ(gm.skinInfors[21].state, game::EquipmentState::Lock);
         },
         "extended from 2 to 22 skins"},
        {"stage rewards undecodable",
         [](GameManagerTest& t, GameManager&) { t.store().SetString(GameManager::STAGE_REWARD_INFOR, "{}"); },
         [](GameManagerTest&, GameManager& gm) {
             // The text "{}" is valid JSON but has no "Items" list, so it counts as undecodable
             // and the 20 flags start over.
             EXPECT_EQ(gm.GetStageReward(), std::vector<bool>(20, false));
         },
         "\"Stage Infor\" text \"{}\" cannot be decoded"},
        {"quest states unknown",
         [](GameManagerTest& t, GameManager&) {
             // The last state, 7, is no known quest state, and one bad entry discards the whole
             // list.
             t.store().SetString(GameManager::QUEST_INFOR, R"({"Items":[1,1,1,1,1,1,1,1,1,7]})");
         },
         [](GameManagerTest&, GameManager& gm) {
             EXPECT_EQ(gm.DailyQuestState(), std::vector<game::QuestState>(10, game::QuestState::CantGet));
         },
         "\"Quest Infor\" text"},
        {"day text unreadable",
         [](GameManagerTest& t, GameManager& gm) {
             t.store().SetString(GameManager::TIME_DAY, "31.02.2025");
             // A count above zero makes the reset visible after the relaunch.
             gm.WinCampaignCount(4);
         },
         [](GameManagerTest& t, GameManager& gm) {
             EXPECT_EQ(gm.WinCampaignCount(), 0) << "taken as a new day";
             EXPECT_EQ(gm.Day(), game::DateText::Write(t.clock->Now()));
         },
         "is not a date; taken as a new day"},
        {"VIP text unreadable",
         [](GameManagerTest& t, GameManager&) { t.store().SetString(GameManager::DAY_BUY_VIP, "soon"); },
         [](GameManagerTest&, GameManager& gm) {
             EXPECT_EQ(gm.heSo, 1);
             EXPECT_EQ(gm.DayBuyVip(), "None");
         },
         "reset to \"None\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts as a first run. The set-aside copies are removed too, or one left by an
        // earlier case would break the check that none exists.
        store().DeleteAll();
        for (const std::string& path :
             {CampaignPath(), BossPath(), CampaignPath() + ".corrupt", BossPath() + ".corrupt",
              CampaignPath() + ".bak", BossPath() + ".bak"})
            std::remove(path.c_str());
        GameManager* gm = &Launch();
        // Wins go in ascending order because a level has a record only once the one before it is
        // passed. The result is four records, 0 to 2 passed and 3 open, with 2 as the highest
        // level passed.
        for (int level = 0; level < 3; ++level) {
            gm->UpdateCampaignLevel({level, LevelType::Pass, 3});
            gm->SetMaxCampaignLevelPass(level);
        }
        gm->SetItemInfor({{1, 3, game::EquipmentState::Equip, 2, game::ItemType::Weapon},
                          {2, 30, game::EquipmentState::UnLock, 1, game::ItemType::Ring}});
        gm->SetWeaponIndex(1);
        gm->SetaMaxID(2);
        gm->SetSkinIndex(5);
        gm->SetCoin(1234);
        c.damage(*this, *gm);

        // Whatever the setup and the damage logged is dropped, so the expected fragment can only
        // come from the relaunch.
        Log::Clear();
        gm = &Launch();
        c.check(*this, *gm);
        EXPECT_TRUE(Log::Contains(c.logged)) << (Log::Lines().empty() ? "(no line)" : Log::Lines().front());
        EXPECT_EQ(gm->GetCoin(), 1234);
    }
}

}  // namespace
