#pragma once

// The one place where the player's progress lives between runs: every persistent key of the
// key/value store, the two save files, the daily reset, the online-time count and the VIP
// coefficient. A scene component reached through `GameManager::ins`; its creation step must run
// before any other object reads progress. Main thread only.
//
// Bad stored data never stops the game: a damaged save file or list text, or an unreadable date,
// is replaced by a sound value (rebuilt from the other keys where they allow it) with a log line,
// and a setter given a value out of its range refuses it with a log line and writes nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/scene/Component.h"
#include "game/core/Enums.h"
#include "game/core/GameConfig.h"
#include "game/core/WeaponData.h"
#include "game/equipment/ItemData.h"
#include "game/equipment/ItemInfor.h"
#include "game/equipment/SkinInfor.h"
#include "game/progress/PlayerBossLevelData.h"
#include "game/progress/PlayerCampaignLevelData.h"

namespace game {

class GameManager : public engine::ComponentOf<GameManager> {
  public:
    // Persistent keys.
    static constexpr std::string_view FIRST_GAME =
        "Is First Game 1111111s111111111111111111111111111100111111111";
    static constexpr std::string_view SKIN_INDEX = "Skin Index";
    static constexpr std::string_view WEAPON_INDEX = "Weapon Index";
    static constexpr std::string_view ARMOR_INDEX = "Armor Index";
    static constexpr std::string_view HELMET_INDEX = "Helmet Index";
    static constexpr std::string_view RING_INDEX = "Ring Index";
    static constexpr std::string_view BOOT_INDEX = "Boot Index";
    static constexpr std::string_view MAX_ID = "Max ID";
    static constexpr std::string_view SKIN_NAME = "Skin name";
    static constexpr std::string_view COIN = "Coin";
    static constexpr std::string_view GEM = "GEM";
    static constexpr std::string_view MAX_LEVEL_PASS_CP = "Max pass campaign";
    static constexpr std::string_view MAX_LEVEL_PASS_SURVIVAL = "Max pass survival";
    static constexpr std::string_view STAGE_REWARD_INFOR = "Stage Infor";
    static constexpr std::string_view SOUND = "Sound";
    static constexpr std::string_view MUSIC = "Music";
    static constexpr std::string_view HE_SO = "He So";
    static constexpr std::string_view DAY_BUY_VIP = "day buy vip";
    static constexpr std::string_view GET_FREE_REWARD = "Get Free Reward";
    static constexpr std::string_view WIN_NEW_CAMPAIGN = "Win new Campaign";
    static constexpr std::string_view WIN_CAMPAIGN_COUNT = "Win Campaign count";
    static constexpr std::string_view WIN_SURVIVAL = "Win survival";
    static constexpr std::string_view WIN_CAMPAIGN_3_STAR = "Win campaign 3s";
    static constexpr std::string_view UPGRADE_COUNT = "Upgrade Count";
    static constexpr std::string_view JOIN_ONE_BOSS_MODE = "Join one boss mode";
    static constexpr std::string_view WIN_10_ALL_MODE = "Win 10 all mode";
    static constexpr std::string_view TIME_DAY = "Time day";
    static constexpr std::string_view QUEST_INFOR = "Quest Infor";
    static constexpr std::string_view TIME_REWARD = "Time reward";
    static constexpr std::string_view TIME_COUNT_REWARD = "Time count Reward";
    static constexpr std::string_view IS_CAN_GET_REWARD = "is can get reward";
    static constexpr std::string_view SKIN_INFOR = "Skin infor";
    static constexpr std::string_view ITEM_INFOR = "Item infor";
    // Keys of the desktop game's own, beside the switches above.
    static constexpr std::string_view EFFECT_VOLUME = "Clashborn effect volume";        ///< percent, 0 to 100
    static constexpr std::string_view MUSIC_VOLUME = "Clashborn music volume";          ///< percent, 0 to 100
    static constexpr std::string_view BASIC_KEYS_SHOWN = "Clashborn basic keys shown";  ///< 0 or 1

    // Marker texts of the date keys.
    static constexpr std::string_view NO_DAY_YET = "000";  ///< "Time day" before the first reset
    static constexpr std::string_view NO_VIP = "None";     ///< "day buy vip" before any activation

    // Save file names, appended directly to the data path text.
    static constexpr std::string_view CAMPAIGN_FILE = "Campaign Level.txt";
    static constexpr std::string_view BOSS_FILE = "Boss Level.txt";

    // Sizes of the game's progress.
    static constexpr int32_t CAMPAIGN_LEVEL_COUNT = 400;
    static constexpr int32_t LEVELS_PER_STAGE = 20;
    static constexpr int32_t STAGE_COUNT = 20;
    static constexpr int32_t BOSS_COUNT = 20;
    static constexpr int32_t QUEST_COUNT = 10;
    static constexpr int32_t FREE_REWARD_COUNT = 5;
    static constexpr int32_t VIP_DAYS = 7;

    /// The single instance, set by the creation step (null before, and after it is destroyed).
    static GameManager* ins;

    int32_t OnlineTime = 0;  ///< seconds of play counted today; mirror of "Time count Reward"
    int32_t maxTime = 3780;  ///< cap of the online-time count, seconds (sum of the free-reward waits)
    int32_t heSo = 1;        ///< VIP coefficient of this run, 1 or 2; rewards are multiplied by it
    std::vector<SkinInfor> skinInfors;       ///< live owned-skin list; change in place, then `SetSkinInfor`
    std::vector<ItemInfor> itemInfors;       ///< live owned-item list; change in place, then `SetItemInfor`
    const WeaponData* weaponData = nullptr;  ///< (scene) weapon skin catalogue; not owned
    const ItemData* itemData = nullptr;      ///< (scene) item catalogue; not owned
    const GameConfig* config = nullptr;      ///< (scene) the game's tuning record; not owned
    std::string campaignLevelPath;           ///< full path of the campaign save file
    std::string bossLevelPath;               ///< full path of the boss save file
    PlayerCampaignLevelData campaignLevelData;  ///< campaign progress as loaded at creation

    /// The creation step: registers `ins`, sets the save paths, runs `IsFirstPlayGame`, the day
    /// check (daily reset on a new calendar day) and works out `heSo` for the run.
    void Awake() override;
    void OnDestroy() override;

    // Properties, one key each (reading gives the stored value, writing stores it at once).
    int32_t HeSo();
    void HeSo(int32_t value);  ///< 1 or 2
    std::string DayBuyVip();
    void DayBuyVip(const std::string& date);  ///< "None" or a date text
    int32_t GetFreeRewardCount();
    void GetFreeRewardCount(int32_t value);  ///< 0 to 5
    int32_t WinNewCampaign();
    void WinNewCampaign(int32_t value);  ///< daily counters: 0 or more
    int32_t WinCampaignCount();
    void WinCampaignCount(int32_t value);
    int32_t WinSurvivalCount();
    void WinSurvivalCount(int32_t value);
    int32_t WinCampaignAndGet3Star();
    void WinCampaignAndGet3Star(int32_t value);
    int32_t UpgradeCount();
    void UpgradeCount(int32_t value);
    int32_t JoinOneBossMode();
    void JoinOneBossMode(int32_t value);
    int32_t Win10AllMode();
    void Win10AllMode(int32_t value);
    std::string Day();
    void Day(const std::string& date);  ///< "000" or a date text
    std::string TimeReward();
    void TimeReward(const std::string& date);  ///< a date text
    /// The ten daily quest states (a damaged text is recovered to ten `CantGet`).
    std::vector<QuestState> DailyQuestState();
    void DailyQuestState(const std::vector<QuestState>& states);  ///< exactly ten
    /// The boss save file, loaded anew on every read (a damaged file is rebuilt as at first run).
    PlayerBossLevelData BossInfor();
    void BossInfor(const PlayerBossLevelData& data);  ///< exactly 20 entries, entry i for boss i

    // Getter and setter pairs, one key each.
    int32_t GetCoin();
    void SetCoin(int32_t value);  ///< 0 or more
    int32_t GetGem();
    void SetGem(int32_t value);  ///< 0 or more
    int32_t GetSkinIndex();
    void SetSkinIndex(int32_t index);  ///< a position in the weapon skin list
    int32_t GetWeaponIndex();
    void SetWeaponIndex(int32_t index);  ///< slot keys: -1 (empty) or an owned item id (1 or more)
    int32_t GetArmorIndex();
    void SetArmorIndex(int32_t index);
    int32_t GetHelmetIndex();
    void SetHelmetIndex(int32_t index);
    int32_t GetRingIndex();
    void SetRingIndex(int32_t index);
    int32_t GetBootIndex();
    void SetBootIndex(int32_t index);
    int32_t GetMaxID();
    void SetaMaxID(int32_t id);  ///< 0 or more
    int32_t GetMaxCampaignLevelPass();
    void SetMaxCampaignLevelPass(int32_t value);  ///< -1 (none) to 399
    int32_t GetMaxSurvivalLevelPass();
    void SetMaxSurvivalLevelPass(int32_t value);  ///< -1 (none) or more
    int32_t GetSound();
    void SetSound(int32_t value);  ///< 0 or 1
    int32_t GetMusicVolume();
    void SetMusic(int32_t value);  ///< 0 or 1
    /// Effect and music volumes in percent (100 until first set).
    int32_t GetEffectVolumePercent();
    void SetEffectVolumePercent(int32_t percent);  ///< 0 to 100
    int32_t GetMusicVolumePercent();
    void SetMusicVolumePercent(int32_t percent);  ///< 0 to 100
    /// Whether a first fight has shown the basic keys (0 until then).
    int32_t GetBasicKeysShown();
    void SetBasicKeysShown(int32_t value);  ///< 0 or 1
    int32_t GetTimeOnline();
    void SetTimeOnline(int32_t value);  ///< 0 to `maxTime` seconds
    int32_t GetRewardCheck();
    void SetCanGetReward(int32_t x);  ///< 0 (counting) or 1 (halted until a reward is claimed)

    /// The slot key of an equipment slot (-1 when empty); -1 for None.
    int32_t GetSlotIndex(ItemType slot);
    /// Stores the slot key of an equipment slot (`SetWeaponIndex` ... by slot).
    void SetSlotIndex(ItemType slot, int32_t id);

    /// Decodes "Skin infor" into `skinInfors` and returns it.
    std::vector<SkinInfor> GetSkinInfor();
    /// Makes `list` the live skin list and stores it under "Skin infor".
    void SetSkinInfor(std::vector<SkinInfor> list);
    /// Decodes "Item infor" into `itemInfors` and returns it.
    std::vector<ItemInfor> GetItemInfor();
    /// Makes `list` the live item list and stores it under "Item infor".
    void SetItemInfor(std::vector<ItemInfor> list);
    /// Empties `itemInfors` (nothing is stored).
    void InitItemInfor();

    /// Per stage, whether its star reward was claimed (20 entries).
    std::vector<bool> GetStageReward();
    /// Marks the star reward of `stageIndex` (0 to 19) as claimed.
    void SetStageReward(int32_t stageIndex);

    /// The campaign save file, loaded anew.
    PlayerCampaignLevelData GetCampaignLevel();
    /// Writes `data` to the campaign save file (`campaignLevelData` is not replaced).
    void SetCampaignLevel(const PlayerCampaignLevelData& data);
    /// First win of level `infor.index`: the entry is replaced and the next level unlocked.
    void UpdateCampaignLevel(const PlayerCampaignLevelInfor& infor);
    /// A better result on a level already won: the entry is replaced.
    void UpgradeStarCampaignLevel(const PlayerCampaignLevelInfor& infor);
    /// Stars collected in the 20 levels of `stage` (0 to 19); 0 for a stage not reached yet.
    int32_t GetStarInStage(int32_t stage);

    /// Runs `changes` (setters of this manager and nothing else that writes) as one store
    /// transaction: every change it made is kept when it returns true and every write succeeded,
    /// else none is, and the live lists are read back from the store. Money and the record it pays
    /// for (a purchase, an upgrade, a sale, a claimed reward) move together through this.
    bool Transaction(const std::function<bool()>& changes);

    /// First-run initialisation when the first-run marker is absent, else loads the skin list,
    /// the campaign progress and the item list. First-run set-up never overwrites a save file
    /// that exists: the store's campaign key is rebuilt from it instead, with a warning.
    void IsFirstPlayGame();
    /// The daily reset: daily counters to 0, quests to `CantGet`, online count to 0, routines stopped.
    void ResetDailyQuest();
    /// The online-time routine: one more second counted per second of game time, up to `maxTime`.
    engine::Routine OnlineTimeInDay();
    /// Starts the online-time routine (a running one is replaced, so only one counts).
    void StartTime();
    /// Stops every routine running on the `GameManager`, so the online-time routine.
    void ResetTime();

  private:
    void DayCheck(const engine::DateTime& now);
    void WorkOutHeSo(const engine::DateTime& now);
    PlayerCampaignLevelData LoadCampaignOrRecover();
    PlayerBossLevelData LoadBossOrRecover();
    void RebuildStoreFromSaveFiles();
    void LoadSkinInforOrRecover();
    void LoadItemInforOrRecover();
    void CheckSlotKeys();

    engine::ScheduleId onlineRoutine_ = 0;
};

}  // namespace game
