/*
 * Plays the daily free-reward panel through the running game: five rows, claimed in order, each
 * paid by a watched video once enough seconds of play have been counted. A test stores counters
 * first if it needs them, then opens the panel, presses a row, ends the local video and reads back
 * labels, coins and stored progress. Frame runs a short frame with the clock standing, while
 * Seconds moves the clock and lets the count run. The waits of 180, 300, 600 and 2700 seconds add
 * up to thresholds of 180, 480, 1080 and 3780.
 */
#include "scene/screens/FreeRewardScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/LocalAds.h"
#include "game/quests/FreeRewardController.h"
#include "game/quests/FreeRewardItem.h"
#include "game/ui/UIManager.h"
#include "scene/screens/MenuSceneFixture.h"

namespace {

using game::FreeRewardController;
using game::FreeRewardItem;
using game::GameManager;
using game::LocalAds;

class FreeRewardScreenTest : public game::testing::MenuSceneFixture {
  public:
    // Call Open before this or `row`: the pointer is used unchecked, and Open is where it is
    // asserted to be set.
    FreeRewardController& panel() { return *FreeRewardController::ins; }
    FreeRewardItem& row(int k) { return *panel().items[static_cast<size_t>(k)]; }
    void Open() {
        ui().ShowFreeReward();
        ASSERT_NE(FreeRewardController::ins, nullptr);
        Frame();  // the rows wire their buttons when they start
    }
    // The button is tested with activeInHierarchy, so a row counts as claimable only while the
    // panel itself is shown. Claimed reads the row's own switches instead.
    bool Claimable(int k) {
        FreeRewardItem& r = row(k);
        return r.rewardBtn->gameObject().activeInHierarchy() && !r.countDownText->gameObject().activeSelf();
    }
    bool Claimed(int k) { return !row(k).rewardBtn->gameObject().activeSelf() && Wait(k) == "CLAIMED"; }
    // A hidden label gives an empty string. The countdown and the word CLAIMED share this one
    // label, so a claimed row has a non-empty wait.
    std::string Wait(int k) {
        FreeRewardItem& r = row(k);
        return r.countDownText->gameObject().activeSelf() ? r.countDownText->text : std::string();
    }
    /// Presses the row's button and watches the video to the end.
    void Claim(int k) {
        row(k).rewardBtn->Click();
        LocalAds::ins->FinishVideo();
        Frame();  // a first-service reward runs on the next frame
    }
    void Store(std::string_view key, int32_t value) { engine::KeyValueStore::Shared().SetInt(key, value); }
    /// `claimed` rewards claimed today and `counted` seconds of play counted, the count running.
    void StoreDay(int32_t claimed, int32_t counted) {
        Store(GameManager::GET_FREE_REWARD, claimed);
        Store(GameManager::TIME_COUNT_REWARD, counted);
        Store(GameManager::IS_CAN_GET_REWARD, 0);
    }
};

// Nothing is stored here, so the day starts with 0 claimed and 0 counted. Each waiting row shows
// its own wait, not the running total: row 2 reads 5 minutes although it comes due at 480 seconds.
// Seconds are not padded, hence "3 : 0".
TEST_F(FreeRewardScreenTest, FirstOpeningOfADayOffersTheFirstRewardAndShowsTheOtherWaits) {
    Open();
    EXPECT_TRUE(Claimable(0));
    EXPECT_EQ(Wait(1), "3 : 0");
    EXPECT_EQ(Wait(2), "5 : 0");
    EXPECT_EQ(Wait(3), "10 : 0");
    EXPECT_EQ(Wait(4), "45 : 0");
}

TEST_F(FreeRewardScreenTest, ClaimingPaysOnceThenTheNextCountsDownAndHaltsTheCountAtZero) {
    Open();
    const int32_t coins = progress().GetCoin();
    Claim(0);
    EXPECT_EQ(progress().GetCoin(), coins + row(0).value * progress().heSo);
    EXPECT_EQ(progress().GetFreeRewardCount(), 1);
    EXPECT_TRUE(Claimed(0));
    // No new video was started, so ending one again must not run the reward a second time.
    LocalAds::ins->FinishVideo();
    Frame();
    EXPECT_EQ(progress().GetCoin(), coins + row(0).value * progress().heSo) << "one video pays once";

    Seconds(1);
    EXPECT_EQ(Wait(1), "2 : 59");
    // 1 + 179 counted seconds reach the threshold of 180 exactly, and the label gives way to the
    // button.
    Seconds(179);
    EXPECT_TRUE(Claimable(1));
    EXPECT_EQ(progress().GetRewardCheck(), 1) << "the count halts until reward 2 is claimed";
    const int32_t counted = progress().GetTimeOnline();
    // These 100 seconds pass while reward 2 is waiting, so they are lost to the count. The 10
    // seconds after the claim are added to the halted value, which puts them towards the third
    // reward.
    Seconds(100);
    EXPECT_EQ(progress().GetTimeOnline(), counted);
    Claim(1);
    EXPECT_EQ(progress().GetRewardCheck(), 0);
    Seconds(10);
    EXPECT_EQ(progress().GetTimeOnline(), counted + 10) << "claiming starts the count again";
}

// Rows count from 0, so `claimed` is both the number of rows already paid and the index of the
// next one.
struct AvailabilityCase {
    const char* name;
    int32_t claimed;
    int32_t counted;
    bool claimable;    // row `claimed` can be claimed now
    std::string wait;  // else what its label shows
};

class FreeRewardAvailability : public FreeRewardScreenTest,
                               public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(FreeRewardAvailability, TheNextRewardComesAtItsThreshold) {
    const AvailabilityCase& c = GetParam();
    StoreDay(c.claimed, c.counted);
    Open();
    for (int k = 0; k < c.claimed; ++k) EXPECT_TRUE(Claimed(k)) << "row " << k;
    EXPECT_EQ(Claimable(c.claimed), c.claimable);
    if (!c.claimable) {
        EXPECT_EQ(Wait(c.claimed), c.wait);
    }
}

// Each threshold is tried at its last waiting second and at the second it is reached. The label
// shows threshold minus count: with 2 claimed and 400 counted, 480 - 400 = 80 seconds, shown as "1
// : 20". A count already past the threshold, 500 against 480, still leaves the reward claimable.
INSTANTIATE_TEST_SUITE_P(Thresholds, FreeRewardAvailability,
                         ::testing::Values(AvailabilityCase{"First_at0", 0, 0, true, ""},
                                           AvailabilityCase{"Second_at179", 1, 179, false, "0 : 1"},
                                           AvailabilityCase{"Second_at180", 1, 180, true, ""},
                                           AvailabilityCase{"Third_at400", 2, 400, false, "1 : 20"},
                                           AvailabilityCase{"Third_at480", 2, 480, true, ""},
                                           AvailabilityCase{"Third_at500", 2, 500, true, ""},
                                           AvailabilityCase{"Fourth_at1079", 3, 1079, false, "0 : 1"},
                                           AvailabilityCase{"Fourth_at1080", 3, 1080, true, ""},
                                           AvailabilityCase{"Fifth_at3779", 4, 3779, false, "0 : 1"},
                                           AvailabilityCase{"Fifth_at3780", 4, 3780, true, ""}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FreeRewardScreenTest, FiveClaimedShowsEveryRowClaimedAndStartsNoCountdown) {
    Store(GameManager::GET_FREE_REWARD, 4);
    // 3780 is the fifth threshold and also the cap of the count, so the last row is claimable at
    // once and the five seconds after its claim must add nothing.
    Store(GameManager::TIME_COUNT_REWARD, 3780);
    Open();
    Claim(4);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(Claimed(k)) << "row " << k;
    Seconds(5);
    EXPECT_EQ(progress().GetTimeOnline(), 3780) << "the count ends at its cap";
}

TEST_F(FreeRewardScreenTest, AVideoThatEndsAfterThePanelClosedStillPaysExactlyOnce) {
    Open();
    const int32_t coins = progress().GetCoin();
    row(0).rewardBtn->Click();
    ui().ShowHomePage();
    ASSERT_FALSE(ui().freeRewardUI->activeSelf());
    LocalAds::ins->FinishVideo();
    // The first of these frames carries out the reward that the finished video left pending, with
    // the panel hidden. The same second also counts towards the next reward, which is why the
    // reopened panel shows 180 - 1 = 179 seconds.
    Seconds(1);
    EXPECT_EQ(progress().GetCoin(), coins + row(0).value * progress().heSo);
    EXPECT_EQ(progress().GetFreeRewardCount(), 1);
    Open();
    EXPECT_TRUE(Claimed(0));
    EXPECT_EQ(Wait(1), "2 : 59") << "the second counted meanwhile";
}

TEST_F(FreeRewardScreenTest, ASkippedFailedOrUnavailableVideoPaysNothing) {
    Open();
    const int32_t coins = progress().GetCoin();
    // Three ways to end without a reward, one after the other: the video is skipped, the next one
    // fails, and no video is ready. The row must accept a new press after each, so nothing resets
    // between them.
    row(0).rewardBtn->Click();
    LocalAds::ins->SkipVideo();
    LocalAds::ins->SetFailNext(true);
    row(0).rewardBtn->Click();
    Seconds(1);
    LocalAds::ins->SetReady(false);
    row(0).rewardBtn->Click();
    Seconds(10);
    EXPECT_EQ(progress().GetCoin(), coins);
    EXPECT_EQ(progress().GetFreeRewardCount(), 0);
    EXPECT_TRUE(Claimable(0)) << "the row stays claimable";
}

TEST_F(FreeRewardScreenTest, AWaitingRowCannotBeClaimed) {
    Open();
    Claim(0);
    const int32_t coins = progress().GetCoin();
    // Click is called straight on the button of a row whose 180 seconds have barely begun. No
    // video should start, which leaves FinishVideo with nothing to reward.
    row(1).rewardBtn->Click();
    LocalAds::ins->FinishVideo();
    EXPECT_EQ(progress().GetCoin(), coins);
    EXPECT_EQ(progress().GetFreeRewardCount(), 1);
}

// One key gets a value out of range while the other keeps the valid start value, 1 claimed or 100
// counted. That is why, say, a count of -50 expects 1 claimed and 0 counted.
struct BadStoreCase {
    const char* name;
    std::string_view key;
    int32_t stored;
    int32_t claimed;  // what "Get Free Reward" reads after opening
    int32_t counted;  // what "Time count Reward" reads after opening
};

class FreeRewardBadStore : public FreeRewardScreenTest, public ::testing::WithParamInterface<BadStoreCase> {};

TEST_P(FreeRewardBadStore, IsClampedWithALogLineAndNeverPaysTwice) {
    const BadStoreCase& c = GetParam();
    Store(GameManager::GET_FREE_REWARD, 1);
    Store(GameManager::TIME_COUNT_REWARD, 100);
    Store(c.key, c.stored);
    // The log is emptied after the store is spoilt, so the "clamped" line found below must come
    // from opening the panel.
    engine::Log::Clear();
    Open();
    // The fallback of -1 is not an expected value in any case, so a missing key cannot pass for a
    // repaired one.
    EXPECT_EQ(engine::KeyValueStore::Shared().GetInt(GameManager::GET_FREE_REWARD, -1), c.claimed);
    EXPECT_EQ(engine::KeyValueStore::Shared().GetInt(GameManager::TIME_COUNT_REWARD, -1), c.counted);
    EXPECT_TRUE(engine::Log::Contains("clamped"));
    const int32_t coins = progress().GetCoin();
    const int32_t gems = progress().GetGem();
    int32_t mostCoins = 0;
    int32_t mostGems = 0;
    // Adds up what the unclaimed rows could pay at most, by currency. With 9 stored and 5 kept the
    // loop does not run, both limits stay 0, and no press below may pay anything. The checks are
    // upper bounds because rows still waiting pay nothing.
    for (int k = c.claimed; k < 5; ++k)
        (row(k).type == game::MoneyType::Gold ? mostCoins : mostGems) += row(k).value * progress().heSo;
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < 5; ++k) {
            row(k).rewardBtn->Click();
            LocalAds::ins->FinishVideo();
            Frame();
        }
    }
    EXPECT_LE(progress().GetCoin() - coins, mostCoins) << "no reward is paid twice";
    EXPECT_LE(progress().GetGem() - gems, mostGems);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FreeRewardBadStore,
    ::testing::Values(BadStoreCase{"ClaimedAboveFive", GameManager::GET_FREE_REWARD, 9, 5, 100},
                      BadStoreCase{"ClaimedNegative", GameManager::GET_FREE_REWARD, -3, 0, 100},
                      BadStoreCase{"CountNegative", GameManager::TIME_COUNT_REWARD, -50, 1, 0},
                      BadStoreCase{"CountHuge", GameManager::TIME_COUNT_REWARD, 2000000000, 1, 3780}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FreeRewardScreenTest, ADayChangeWhileOpenResetsOnceAndShowsTheNewDay) {
    Open();
    Claim(0);
    Seconds(30);
    clock->Set({2026, 3, 10, 23, 59, 58});
    // The four frames end at 23:59:59, 00:00:00, 00:00:01 and 00:00:02. The count is still 0 after
    // midnight because the new day's first reward is claimable at once, and the seconds do not
    // count while a reward waits.
    Seconds(4);
    EXPECT_EQ(progress().GetFreeRewardCount(), 0);
    EXPECT_EQ(progress().GetTimeOnline(), 0);
    EXPECT_TRUE(Claimable(0)) << "the open panel shows the new day";
    EXPECT_EQ(Wait(1), "3 : 0");
    Claim(0);
    Open();
    EXPECT_EQ(progress().GetFreeRewardCount(), 1) << "reopening the same day resets nothing";
}

TEST_F(FreeRewardScreenTest, AClockSetBackTheSameDayNeverShowsANegativeWait) {
    Open();
    Claim(0);
    Seconds(20);
    // One hour back from shortly after nine stays on the same date, so no new day may begin. The
    // count follows the frames run and not the clock's difference: 20 + 1 seconds leave 180 - 21 =
    // 159, shown as "2 : 39".
    clock->Advance(-3600);
    Seconds(1);
    Open();
    EXPECT_EQ(progress().GetFreeRewardCount(), 1);
    EXPECT_EQ(Wait(1), "2 : 39");
}

struct MidnightCase {
    const char* name;
    int32_t claimed;  // before the video; its row is the one watched
    int32_t counted;
    bool pays;  // the new day's first reward is paid by it
};

class FreeRewardAcrossMidnight : public FreeRewardScreenTest,
                                 public ::testing::WithParamInterface<MidnightCase> {};

TEST_P(FreeRewardAcrossMidnight, AVideoThatEndsOnTheNextDayPaysAtMostOnce) {
    const MidnightCase& c = GetParam();
    StoreDay(c.claimed, c.counted);
    clock->Set({2026, 3, 10, 23, 59, 58});
    Open();
    ASSERT_TRUE(Claimable(c.claimed));
    // Coins and gems are summed so that the check holds whichever currency the watched row pays
    // in.
    const int32_t before = progress().GetCoin() + progress().GetGem();
    row(c.claimed).rewardBtn->Click();
    // The three frames end at 23:59:59, 00:00:00 and 00:00:01, so the day resets under a video
    // that is still playing.
    Seconds(3);  // midnight passes while it plays
    ASSERT_NE(LocalAds::ins->PlayingVideo(), nullptr);
    ASSERT_EQ(progress().GetFreeRewardCount(), 0) << "the new day began";
    LocalAds::ins->FinishVideo();
    Frame();
    Frame();
    EXPECT_EQ(progress().GetCoin() + progress().GetGem() - before,
              c.pays ? row(0).value * progress().heSo : 0);
    EXPECT_EQ(progress().GetFreeRewardCount(), c.pays ? 1 : 0);
    EXPECT_EQ(Claimable(0), !c.pays) << "the new day's first reward is claimable unless it was just paid";
}

// The reset makes row 0 the next reward. A video started from row 0 therefore still matches and
// pays the new day's first reward, while one started from row 2 no longer does and must leave row
// 0 claimable.
INSTANTIATE_TEST_SUITE_P(Rows, FreeRewardAcrossMidnight,
                         ::testing::Values(MidnightCase{"TheFirstCountsForTheNewDay", 0, 0, true},
                                           MidnightCase{"TheThirdPaysNothing", 2, 480, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
