/*
 * Turns a finished match into coins and saved progress. Read gathers the facts from the live
 * controllers, Award computes the coins and stars from them without storing anything, and Record
 * calls Award and then writes the coins and records in one transaction. Read has to run before the
 * next match starts, because GameController clears its prize and first-strike fields at each mode
 * start. PayAgain adds coins on their own and leaves the records alone.
 */
#include "game/modes/MatchResults.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/combat/FightServices.h"
#include "game/modes/BossModeController.h"
#include "game/modes/CampaignController.h"
#include "game/modes/CampaignRecords.h"
#include "game/modes/GameController.h"
#include "game/modes/Money.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/SurvivalController.h"
#include "game/progress/GameManager.h"

namespace game {
namespace {

// Counts the steps gained over the old best: reaching 12 with a best of 9 gives 3, and reaching 9
// or less gives 0. The upper limit caps what one run can pay.
int32_t SurvivalProgress(int32_t reached, int32_t best) {
    return std::clamp(reached - best, 0, MatchResults::kMaxSurvivalProgress);
}

bool IsBossIndex(int32_t index) {
    return index >= 0 && index < GameManager::BOSS_COUNT;
}

void RecordCampaignWin(const FinishedMatch& match, const MatchAward& award, GameManager& progress) {
    // This count and the three-star one below include replays, while WinNewCampaign grows only on
    // a level's first win.
    progress.WinCampaignCount(progress.WinCampaignCount() + 1);
    if (award.stars == 3) progress.WinCampaignAndGet3Star(progress.WinCampaignAndGet3Star() + 1);
    if (award.newLevel) {
        progress.WinNewCampaign(progress.WinNewCampaign() + 1);
        // Every level before this one has its record, so the first win is stored in its place.
        CampaignRecords::Complete(progress, match.index - 1);
        // For a first win of level 5, the completion above was asked for levels up to 4, so the
        // list already holds level 5 as open. This call gives that record its pass and real stars,
        // and then the highest passed level moves up to match.
        progress.UpdateCampaignLevel({match.index, LevelType::Pass, award.stars});
        progress.SetMaxCampaignLevelPass(match.index);
        return;
    }
    const PlayerCampaignLevelData records =
        CampaignRecords::Complete(progress, progress.GetMaxCampaignLevelPass());
    // A replay is stored only when it earns more stars, so a one-star win does not lower a
    // three-star record.
    if (CampaignRecords::Of(records, match.index).star < award.stars)
        progress.UpgradeStarCampaignLevel({match.index, LevelType::Pass, award.stars});
}

// The index is used here without a check; Record has already turned away any boss number outside
// the range.
void RecordBoss(const FinishedMatch& match, GameManager& progress) {
    PlayerBossLevelData bosses = progress.BossInfor();
    const auto at = static_cast<size_t>(match.index);
    BossLevelInfor& boss = bosses.data[at];
    // Win or lose, the boss has now been fought, so it no longer counts as being at full health.
    boss.isMaxHealth = false;
    if (match.outcome == MatchOutcome::BossWin) {
        boss.lvType = LevelType::Pass;
        boss.percent = 0;
        // A win opens the next boss unless it is already passed, whose state would otherwise be
        // set back. The last boss has no next one.
        if (at + 1 < bosses.data.size() && bosses.data[at + 1].lvType != LevelType::Pass)
            bosses.data[at + 1].lvType = LevelType::Unlock;
    } else {
        boss.lvType = LevelType::Unlock;
        // Despite its name, percent holds a fraction from 0 to 1: a boss left with 45% of its
        // health is stored as 0.45.
        boss.percent = std::clamp(match.bossHealthAmount, 0.0f, 1.0f);
    }
    progress.BossInfor(bosses);
}

}  // namespace

GameMode MatchResults::ModeOf(MatchOutcome outcome) {
    switch (outcome) {
        case MatchOutcome::CampaignWin:
        case MatchOutcome::CampaignLose:
            return GameMode::Campaign;
        case MatchOutcome::BossWin:
        case MatchOutcome::BossLose:
            return GameMode::BossMode;
        case MatchOutcome::SurvivalLose:
            break;
    }
    return GameMode::Survival;
}

// A controller that is not there leaves its fields at their defaults instead of failing the read.
FinishedMatch MatchResults::Read(MatchOutcome outcome) {
    FinishedMatch match;
    match.outcome = outcome;
    if (const GameController* root = GameController::ins) {
        match.coinGetInLevel = root->coinGetInLevel;
        match.isFirstStrike = root->isFirstStrike;
    }
    if (const OnPlayManager* screen = OnPlayManager::ins) {
        match.secondsLeft = screen->count;
        match.percentHealth = screen->GetPercentHealth();
        match.bossHealthAmount = screen->GetBossHealthAmount();
    }
    if (const int32_t* prize = FightServices::ins.coinPrize) match.bossCoinPrize = *prize;
    // The index and best combo come from the controller of the mode that was played, as each keeps
    // its own.
    switch (ModeOf(outcome)) {
        case GameMode::Campaign:
            if (const CampaignController* campaign = CampaignController::ins) {
                match.index = campaign->curIndex;
                match.enemyWinCount = campaign->enemyWinCount;
                match.maxCombo = campaign->GetMaxCombo();
            }
            break;
        case GameMode::BossMode:
            if (const BossModeController* boss = BossModeController::ins) {
                match.index = boss->curIndex;
                match.maxCombo = boss->GetMaxCombo();
            }
            break;
        case GameMode::Survival:
            if (const SurvivalController* survival = SurvivalController::ins) {
                match.index = survival->curIndex;
                match.maxCombo = survival->GetMaxCombo();
            }
            break;
    }
    return match;
}

// Each limit belongs to the higher rank: 0.49 gives one star, 0.5 gives two and 0.7 gives three.
int32_t MatchResults::Stars(float percentHealth) {
    if (percentHealth < 0.5f) return 1;
    if (percentHealth < 0.7f) return 2;
    return 3;
}

MatchAward MatchResults::Award(const FinishedMatch& match, int32_t heSo, int32_t maxCampaignPass,
                               int32_t maxSurvivalPass) {
    MatchAward award;
    const bool won = IsWin(match.outcome);
    switch (match.outcome) {
        case MatchOutcome::CampaignWin:
            // A level above the highest passed is a first win and pays in full; any other is a
            // replay and pays a share. The share is rounded down before heSo is applied: at 3
            // tenths, 25 coins become 7, and heSo 2 makes that 14, not 15.
            award.newLevel = maxCampaignPass < match.index;
            award.mission = award.newLevel ? match.coinGetInLevel * heSo
                                           : heSo * (match.coinGetInLevel * kReplayShareTenths / 10);
            // The win prize needs a match without a lost round, and each second left on the clock
            // adds one coin.
            award.prize = match.enemyWinCount == 0 ? kWinPrize : 0;
            award.perfect = match.secondsLeft;
            award.stars = Stars(match.percentHealth);
            break;
        case MatchOutcome::BossWin:
            award.mission = match.bossCoinPrize * heSo;
            award.prize = kWinPrize;
            break;
        case MatchOutcome::SurvivalLose:
            award.mission = match.coinGetInLevel * heSo;
            award.prize = kSurvivalStepPrize * SurvivalProgress(match.index, maxSurvivalPass);
            break;
        case MatchOutcome::CampaignLose:
        case MatchOutcome::BossLose:
            break;
    }
    // First strike and combo are paid for every outcome, so a lost campaign or boss fight earns
    // these two parts and nothing else. heSo does not multiply them.
    if (match.isFirstStrike) award.firstStrike = won ? kWinFirstStrike : kLoseFirstStrike;
    award.maxCombo = kCoinsPerCombo * match.maxCombo;
    award.total = award.mission + award.prize + award.perfect + award.firstStrike + award.maxCombo;
    return award;
}

MatchAward MatchResults::Record(const FinishedMatch& match, GameManager& progress) {
    const bool boss = ModeOf(match.outcome) == GameMode::BossMode;
    // Checked before any write, because RecordBoss uses the number as a list index. The empty
    // award tells the caller that nothing was paid.
    if (boss && !IsBossIndex(match.index)) {
        engine::Log::Error("results: " + std::string(GameManager::BOSS_FILE) + " has no boss " +
                           std::to_string(match.index) + " (0 to 19); nothing paid or recorded");
        return {};
    }
    // Both old bests are read, and the award computed, before the transaction raises them;
    // afterwards a first win would look like a replay and survival progress would be 0.
    const int32_t maxSurvivalPass = progress.GetMaxSurvivalLevelPass();
    const MatchAward award = Award(match, progress.heSo, progress.GetMaxCampaignLevelPass(), maxSurvivalPass);
    // The coins and the records they pay for are kept together or not at all.
    progress.Transaction([&] {
        if (IsWin(match.outcome)) progress.Win10AllMode(progress.Win10AllMode() + 1);
        switch (match.outcome) {
            case MatchOutcome::CampaignWin:
                RecordCampaignWin(match, award, progress);
                break;
            case MatchOutcome::BossWin:
            case MatchOutcome::BossLose:
                RecordBoss(match, progress);
                break;
            case MatchOutcome::SurvivalLose:
                // The best only ever rises here. The capped step count decides whether to store,
                // but the level stored is the one really reached, even when the pay was capped.
                if (SurvivalProgress(match.index, maxSurvivalPass) > 0)
                    progress.SetMaxSurvivalLevelPass(match.index);
                break;
            case MatchOutcome::CampaignLose:
                break;
        }
        // The total is added after every outcome, so a loss still pays its first strike and combo
        // coins.
        progress.SetCoin(AddMoney(progress.GetCoin(), award.total));
        return true;
    });
    return award;
}

// Adds the coins without touching any record or win count, and returns the balance read back from
// the store.
int32_t MatchResults::PayAgain(int32_t coins, GameManager& progress) {
    progress.SetCoin(AddMoney(progress.GetCoin(), coins));
    return progress.GetCoin();
}

}  // namespace game
