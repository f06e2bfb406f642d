/*
 * Exercises the daily quest panel in the menu scene: what each row shows, what a claim pays, and
 * when the day starts afresh. Progress is made through the game's own counters and screens, the
 * panel is opened, and the rows' visible widgets are read back and compared with the stored quest
 * states and money. Time comes from the fixture's clock, which tests set or advance to cross
 * midnight or go back. Open() has to come before a row is used, because the rows belong to the
 * controller that exists once the panel has been shown.
 */
#include "scene/screens/DailyQuestScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/LocalAds.h"
#include "game/combat/Entity.h"
#include "game/equipment/EquipmentTrade.h"
#include "game/modes/BossSelection.h"
#include "game/modes/GameController.h"
#include "game/modes/MatchResults.h"
#include "game/quests/DailyQuestController.h"
#include "game/quests/DailyQuestItem.h"
#include "game/quests/FreeRewardController.h"
#include "game/quests/FreeRewardItem.h"
#include "game/ui/UIManager.h"
#include "scene/screens/MenuSceneFixture.h"

namespace {

using game::DailyQuestController;
using game::DailyQuestItem;
using game::GameManager;
using game::QuestState;

class DailyQuestScreenTest : public game::testing::MenuSceneFixture {
  public:
    // Valid only after Open(); the controller instance is not checked here.
    DailyQuestItem& row(int i) { return *DailyQuestController::ins->quests[static_cast<size_t>(i)]; }
    void Open() {
        ui().ShowDailyQuest();
        ASSERT_NE(DailyQuestController::ins, nullptr);
        Frame();  // the rows wire their buttons when they start
    }
    /// What row `i` shows: claimable, claimed or neither.
    QuestState Shown(int i) {
        DailyQuestItem& r = row(i);
        if (r.claimBtn->gameObject().activeSelf()) return QuestState::Get;
        return r.clamedTxt->activeSelf() ? QuestState::Received : QuestState::CantGet;
    }
    std::vector<QuestState> AllShown() {
        std::vector<QuestState> shown;
        for (int i = 0; i < GameManager::QUEST_COUNT; ++i) shown.push_back(Shown(i));
        return shown;
    }
    int32_t Balance(game::MoneyType type) {
        return type == game::MoneyType::Gold ? progress().GetCoin() : progress().GetGem();
    }
    // Goes through the button as a player does; tests call row(i).Claim() instead when they want
    // to get past a hidden button.
    void Claim(int i) { row(i).claimBtn->Click(); }
};

// Short names that keep the ten-quest lists below on one line each.
constexpr QuestState G = QuestState::Get;
constexpr QuestState C = QuestState::CantGet;
constexpr QuestState R = QuestState::Received;

TEST_F(DailyQuestScreenTest, ClaimPaysTheRewardTimesTheCoefficientOnceAndStaysClaimed) {
    progress().WinCampaignCount(1);
    // Doubles the payout but not the label: a row worth 50 would show x50 and pay 100.
    progress().heSo = 2;
    Open();
    ASSERT_EQ(Shown(1), G);
    EXPECT_EQ(row(1).valueText->text, "x" + std::to_string(row(1).value))
        << "the amount before the coefficient";
    const int32_t before = Balance(row(1).type);
    Claim(1);
    EXPECT_EQ(Balance(row(1).type), before + 2 * row(1).value);
    EXPECT_EQ(Shown(1), R);
    EXPECT_EQ(progress().DailyQuestState()[1], R);
    // Called directly because the button is gone by now; the refusal has to come from the quest
    // itself.
    EXPECT_FALSE(row(1).Claim()) << "a claimed quest never pays again";
    EXPECT_EQ(Balance(row(1).type), before + 2 * row(1).value);
    // Leaving and reopening shows that the claim is kept in the progress and not just in the
    // panel.
    ui().ShowHomePage();
    Open();
    EXPECT_EQ(Shown(1), R);
}

TEST_F(DailyQuestScreenTest, AQuestNotMetCannotBeClaimedFromCode) {
    Open();
    const int32_t coins = progress().GetCoin();
    // Refused without a button click, so the condition is checked in the claim itself and not only
    // by hiding the button.
    EXPECT_FALSE(row(3).Claim());
    EXPECT_EQ(progress().GetCoin(), coins);
    EXPECT_EQ(progress().DailyQuestState()[3], C);
}

// A whole day played through the screens that count: the results step of the result screens,
// a survival run, the boss list, the free-reward panel and the inventory's upgrade.
TEST_F(DailyQuestScreenTest, ADayOfPlayCompletesEveryQuest) {
    Open();
    EXPECT_EQ(AllShown(), (std::vector<QuestState>{C, C, C, C, C, C, C, C, C, C}));
    ui().ShowHomePage();

    // Free rewards: all five over the day's counted play.
    ui().ShowFreeReward();
    Frame();
    for (int k = 0; k < GameManager::FREE_REWARD_COUNT; ++k) {
        game::FreeRewardItem& reward = *game::FreeRewardController::ins->items[static_cast<size_t>(k)];
        // Waits in steps of one second until the countdown text disappears. The limit of 3000
        // keeps a countdown that never ends from hanging the test; the count checked after the
        // loop would then fall short.
        for (int s = 0; s < 3000 && reward.countDownText->gameObject().activeSelf(); ++s) Seconds(1);
        reward.rewardBtn->Click();
        // The click alone is not enough: the reward's video has to finish before the claim is
        // counted.
        game::LocalAds::ins->FinishVideo();
        Frame();
    }
    EXPECT_EQ(progress().GetFreeRewardCount(), GameManager::FREE_REWARD_COUNT);
    ui().ShowHomePage();

    // Three campaign wins, one with three stars, through the results step.
    for (int level = 0; level < 3; ++level) {
        game::FinishedMatch won{game::MatchOutcome::CampaignWin, level};
        // Only the first win ends with full health, which earns the three stars; the other two end
        // at 0.4.
        won.percentHealth = level == 0 ? 1.0f : 0.4f;
        game::MatchResults::Record(won, progress());
    }
    // Boss fights started from the boss list, each won.
    ui().ShowBossStage();
    Frame();
    auto* bosses = ui().bossMode->GetComponent<game::ShowBossUI>();
    ASSERT_NE(bosses, nullptr);
    for (int boss = 0; boss < 4; ++boss) {
        // Starting from the list is a step of its own, apart from the win recorded on the next
        // line; the fight is not played out.
        bosses->StartNewMatch();
        game::MatchResults::Record({game::MatchOutcome::BossWin, boss}, progress());
    }
    // A survival run: three rivals beaten in the fight itself.
    game->StartSurvival();
    // Each pass runs 360 frames, six seconds, before the blow, then up to 600 more until the win
    // count leaves `rival`. In the second pass, for example, it waits for the count to go from 1
    // to 2. A rival that does not fall ends the wait, and the check after the loop fails.
    for (int rival = 0; rival < 3; ++rival) {
        // The loading and wait-to-fight overlays first; then the rival falls to one blow.
        for (int f = 0; f < 6 * 60; ++f) game->Frame(1.0f / 60.0f);
        game->fight().gameController->enemyCache->GetComponent<game::Entity>()->TakenDamageBody(1e9f);
        for (int f = 0; f < 10 * 60 && progress().WinSurvivalCount() == rival; ++f) game->Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(progress().WinSurvivalCount(), 3);
    // A piece bought and upgraded through the inventory's trade.
    progress().SetCoin(progress().GetCoin() + 100000);
    int32_t piece = 0;
    // Hands back the bought piece in `piece`, which the upgrade needs, so the order of the two
    // calls matters.
    ASSERT_EQ(game::EquipmentTrade::BuyItem(progress(), 0, &piece), game::TradeResult::Done);
    ASSERT_EQ(game::EquipmentTrade::UpgradeItem(progress(), piece, game::MoneyType::Gold),
              game::TradeResult::Done);

    ui().ShowHomePage();
    Open();
    EXPECT_EQ(AllShown(), (std::vector<QuestState>{G, G, G, G, G, G, G, G, G, G}));
    // Read after the purchase and upgrade have been paid for, so from here on only the claims
    // change the balances.
    int32_t coins = progress().GetCoin();
    int32_t gems = progress().GetGem();
    // Each reward is added to the expected total of its own currency before it is claimed; a
    // reward paid in the wrong currency throws both totals off.
    for (int i = 0; i < GameManager::QUEST_COUNT; ++i) {
        (row(i).type == game::MoneyType::Gold ? coins : gems) += row(i).value * progress().heSo;
        Claim(i);
    }
    EXPECT_EQ(AllShown(), (std::vector<QuestState>{R, R, R, R, R, R, R, R, R, R}));
    EXPECT_EQ(progress().GetCoin(), coins);
    EXPECT_EQ(progress().GetGem(), gems);
}

TEST_F(DailyQuestScreenTest, MidnightWhileTheGameRunsResetsTheDayAndTheOpenPanel) {
    progress().WinCampaignCount(3);
    Open();
    Claim(1);
    // This has to be the date on which the claim was made, or setting the clock would itself start
    // a new day.
    clock->Set({2026, 3, 10, 23, 59, 58});
    Seconds(1);
    EXPECT_EQ(Shown(1), R) << "still the same day";
    // From 23:59:59 to 00:00:02, with the panel left open, so the rows must be redrawn without a
    // reopening.
    Seconds(3);
    EXPECT_EQ(progress().WinCampaignCount(), 0);
    EXPECT_EQ(AllShown(), (std::vector<QuestState>{C, C, C, C, C, C, C, C, C, C}));
    EXPECT_EQ(progress().DailyQuestState(), (std::vector<QuestState>(10, C)));
    // A fresh win is needed, since midnight cleared the three from the day before.
    progress().WinCampaignCount(1);
    ui().ShowHomePage();
    Open();
    EXPECT_EQ(Shown(1), G) << "the new day's quest can be claimed once";
    Claim(1);
    Open();
    EXPECT_EQ(Shown(1), R) << "reopening the same day resets nothing";
}

// One move of the clock after a claim, and whether it lands on another date.
struct ClockCase {
    const char* name;
    int64_t moveSeconds;  // from 09:00 on the day of the claim
    bool newDay;
};

// The fixture is already a test class, so only the parameter interface is added to it.
class DailyQuestClock : public DailyQuestScreenTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(DailyQuestClock, ASetBackClockResetsOnlyOnAnotherDate) {
    const ClockCase& c = GetParam();
    progress().WinCampaignCount(1);
    Open();
    Claim(1);
    ui().ShowHomePage();
    clock->Advance(c.moveSeconds);
    Open();
    // On another date the win is forgotten too, so the row shows as not met rather than claimable
    // again.
    EXPECT_EQ(Shown(1), c.newDay ? C : R);
    EXPECT_EQ(progress().WinCampaignCount(), c.newDay ? 0 : 1);
    const int32_t coins = progress().GetCoin();
    // Refused in both cases for different reasons: on the same date the quest is already claimed,
    // and on another date its count is back at 0.
    EXPECT_FALSE(row(1).Claim()) << "no quest is claimed twice in one day";
    EXPECT_EQ(progress().GetCoin(), coins);
}

// Counted from 09:00, nine hours back is 00:00 and fourteen hours on is 23:00, both still the same
// date, while a full day either way changes it. The date decides, not the direction or the length
// of the move.
INSTANTIATE_TEST_SUITE_P(Moves, DailyQuestClock,
                         ::testing::Values(ClockCase{"AnHourBack", -3600, false},
                                           ClockCase{"NineHoursBackToMidnight", -9 * 3600, false},
                                           ClockCase{"ADayBack", -86400, true},
                                           ClockCase{"ADayOn", 86400, true},
                                           ClockCase{"LateTheSameDay", 14 * 3600, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
