/*
 * Holds the player's progress in two places: single values and JSON lists in the key-value store,
 * campaign and boss levels in two save files. Awake fixes the file paths, lets IsFirstPlayGame
 * fill or repair both places, then runs the day check and works out the VIP coefficient, each of
 * which needs the keys to exist. Setters refuse values outside their range or shape with a log
 * line, while loaders repair what they find and store the repair. The skin, item and campaign
 * lists are also kept live in members, and the methods that change them write them back.
 */
#include "game/progress/GameManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/equipment/ItemRules.h"
#include "game/progress/DateText.h"
#include "game/progress/JsonHelper.h"
#include "game/progress/SavingDataWithJson.h"

namespace game {

GameManager* GameManager::ins = nullptr;

namespace {

using engine::Log;

constexpr int64_t SECONDS_PER_DAY = 86400;

// The counters the daily reset clears, in the order it clears them.
constexpr std::array<std::string_view, 8> DAILY_COUNTERS = {
    GameManager::GET_FREE_REWARD,     GameManager::WIN_NEW_CAMPAIGN, GameManager::WIN_CAMPAIGN_COUNT,
    GameManager::WIN_CAMPAIGN_3_STAR, GameManager::UPGRADE_COUNT,    GameManager::JOIN_ONE_BOSS_MODE,
    GameManager::WIN_10_ALL_MODE,     GameManager::WIN_SURVIVAL};

// Ties an equipment slot to the store key that holds the id of the piece worn there.
struct SlotKey {
    ItemType slot;
    std::string_view key;
};
// First-run set-up, slot access and CheckSlotKeys all go through this table. An item type without
// a row reads as -1 and is refused on writing.
constexpr std::array<SlotKey, 5> SLOT_KEYS = {{{ItemType::Weapon, GameManager::WEAPON_INDEX},
                                               {ItemType::Armor, GameManager::ARMOR_INDEX},
                                               {ItemType::Helmet, GameManager::HELMET_INDEX},
                                               {ItemType::Ring, GameManager::RING_INDEX},
                                               {ItemType::Boot, GameManager::BOOT_INDEX}}};

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Shared();
}

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// Stored texts quoted in log lines are cut, so a huge damaged text does not flood the log.
std::string Excerpt(const std::string& text) {
    constexpr size_t kMax = 80;
    return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

// A missing key reads as 0. Keys whose empty value is something else, such as -1 for a slot,
// therefore have to be written during first-run set-up.
int32_t GetInt(std::string_view key) {
    return Store().GetInt(key, 0);
}

// Stores `value` under `key` when it lies in [min, max]; otherwise refuses with a log line.
void SetRanged(std::string_view key, int32_t value, int32_t min, int32_t max) {
    if (value < min || value > max) {
        Log::Warning("progress: refused " + std::to_string(value) + " for " + Quoted(key) + " (allowed " +
                     std::to_string(min) + " to " + std::to_string(max) + "); nothing written");
        return;
    }
    Store().SetInt(key, value);
}

// A count read back within [min, max]; a stored value outside (written by something else) is
// clamped, stored again and logged, so a count never runs backwards or past its cap.
int32_t GetClamped(std::string_view key, int32_t min, int32_t max) {
    const int32_t value = GetInt(key);
    if (value >= min && value <= max) return value;
    const int32_t clamped = std::clamp(value, min, max);
    Log::Warning("progress: " + Quoted(key) + " held " + std::to_string(value) + "; clamped to " +
                 std::to_string(clamped));
    Store().SetInt(key, clamped);
    return clamped;
}

// A balance read back; a negative stored value (written by something else) reads as 0.
int32_t GetMoney(std::string_view key) {
    // Unlike GetClamped, this leaves the stored value as it is, so a negative balance is logged at
    // each read until a setter replaces it.
    const int32_t value = GetInt(key);
    if (value >= 0) return value;
    Log::Warning("progress: " + Quoted(key) + " held " + std::to_string(value) + "; read as 0");
    return 0;
}

// A date text, or the key's marker text when it has one ("000", "None").
bool IsDateOr(const std::string& text, std::string_view marker) {
    return (!marker.empty() && text == marker) || DateText::Read(text).has_value();
}

// An empty marker means that nothing but a date text is accepted. The text is stored as given, not
// rewritten in the fixed pattern, so readers must go through DateText::Read.
void SetDate(std::string_view key, const std::string& text, std::string_view marker) {
    if (!IsDateOr(text, marker)) {
        Log::Warning("progress: refused " + Quoted(text) + " for " + Quoted(key) + " (not a date text" +
                     (marker.empty() ? std::string() : " or " + Quoted(marker)) + "); nothing written");
        return;
    }
    Store().SetString(key, text);
}

// Whether a decoded list element holds values the game can use.
bool IsSound(bool) {
    // Both truth values are usable; the overload exists so that DecodeSound also works for the
    // list of claimed stage rewards.
    return true;
}
bool IsSound(QuestState state) {
    return IsEnumMember(state);
}
bool IsSound(const SkinInfor& skin) {
    return IsEnumMember(skin.state);
}
// Ids start at 1 because -1 stands for an empty slot. An owned piece is either worn or unlocked,
// so Lock is refused here although it is a member of the enum and valid for skins.
bool IsSound(const ItemInfor& item) {
    return item.id >= 1 && IsEnumMember(item.state) && item.state != EquipmentState::Lock &&
           IsEnumMember(item.itemType) && item.itemType != ItemType::None &&
           item.upgradeCount >= ItemRules::MIN_LEVEL && item.upgradeCount <= ItemRules::MAX_LEVEL;
}

// Checks one entry by itself; that entries stand in level order is checked by IsSoundCampaign.
bool IsSound(const PlayerCampaignLevelInfor& level) {
    return level.index >= 0 && level.index < GameManager::CAMPAIGN_LEVEL_COUNT &&
           IsEnumMember(level.lvType) && level.star >= 0 && level.star <= 3;
}

// A decoded list whose every element is sound, or nothing.
template <class T>
std::optional<std::vector<T>> DecodeSound(const std::string& text) {
    std::optional<std::vector<T>> list = JsonHelper::FromJson<T>(text);
    // One unsound element rejects the list as a whole. Owned items are decoded without this
    // helper, so that one bad record does not cost the player the others.
    if (!list) return std::nullopt;
    for (const T& element : *list)
        if (!IsSound(element)) return std::nullopt;
    return list;
}

// A fixed-length list key: a damaged text becomes `count` times `fallback`, a list of another
// length is cut or filled with `fallback`; either is stored again with a log line.
template <class T>
std::vector<T> DecodeFixedList(std::string_view key, size_t count, T fallback) {
    // The length matters to callers: SetStageReward indexes the result directly and relies on
    // getting exactly `count` entries back.
    const std::string text = Store().GetString(key);
    std::optional<std::vector<T>> list = DecodeSound<T>(text);
    if (!list) {
        Log::Warning("progress: " + Quoted(key) + " text " + Quoted(Excerpt(text)) +
                     " cannot be decoded; reset to its first-run value");
        std::vector<T> fresh(count, fallback);
        Store().SetString(key, JsonHelper::ToJson(fresh));
        return fresh;
    }
    if (list->size() != count) {
        Log::Warning("progress: " + Quoted(key) + " held " + std::to_string(list->size()) +
                     " entries instead of " + std::to_string(count) + "; resized");
        // Growing appends the fallback and keeps what was stored; shrinking drops entries from the
        // end.
        list->resize(count, fallback);
        Store().SetString(key, JsonHelper::ToJson(*list));
    }
    // The dereferenced optional is an lvalue, so without the move the whole vector would be
    // copied.
    return std::move(*list);
}

// The list may be shorter than the campaign but not empty, and each entry's index must equal its
// position. UpdateCampaignLevel and UpgradeStarCampaignLevel depend on this when they use a
// level's index as a vector index.
bool IsSoundCampaign(const PlayerCampaignLevelData& campaign) {
    if (campaign.data.empty() ||
        campaign.data.size() > static_cast<size_t>(GameManager::CAMPAIGN_LEVEL_COUNT))
        return false;
    for (size_t i = 0; i < campaign.data.size(); ++i)
        if (!IsSound(campaign.data[i]) || campaign.data[i].index != static_cast<int32_t>(i)) return false;
    return true;
}

// Bosses are stored as a complete list, so the size must match exactly, unlike the campaign list,
// which grows as levels open.
bool IsSoundBoss(const PlayerBossLevelData& boss) {
    if (boss.data.size() != static_cast<size_t>(GameManager::BOSS_COUNT)) return false;
    for (size_t i = 0; i < boss.data.size(); ++i) {
        const BossLevelInfor& b = boss.data[i];
        // The finite check is needed because a NaN compares false with both bounds and would pass
        // the range test.
        if (b.index != static_cast<int32_t>(i) || !IsEnumMember(b.lvType) || !std::isfinite(b.percent) ||
            b.percent < 0 || b.percent > 1)
            return false;
    }
    return true;
}

// Campaign progress as "Max pass campaign" tells it: levels 0 to maxPass won (one star each, the
// least a win earns) and the next one open.
PlayerCampaignLevelData CampaignUpTo(int32_t maxPass) {
    PlayerCampaignLevelData campaign;
    // With maxPass 2, passed is 3: levels 0, 1 and 2 are won and level 3 is open. With -1 nothing
    // is won and level 0 is open. When the last level is won, no open entry follows.
    const int32_t passed = std::clamp(maxPass + 1, 0, GameManager::CAMPAIGN_LEVEL_COUNT);
    for (int32_t i = 0; i < passed; ++i) campaign.data.push_back({i, LevelType::Pass, 1});
    if (passed < GameManager::CAMPAIGN_LEVEL_COUNT) campaign.data.push_back({passed, LevelType::Unlock, 0});
    return campaign;
}

// The highest level won in `campaign`, -1 when none: what "Max pass campaign" must at least hold.
int32_t HighestPassedLevel(const PlayerCampaignLevelData& campaign) {
    // The maximum is taken over the won entries, so an open level at the end does not count:
    // levels 0 to 2 passed and 3 unlocked give 2.
    int32_t passed = -1;
    for (const PlayerCampaignLevelInfor& level : campaign.data)
        if (level.lvType == LevelType::Pass) passed = std::max(passed, level.index);
    return passed;
}

// Every boss starts at a percent of 1, which is full health left, and the first one alone is open.
PlayerBossLevelData FirstRunBoss() {
    PlayerBossLevelData boss;
    for (int32_t i = 0; i < GameManager::BOSS_COUNT; ++i)
        boss.data.push_back({i, i == 0 ? LevelType::Unlock : LevelType::Lock, 1.0f, true});
    return boss;
}

// Moves a damaged save file aside (when there is one), writes `fresh` in its place, logs why.
template <class T>
void ReplaceSaveFile(const std::string& path, const T& fresh, const std::string& why,
                     const std::string& what) {
    // The old file is moved away before the write, because SaveData puts the fresh data at the
    // same path.
    if (engine::FileSystem::Exists(path)) engine::FileSystem::MoveAside(path);
    SavingDataWithJson::SaveData(fresh, path);
    Log::Warning("progress: save file " + path + " " + why + "; " + what);
}

}  // namespace

// ---- creation step ----

void GameManager::Awake() {
    ins = this;
    // The live lists start empty; IsFirstPlayGame fills them from the store or from first-run
    // values.
    skinInfors.clear();
    itemInfors.clear();
    const std::string base = engine::Application::persistentDataPath();
    campaignLevelPath = base + std::string(CAMPAIGN_FILE);
    bossLevelPath = base + std::string(BOSS_FILE);
    SavingDataWithJson::RemoveLeftovers(campaignLevelPath);
    SavingDataWithJson::RemoveLeftovers(bossLevelPath);
    // Must run before the steps below: the day check and the coefficient read keys that the first
    // run creates here. It also needs both file paths set above.
    IsFirstPlayGame();
    // One reading of the clock serves both checks, so they cannot fall on different sides of
    // midnight.
    const engine::DateTime now = engine::Clock::Current().Now();
    DayCheck(now);
    // Read after DayCheck, which may just have set the stored count back to 0.
    OnlineTime = GetTimeOnline();
    WorkOutHeSo(now);
}

void GameManager::OnDestroy() {
    // A later instance may already have taken over the pointer in its own Awake; it must not be
    // cleared by the older one going away.
    if (ins == this) ins = nullptr;
}

// Decides between a new day, which clears the daily progress and makes the reward available, and
// the same day, which resumes counting online time if the reward check is 0. Awake calls it once,
// so a day that changes during play is not noticed by this path.
void GameManager::DayCheck(const engine::DateTime& now) {
    const std::string stored = Day();
    // The marker is compared before any parsing because it is no date. First-run set-up stores it,
    // so the check in that same Awake takes the new-day path.
    bool newDay = stored == NO_DAY_YET;
    if (!newDay) {
        if (std::optional<engine::DateTime> last = DateText::Read(stored)) {
            // Day numbers are compared, not elapsed time: 23:59 and 00:01 the next morning are
            // different days. Any difference counts, so a clock set back to an earlier day also
            // starts a new one.
            newDay = last->DayNumber() != now.DayNumber();
        } else {
            Log::Warning("progress: " + Quoted(TIME_DAY) + " text " + Quoted(Excerpt(stored)) +
                         " is not a date; taken as a new day");
            newDay = true;
        }
    }
    if (newDay) {
        const std::string today = DateText::Write(now);
        Day(today);
        TimeReward(today);
        // With the check at 1 the online clock is not started, neither here nor by a later Awake
        // on the same day, until something sets it to 0.
        SetCanGetReward(1);
        ResetDailyQuest();
    } else if (GetRewardCheck() == 0) {
        StartTime();
    }
}

// Gives coefficient 2 while the VIP purchase is fewer than VIP_DAYS whole days old, otherwise 1.
// The result goes both to the store and to the member heSo, so the two agree after Awake.
void GameManager::WorkOutHeSo(const engine::DateTime& now) {
    int32_t coefficient = 1;
    const std::string bought = DayBuyVip();
    if (bought != NO_VIP) {
        if (std::optional<engine::DateTime> moment = DateText::Read(bought)) {
            // Whole days, truncated toward zero: a moment in the future counts as within the week.
            const int64_t days = (now.ToSeconds() - moment->ToSeconds()) / SECONDS_PER_DAY;
            if (days < VIP_DAYS) coefficient = 2;
        } else {
            Log::Warning("progress: " + Quoted(DAY_BUY_VIP) + " text " + Quoted(Excerpt(bought)) +
                         " is not a date; reset to " + Quoted(NO_VIP));
            // The bad text is replaced by the marker so that the warning does not come back at
            // every start; the coefficient stays 1.
            DayBuyVip(std::string(NO_VIP));
        }
    }
    HeSo(coefficient);
    heSo = coefficient;
}

// Does more than its name says: on a later run it loads and repairs the stored progress, and on
// the first run it creates it. The presence of the marker key decides which, not its value.
void GameManager::IsFirstPlayGame() {
    if (Store().HasKey(FIRST_GAME)) {
        LoadSkinInforOrRecover();
        campaignLevelData = LoadCampaignOrRecover();
        // A run cut short between a won level's file write and its key write left the key behind.
        if (const int32_t passed = HighestPassedLevel(campaignLevelData);
            GetMaxCampaignLevelPass() < passed) {
            Log::Warning("progress: " + Quoted(MAX_LEVEL_PASS_CP) + " raised to " + std::to_string(passed) +
                         ", the last level won in " + campaignLevelPath);
            Store().SetInt(MAX_LEVEL_PASS_CP, passed);
        }
        LoadBossOrRecover();  // repaired now, while its backup is still sound
        LoadItemInforOrRecover();
        return;
    }
    Store().SetInt(SKIN_INDEX, 0);
    // -1 means nothing worn. Without these writes the slots would read as 0, which CheckSlotKeys
    // would take for an unknown item id.
    for (const SlotKey& slot : SLOT_KEYS) Store().SetInt(slot.key, -1);
    Store().SetString(SKIN_NAME, "default");
    Store().SetInt(SOUND, 1);
    Store().SetInt(MUSIC, 1);
    ResetDailyQuest();
    Store().SetString(TIME_DAY, NO_DAY_YET);
    Store().SetString(DAY_BUY_VIP, NO_VIP);
    Store().SetInt(HE_SO, 1);
    const size_t skinCount = weaponData != nullptr ? weaponData->weaponDatas.size() : 0;
    skinInfors.clear();
    // Even without a weapon catalogue there is one skin, so skin 0 can be worn and matches the
    // index stored above.
    for (size_t i = 0; i < std::max<size_t>(skinCount, 1); ++i)
        skinInfors.push_back(
            {static_cast<int32_t>(i), i == 0 ? EquipmentState::Equip : EquipmentState::Lock});
    InitItemInfor();
    Store().SetString(SKIN_INFOR, JsonHelper::ToJson(skinInfors));
    Store().SetString(ITEM_INFOR, JsonHelper::ToJson(itemInfors));
    // Has to be stored before the save files are dealt with: if a campaign file turns out beyond
    // repair, LoadCampaignOrRecover rebuilds it from this key, and -1 yields a campaign with just
    // level 0 open.
    Store().SetInt(MAX_LEVEL_PASS_CP, -1);
    Store().SetInt(MAX_LEVEL_PASS_SURVIVAL, -1);
    Store().SetString(STAGE_REWARD_INFOR, JsonHelper::ToJson(std::vector<bool>(STAGE_COUNT, false)));
    // One surviving file is enough to take the rebuild path; the loader of the other then restores
    // it or creates it.
    if (SavingDataWithJson::Exists(campaignLevelPath) || SavingDataWithJson::Exists(bossLevelPath)) {
        RebuildStoreFromSaveFiles();
    } else {
        campaignLevelData = CampaignUpTo(-1);
        // First-run values need not wait for the disk (about 30 ms): should a power cut damage
        // them, the next start rebuilds the very same values (from the store's keys, or by this
        // set-up again when the marker was lost with them).
        constexpr auto remade = engine::FileSystem::Durability::Remade;
        SavingDataWithJson::SaveData(campaignLevelData, campaignLevelPath, remade);
        SavingDataWithJson::SaveData(FirstRunBoss(), bossLevelPath, remade);
    }
    Store().SetInt(MAX_ID, 0);
    Store().SetInt(COIN, 0);
    Store().SetInt(GEM, 0);
    // The marker goes last: a run cut short during this set-up starts it again next time
    // instead of finding half of the keys missing.
    Store().SetInt(FIRST_GAME, 1);
}

// The store lost its contents (new, damaged or unusable) while save files remain: they are the
// player's progress and are kept (restored from their backups where damaged); what the store
// keeps of the campaign is worked out from them.
void GameManager::RebuildStoreFromSaveFiles() {
    campaignLevelData = LoadCampaignOrRecover();
    LoadBossOrRecover();
    // Both loaders have run by now, so the key is derived from campaign data already checked or
    // rebuilt.
    const int32_t maxPass = HighestPassedLevel(campaignLevelData);
    Store().SetInt(MAX_LEVEL_PASS_CP, maxPass);
    // Indexed by the numeric value of the store's origin, so the texts must stay in the order of
    // that enum.
    static constexpr const char* kStoreState[] = {"held no progress", "is new", "was damaged and replaced",
                                                  "cannot be used (kept in memory)"};
    Log::Warning("progress: the store " + Store().Path() + " " +
                 kStoreState[static_cast<int>(Store().origin())] + " while save files exist; " +
                 Quoted(MAX_LEVEL_PASS_CP) + " rebuilt as " + std::to_string(maxPass) + " from " +
                 campaignLevelPath + ", and both save files kept; the rest starts from first-run values");
}

// Clears the counters, the quest states and the online time together. First-run set-up and a new
// day both use it, so a daily value added here is covered in both cases.
void GameManager::ResetDailyQuest() {
    for (std::string_view key : DAILY_COUNTERS) Store().SetInt(key, 0);
    Store().SetString(QUEST_INFOR,
                      JsonHelper::ToJson(std::vector<QuestState>(QUEST_COUNT, QuestState::CantGet)));
    Store().SetInt(TIME_COUNT_REWARD, 0);
    OnlineTime = 0;
    // Stops the running counter too; left alive, it would go on adding seconds to the count just
    // cleared.
    ResetTime();
}

// ---- online time ----

engine::Routine GameManager::OnlineTimeInDay() {
    // Counts one second per pass and stores each step, so a run that ends abruptly loses about a
    // second at most. The count is read back from the store at the top of each pass, and the
    // routine ends once it reaches maxTime.
    for (;;) {
        OnlineTime = GetTimeOnline();
        if (OnlineTime >= maxTime) co_return;
        co_await engine::WaitForSeconds(1.0f);
        ++OnlineTime;
        SetTimeOnline(OnlineTime);
    }
}

void GameManager::StartTime() {
    // Stopping the earlier routine keeps a single counter alive; two at once would both add to
    // OnlineTime and make it run too fast.
    if (onlineRoutine_ != 0) StopCoroutine(onlineRoutine_);
    onlineRoutine_ = StartCoroutine(OnlineTimeInDay());
}

void GameManager::ResetTime() {
    // This ends every coroutine of the component, not just the online clock. The id is cleared as
    // well, so that StartTime does not try to stop a routine that is already gone.
    StopAllCoroutines();
    onlineRoutine_ = 0;
}

// ---- properties ----

int32_t GameManager::HeSo() {
    return GetInt(HE_SO);
}
// The pairs below share one name: without an argument the property is read, with one it is
// written. A refused write leaves the old value in place and reports nothing to the caller except
// through the log.
void GameManager::HeSo(int32_t value) {
    SetRanged(HE_SO, value, 1, 2);
}
std::string GameManager::DayBuyVip() {
    return Store().GetString(DAY_BUY_VIP);
}
void GameManager::DayBuyVip(const std::string& date) {
    SetDate(DAY_BUY_VIP, date, NO_VIP);
}
int32_t GameManager::GetFreeRewardCount() {
    // Reading may write: a count outside the range is corrected in the store as well as in the
    // result.
    return GetClamped(GET_FREE_REWARD, 0, FREE_REWARD_COUNT);
}
void GameManager::GetFreeRewardCount(int32_t value) {
    SetRanged(GET_FREE_REWARD, value, 0, FREE_REWARD_COUNT);
}
int32_t GameManager::WinNewCampaign() {
    return GetInt(WIN_NEW_CAMPAIGN);
}
void GameManager::WinNewCampaign(int32_t value) {
    SetRanged(WIN_NEW_CAMPAIGN, value, 0, INT32_MAX);
}
int32_t GameManager::WinCampaignCount() {
    return GetInt(WIN_CAMPAIGN_COUNT);
}
void GameManager::WinCampaignCount(int32_t value) {
    SetRanged(WIN_CAMPAIGN_COUNT, value, 0, INT32_MAX);
}
int32_t GameManager::WinSurvivalCount() {
    return GetInt(WIN_SURVIVAL);
}
void GameManager::WinSurvivalCount(int32_t value) {
    SetRanged(WIN_SURVIVAL, value, 0, INT32_MAX);
}
int32_t GameManager::WinCampaignAndGet3Star() {
    return GetInt(WIN_CAMPAIGN_3_STAR);
}
void GameManager::WinCampaignAndGet3Star(int32_t value) {
    SetRanged(WIN_CAMPAIGN_3_STAR, value, 0, INT32_MAX);
}
int32_t GameManager::UpgradeCount() {
    return GetInt(UPGRADE_COUNT);
}
void GameManager::UpgradeCount(int32_t value) {
    SetRanged(UPGRADE_COUNT, value, 0, INT32_MAX);
}
int32_t GameManager::JoinOneBossMode() {
    return GetInt(JOIN_ONE_BOSS_MODE);
}
void GameManager::JoinOneBossMode(int32_t value) {
    SetRanged(JOIN_ONE_BOSS_MODE, value, 0, INT32_MAX);
}
int32_t GameManager::Win10AllMode() {
    return GetInt(WIN_10_ALL_MODE);
}
void GameManager::Win10AllMode(int32_t value) {
    SetRanged(WIN_10_ALL_MODE, value, 0, INT32_MAX);
}
std::string GameManager::Day() {
    return Store().GetString(TIME_DAY);
}
void GameManager::Day(const std::string& date) {
    SetDate(TIME_DAY, date, NO_DAY_YET);
}
std::string GameManager::TimeReward() {
    return Store().GetString(TIME_REWARD);
}
void GameManager::TimeReward(const std::string& date) {
    // There is no marker for this key, so an empty text is refused like any other text that is not
    // a date.
    SetDate(TIME_REWARD, date, "");
}

std::vector<QuestState> GameManager::DailyQuestState() {
    return DecodeFixedList<QuestState>(QUEST_INFOR, QUEST_COUNT, QuestState::CantGet);
}
void GameManager::DailyQuestState(const std::vector<QuestState>& states) {
    // The length is tested first and then each state, so what is stored here can be decoded by
    // DailyQuestState without a repair.
    const bool sound =
        states.size() == static_cast<size_t>(QUEST_COUNT) &&
        std::all_of(states.begin(), states.end(), [](QuestState s) { return IsEnumMember(s); });
    if (!sound) {
        Log::Warning("progress: refused a quest list of " + std::to_string(states.size()) + " entries for " +
                     Quoted(QUEST_INFOR) + " (ten known states needed); nothing written");
        return;
    }
    Store().SetString(QUEST_INFOR, JsonHelper::ToJson(states));
}

PlayerBossLevelData GameManager::BossInfor() {
    // Each call reads the save file anew, and may restore or reset it. No live copy of the boss
    // levels is kept, so a caller changes the returned value and hands it back to the setter.
    return LoadBossOrRecover();
}
void GameManager::BossInfor(const PlayerBossLevelData& data) {
    if (!IsSoundBoss(data)) {
        Log::Warning("progress: refused boss progress of " + std::to_string(data.data.size()) +
                     " entries (20 in order, health left 0 to 1, needed); nothing written");
        return;
    }
    SavingDataWithJson::SaveData(data, bossLevelPath);
}

// ---- getter and setter pairs ----

int32_t GameManager::GetCoin() {
    return GetMoney(COIN);
}
void GameManager::SetCoin(int32_t value) {
    SetRanged(COIN, value, 0, INT32_MAX);
}
int32_t GameManager::GetGem() {
    return GetMoney(GEM);
}
void GameManager::SetGem(int32_t value) {
    SetRanged(GEM, value, 0, INT32_MAX);
}
int32_t GameManager::GetSkinIndex() {
    return GetInt(SKIN_INDEX);
}
void GameManager::SetSkinIndex(int32_t index) {
    // The catalogue sets the upper bound when there is one, otherwise the live list does. With 5
    // skins the range is 0 to 4; with none it is still 0 to 0, so the default skin remains
    // selectable.
    const size_t skins = weaponData != nullptr ? weaponData->weaponDatas.size() : skinInfors.size();
    SetRanged(SKIN_INDEX, index, 0, static_cast<int32_t>(std::max<size_t>(skins, 1)) - 1);
}
int32_t GameManager::GetWeaponIndex() {
    return GetSlotIndex(ItemType::Weapon);
}
void GameManager::SetWeaponIndex(int32_t index) {
    SetSlotIndex(ItemType::Weapon, index);
}
int32_t GameManager::GetArmorIndex() {
    return GetSlotIndex(ItemType::Armor);
}
void GameManager::SetArmorIndex(int32_t index) {
    SetSlotIndex(ItemType::Armor, index);
}
int32_t GameManager::GetHelmetIndex() {
    return GetSlotIndex(ItemType::Helmet);
}
void GameManager::SetHelmetIndex(int32_t index) {
    SetSlotIndex(ItemType::Helmet, index);
}
int32_t GameManager::GetRingIndex() {
    return GetSlotIndex(ItemType::Ring);
}
void GameManager::SetRingIndex(int32_t index) {
    SetSlotIndex(ItemType::Ring, index);
}
int32_t GameManager::GetBootIndex() {
    return GetSlotIndex(ItemType::Boot);
}
void GameManager::SetBootIndex(int32_t index) {
    SetSlotIndex(ItemType::Boot, index);
}
int32_t GameManager::GetMaxID() {
    return GetInt(MAX_ID);
}
void GameManager::SetaMaxID(int32_t id) {
    SetRanged(MAX_ID, id, 0, INT32_MAX);
}
int32_t GameManager::GetMaxCampaignLevelPass() {
    return GetInt(MAX_LEVEL_PASS_CP);
}
void GameManager::SetMaxCampaignLevelPass(int32_t value) {
    // -1 stands for no level won, and the top value is the index of the last level, one below the
    // count.
    SetRanged(MAX_LEVEL_PASS_CP, value, -1, CAMPAIGN_LEVEL_COUNT - 1);
}
int32_t GameManager::GetMaxSurvivalLevelPass() {
    return GetInt(MAX_LEVEL_PASS_SURVIVAL);
}
void GameManager::SetMaxSurvivalLevelPass(int32_t value) {
    SetRanged(MAX_LEVEL_PASS_SURVIVAL, value, -1, INT32_MAX);
}
int32_t GameManager::GetSound() {
    return GetInt(SOUND);
}
void GameManager::SetSound(int32_t value) {
    SetRanged(SOUND, value, 0, 1);
}
int32_t GameManager::GetMusicVolume() {
    return GetInt(MUSIC);
}
void GameManager::SetMusic(int32_t value) {
    SetRanged(MUSIC, value, 0, 1);
}
int32_t GameManager::GetEffectVolumePercent() {
    // A missing key means full volume, since first-run set-up does not write it. An out-of-range
    // value is clamped for the caller but not corrected in the store.
    return std::clamp(Store().GetInt(EFFECT_VOLUME, 100), 0, 100);
}
void GameManager::SetEffectVolumePercent(int32_t percent) {
    SetRanged(EFFECT_VOLUME, percent, 0, 100);
}
int32_t GameManager::GetMusicVolumePercent() {
    return std::clamp(Store().GetInt(MUSIC_VOLUME, 100), 0, 100);
}
void GameManager::SetMusicVolumePercent(int32_t percent) {
    SetRanged(MUSIC_VOLUME, percent, 0, 100);
}
int32_t GameManager::GetBasicKeysShown() {
    return GetInt(BASIC_KEYS_SHOWN);
}
void GameManager::SetBasicKeysShown(int32_t value) {
    SetRanged(BASIC_KEYS_SHOWN, value, 0, 1);
}
int32_t GameManager::GetTimeOnline() {
    // Capped at maxTime, the same limit at which OnlineTimeInDay stops, so a stored value beyond
    // it ends the routine at once instead of counting on.
    return GetClamped(TIME_COUNT_REWARD, 0, maxTime);
}
void GameManager::SetTimeOnline(int32_t value) {
    SetRanged(TIME_COUNT_REWARD, value, 0, maxTime);
}
int32_t GameManager::GetRewardCheck() {
    return GetInt(IS_CAN_GET_REWARD);
}
void GameManager::SetCanGetReward(int32_t x) {
    SetRanged(IS_CAN_GET_REWARD, x, 0, 1);
}

int32_t GameManager::GetSlotIndex(ItemType slot) {
    for (const SlotKey& s : SLOT_KEYS)
        if (s.slot == slot) return GetInt(s.key);
    return -1;
}

// Writes the key alone. The worn flags in the item list are not touched, so a caller must change
// them too or leave it to CheckSlotKeys at the next load, which lets the key win.
void GameManager::SetSlotIndex(ItemType slot, int32_t id) {
    for (const SlotKey& s : SLOT_KEYS) {
        if (s.slot != slot) continue;
        // 0 is refused along with other negatives, because item ids begin at 1 and -1 is the one
        // value for an empty slot.
        if (id == -1 || id >= 1)
            Store().SetInt(s.key, id);
        else
            Log::Warning("progress: refused " + std::to_string(id) + " for " + Quoted(s.key) +
                         " (-1 or an item id of 1 or more); nothing written");
        return;
    }
    Log::Warning("progress: refused a slot key for item type " + std::to_string(static_cast<int32_t>(slot)));
}

// ---- owned lists ----

bool GameManager::Transaction(const std::function<bool()>& changes) {
    // Store keys changed inside the callback are kept or dropped together. Campaign and boss
    // progress lie in save files and take no part in this.
    if (Store().Transaction(changes)) return true;
    // The store kept its old values; the live lists must not run ahead of it.
    LoadSkinInforOrRecover();
    // Loading the items also runs CheckSlotKeys, so worn flags and slot keys agree again after a
    // failed transaction.
    LoadItemInforOrRecover();
    return false;
}

std::vector<SkinInfor> GameManager::GetSkinInfor() {
    // The live list is refreshed from the store first, so an edit made to the member but not
    // stored is lost here. The caller gets a copy and returns changes through SetSkinInfor.
    LoadSkinInforOrRecover();
    return skinInfors;
}

void GameManager::SetSkinInfor(std::vector<SkinInfor> list) {
    // The argument is empty after the move, so the text must be made from the member. The list is
    // stored as given; its soundness is checked when it is loaded.
    skinInfors = std::move(list);
    Store().SetString(SKIN_INFOR, JsonHelper::ToJson(skinInfors));
}

std::vector<ItemInfor> GameManager::GetItemInfor() {
    // Loading may drop records, fix levels and empty slots, so this read can change the store.
    LoadItemInforOrRecover();
    return itemInfors;
}

void GameManager::SetItemInfor(std::vector<ItemInfor> list) {
    itemInfors = std::move(list);
    Store().SetString(ITEM_INFOR, JsonHelper::ToJson(itemInfors));
}

void GameManager::InitItemInfor() {
    // Clears the live list only; first-run set-up writes the empty list to the store afterwards.
    itemInfors.clear();
}

void GameManager::LoadSkinInforOrRecover() {
    // Without a catalogue the size is 0, so the stored list is neither extended nor judged too
    // short.
    const size_t catalogue = weaponData != nullptr ? weaponData->weaponDatas.size() : 0;
    const std::string text = Store().GetString(SKIN_INFOR);
    std::optional<std::vector<SkinInfor>> list = DecodeSound<SkinInfor>(text);
    // The list must decode and each skin must stand at its own index. A missing list makes the
    // flag false, which also keeps the loop below from dereferencing it.
    bool inOrder = list.has_value();
    for (size_t i = 0; inOrder && i < list->size(); ++i)
        inOrder = (*list)[i].skinIndex == static_cast<int32_t>(i);
    if (!inOrder) {
        // Which skins were bought is lost; the worn one is still known from "Skin Index".
        const size_t count = std::max<size_t>(catalogue, 1);
        int32_t worn = GetSkinIndex();
        // An index beyond the catalogue falls back to skin 0: with 3 skins, a stored 5 becomes 0.
        if (worn < 0 || static_cast<size_t>(worn) >= count) worn = 0;
        std::vector<SkinInfor> rebuilt;
        for (size_t i = 0; i < count; ++i)
            rebuilt.push_back({static_cast<int32_t>(i), static_cast<int32_t>(i) == worn
                                                            ? EquipmentState::Equip
                                                            : EquipmentState::Lock});
        Log::Warning("progress: " + Quoted(SKIN_INFOR) + " text " + Quoted(Excerpt(text)) +
                     " cannot be decoded; rebuilt with skin " + std::to_string(worn) + " worn");
        // Stored together with the list, so that the key and the one skin marked as worn name the
        // same skin even after the fallback.
        Store().SetInt(SKIN_INDEX, worn);
        SetSkinInfor(std::move(rebuilt));
        return;
    }
    if (list->size() < catalogue) {
        // Skins added to the catalogue since the list was stored start locked.
        Log::Info("progress: " + Quoted(SKIN_INFOR) + " extended from " + std::to_string(list->size()) +
                  " to " + std::to_string(catalogue) + " skins");
        for (size_t i = list->size(); i < catalogue; ++i)
            list->push_back({static_cast<int32_t>(i), EquipmentState::Lock});
        SetSkinInfor(std::move(*list));
        return;
    }
    skinInfors = std::move(*list);
}

void GameManager::LoadItemInforOrRecover() {
    const std::string text = Store().GetString(ITEM_INFOR);
    // Decoded without the soundness check, so that each record can be repaired or dropped
    // separately below.
    std::optional<std::vector<ItemInfor>> decoded = JsonHelper::FromJson<ItemInfor>(text);
    if (!decoded) {
        Log::Warning("progress: " + Quoted(ITEM_INFOR) + " text " + Quoted(Excerpt(text)) +
                     " cannot be decoded; the owned items are lost and the slots emptied");
        SetItemInfor({});
        // With the list now empty, every slot key that still names an item is set to -1. The
        // highest id given out is kept, so lost ids are not used again.
        CheckSlotKeys();
        return;
    }
    // Keep every record the game can use; drop the others one by one, each with a line.
    std::vector<ItemInfor> kept;
    bool clamped = false;
    for (ItemInfor& item : *decoded) {
        // A level out of range keeps the piece: it is put back within 1 to 10.
        const int32_t level = std::clamp(item.upgradeCount, ItemRules::MIN_LEVEL, ItemRules::MAX_LEVEL);
        if (level != item.upgradeCount) {
            Log::Warning("progress: " + Quoted(ITEM_INFOR) + " item id " + std::to_string(item.id) +
                         " had level " + std::to_string(item.upgradeCount) + "; kept at level " +
                         std::to_string(level));
            item.upgradeCount = level;
            clamped = true;
        }
        const Item* entry = itemData != nullptr ? itemData->At(item.index) : nullptr;
        // The piece's type must match its catalogue entry. With no catalogue set this test is
        // passed over, since otherwise all owned items would be dropped.
        const bool fits = itemData == nullptr || (entry != nullptr && entry->type == item.itemType);
        // Looking the id up among the records already kept makes the first of two duplicates win,
        // so an id names one item.
        if (IsSound(item) && fits && FindItemById(kept, item.id) == nullptr)
            kept.push_back(item);
        else
            Log::Warning("progress: " + Quoted(ITEM_INFOR) + " dropped item id " + std::to_string(item.id) +
                         " (catalogue entry " + std::to_string(item.index) + ", level " +
                         std::to_string(item.upgradeCount) + "): not a sound owned item");
    }
    // Worked out before the list is moved away below. Fixed levels leave the size unchanged, which
    // is why they need a flag of their own.
    const bool changed = clamped || kept.size() != decoded->size();
    itemInfors = std::move(kept);
    // Stored again just when something was repaired, so an ordinary load causes no write here.
    if (changed) SetItemInfor(itemInfors);
    CheckSlotKeys();
}

// Makes the slot keys, the worn flags and "Max ID" agree with the owned list. The slot key is
// what the fighter set-up reads, so it decides which piece is worn.
void GameManager::CheckSlotKeys() {
    bool listChanged = false;
    int32_t highestId = 0;
    for (const SlotKey& slot : SLOT_KEYS) {
        const int32_t id = GetInt(slot.key);
        // Points into the live list, which is neither resized nor replaced until the slot loop is
        // over.
        ItemInfor* worn = id == -1 ? nullptr : FindItemById(itemInfors, id);
        // An id may exist and still be wrong for the slot: a ring's id under the helmet key
        // empties the helmet slot.
        if (id != -1 && (worn == nullptr || worn->itemType != slot.slot)) {
            Log::Warning("progress: " + Quoted(slot.key) + " named item id " + std::to_string(id) +
                         ", which is not an owned piece of that slot; slot emptied");
            Store().SetInt(slot.key, -1);
            worn = nullptr;
        }
        for (ItemInfor& item : itemInfors) {
            if (item.itemType != slot.slot) continue;
            // Within a slot the piece named by the key is worn and the others are unlocked. If the
            // helmet key holds 7, helmet 7 becomes Equip and helmets 3 and 9 become UnLock,
            // whatever their flags said before.
            const EquipmentState should = &item == worn ? EquipmentState::Equip : EquipmentState::UnLock;
            // Compared before the state is overwritten, and kept once true, so one difference is
            // enough to store the list.
            listChanged = listChanged || item.state != should;
            item.state = should;
        }
    }
    for (const ItemInfor& item : itemInfors) highestId = std::max(highestId, item.id);
    if (listChanged) {
        Log::Warning("progress: worn flags of " + Quoted(ITEM_INFOR) + " corrected to match the slot keys");
        SetItemInfor(itemInfors);
    }
    // A higher stored value is left alone: it may belong to an item no longer owned, whose id
    // should not be given out again.
    if (GetMaxID() < highestId) {
        Log::Warning("progress: " + Quoted(MAX_ID) + " raised to " + std::to_string(highestId) +
                     ", the highest owned item id, so ids stay unique");
        Store().SetInt(MAX_ID, highestId);
    }
}

// ---- stage rewards ----

std::vector<bool> GameManager::GetStageReward() {
    // Any damaged or wrongly sized list is repaired on the way, so the result has one flag per
    // stage.
    return DecodeFixedList<bool>(STAGE_REWARD_INFOR, STAGE_COUNT, false);
}

void GameManager::SetStageReward(int32_t stageIndex) {
    if (stageIndex < 0 || stageIndex >= STAGE_COUNT) {
        Log::Warning("progress: refused stage " + std::to_string(stageIndex) + " for " +
                     Quoted(STAGE_REWARD_INFOR) + " (0 to 19); nothing written");
        return;
    }
    // Reads the whole list, sets one flag and writes the list back. Claiming a stage twice changes
    // nothing, and no method here takes a claim back.
    std::vector<bool> claimed = GetStageReward();
    claimed[static_cast<size_t>(stageIndex)] = true;
    Store().SetString(STAGE_REWARD_INFOR, JsonHelper::ToJson(claimed));
}

// ---- campaign and boss progress ----

PlayerCampaignLevelData GameManager::LoadCampaignOrRecover() {
    std::string why;
    if (std::optional<PlayerCampaignLevelData> loaded =
            SavingDataWithJson::LoadOrRestore<PlayerCampaignLevelData>(campaignLevelPath, IsSoundCampaign,
                                                                       why))
        return std::move(*loaded);
    // The file and its backup gave nothing usable, so the key is the remaining witness. It tells
    // how far the player got but not the stars, hence one star per level.
    const int32_t maxPass = GetMaxCampaignLevelPass();
    PlayerCampaignLevelData rebuilt = CampaignUpTo(maxPass);
    ReplaceSaveFile(campaignLevelPath, rebuilt, why,
                    "rebuilt from " + Quoted(MAX_LEVEL_PASS_CP) + " with levels 0 to " +
                        std::to_string(maxPass) + " passed at one star");
    return rebuilt;
}

PlayerBossLevelData GameManager::LoadBossOrRecover() {
    std::string why;
    if (std::optional<PlayerBossLevelData> loaded =
            SavingDataWithJson::LoadOrRestore<PlayerBossLevelData>(bossLevelPath, IsSoundBoss, why))
        return std::move(*loaded);
    // No store key records boss progress, so there is nothing to rebuild it from and it starts
    // over.
    PlayerBossLevelData fresh = FirstRunBoss();
    ReplaceSaveFile(bossLevelPath, fresh, why, "boss progress reset to its first-run value");
    return fresh;
}

PlayerCampaignLevelData GameManager::GetCampaignLevel() {
    // Comes from the save file, not from the live campaignLevelData, and the live copy is not
    // refreshed by this call.
    return LoadCampaignOrRecover();
}

// Writes the file alone. A caller passing a list of its own leaves campaignLevelData unchanged,
// and a later UpdateCampaignLevel would write that older live list over it.
void GameManager::SetCampaignLevel(const PlayerCampaignLevelData& data) {
    if (!IsSoundCampaign(data)) {
        Log::Warning("progress: refused campaign progress of " + std::to_string(data.data.size()) +
                     " entries (levels in order, stars 0 to 3, needed); nothing written");
        return;
    }
    SavingDataWithJson::SaveData(data, campaignLevelPath);
}

// Records a win in the live list, opens the next level if needed and saves the file. The key for
// the highest level passed is not written here; if a run ends before the caller stores it, the
// next start raises it from the file.
void GameManager::UpdateCampaignLevel(const PlayerCampaignLevelInfor& infor) {
    // IsSound comes first because it rules out a negative index, which the cast to an unsigned
    // size would turn into a huge number.
    if (!IsSound(infor) || static_cast<size_t>(infor.index) >= campaignLevelData.data.size()) {
        Log::Warning("progress: refused a first win of campaign level " + std::to_string(infor.index) +
                     " with " + std::to_string(infor.star) + " stars (not an open level); nothing written");
        return;
    }
    campaignLevelData.data[static_cast<size_t>(infor.index)] = infor;
    // Only the last entry opens a new level: a repeated first win must not add a second entry,
    // and the campaign ends at its last level.
    const int32_t next = infor.index + 1;
    // With entries 0 to 3, winning level 3 makes next 4, equal to the size, so level 4 is added.
    // Winning level 1 again makes next 2, and nothing is added.
    if (static_cast<size_t>(next) == campaignLevelData.data.size() && next < CAMPAIGN_LEVEL_COUNT)
        campaignLevelData.data.push_back({next, LevelType::Unlock, 0});
    SetCampaignLevel(campaignLevelData);
}

void GameManager::UpgradeStarCampaignLevel(const PlayerCampaignLevelInfor& infor) {
    if (!IsSound(infor) || static_cast<size_t>(infor.index) >= campaignLevelData.data.size()) {
        Log::Warning("progress: refused new stars for campaign level " + std::to_string(infor.index) +
                     " (not a level played); nothing written");
        return;
    }
    // The entry is replaced whole, without comparing stars, so the caller must pass the better
    // result. Unlike UpdateCampaignLevel, this does not open a further level.
    campaignLevelData.data[static_cast<size_t>(infor.index)] = infor;
    SetCampaignLevel(campaignLevelData);
}

int32_t GameManager::GetStarInStage(int32_t stage) {
    if (stage < 0 || stage >= STAGE_COUNT) {
        Log::Warning("progress: stars asked for stage " + std::to_string(stage) + ", which does not exist");
        return 0;
    }
    // The level after the last one passed lies in the furthest stage reached; a stage beyond it
    // cannot hold stars, and the save file need not be read. If a stage had 10 levels and 0 to 24
    // were passed, 25 / 10 gives 2, so stage 3 returns 0.
    if ((GetMaxCampaignLevelPass() + 1) / LEVELS_PER_STAGE < stage) return 0;
    const int32_t first = stage * LEVELS_PER_STAGE;
    int32_t stars = 0;
    // The loop runs over a member of the returned temporary, whose life the range-for extends to
    // its end. Levels not yet in the list add nothing, and an open level adds its stored stars.
    for (const PlayerCampaignLevelInfor& level : GetCampaignLevel().data)
        if (level.index >= first && level.index < first + LEVELS_PER_STAGE) stars += level.star;
    return stars;
}

}  // namespace game
