#pragma once

// What a finished match pays and records: the five award lines, the campaign stars and level
// records, the survival best, a boss's health left and the daily counters. The result screens in
// the window call it when they become active, and so does the simulator's scene, so both record
// the same for the same match.

#include <cstdint>

#include "game/core/Enums.h"

namespace game {

class GameManager;

/// Which result screen closes the match (a survival run always ends in a loss).
enum class MatchOutcome : int32_t { CampaignWin, CampaignLose, BossWin, BossLose, SurvivalLose };

/// The state a match left behind that its result depends on.
struct FinishedMatch {
    MatchOutcome outcome = MatchOutcome::CampaignLose;
    /// Campaign level, boss, or the survival opponent that ended the run (0-based).
    int32_t index = 0;
    int32_t coinGetInLevel = 0;  ///< the fight's coin prize (a run's: every opponent met)
    int32_t bossCoinPrize = 0;   ///< the boss's coin prize
    bool isFirstStrike = false;
    int32_t secondsLeft = 0;     ///< on the clock of the final round
    float percentHealth = 1;     ///< the player's health fraction at the end of the final round
    float bossHealthAmount = 1;  ///< the boss's health fraction left at the end of the fight
    int32_t enemyWinCount = 0;   ///< rounds of the match the opponent won (campaign)
    int32_t maxCombo = 0;        ///< the player's highest combo since the last set-up
};

/// The award lines, as shown, and what was recorded with them.
struct MatchAward {
    int32_t mission = 0;
    int32_t prize = 0;
    int32_t perfect = 0;
    int32_t firstStrike = 0;
    int32_t maxCombo = 0;   ///< coins of the max-combo line (3 per combo step)
    int32_t total = 0;      ///< the coins paid
    int32_t stars = 0;      ///< campaign win: stars earned by this match (0 otherwise)
    bool newLevel = false;  ///< campaign win: the level had not been passed before
};

class MatchResults {
  public:
    static constexpr int32_t kWinPrize = 25;             ///< a match the opponent took no round of, or a boss
    static constexpr int32_t kWinFirstStrike = 10;       ///< first strike in a won match
    static constexpr int32_t kLoseFirstStrike = 20;      ///< first strike in a lost match
    static constexpr int32_t kCoinsPerCombo = 3;         ///< per step of the highest combo
    static constexpr int32_t kSurvivalStepPrize = 10;    ///< per opponent past the best run
    static constexpr int32_t kMaxSurvivalProgress = 60;  ///< survival progress counted at most
    static constexpr int32_t kReplayShareTenths = 3;     ///< a replayed level pays 3/10 of its prize

    /// The state the running fight left for `outcome`, read from the scene's root, fight screen and
    /// sequencers (a missing one leaves its fields at their defaults).
    static FinishedMatch Read(MatchOutcome outcome);
    /// The award lines of `match` with the VIP coefficient `heSo`, given the highest passed
    /// campaign level and survival opponent before this match (-1 when none); records nothing.
    static MatchAward Award(const FinishedMatch& match, int32_t heSo, int32_t maxCampaignPass,
                            int32_t maxSurvivalPass);
    /// Pays and records `match` in `progress`: coins, daily counters, stars and level records, the
    /// survival best, the boss records. Run once per shown result screen. Returns the award.
    static MatchAward Record(const FinishedMatch& match, GameManager& progress);
    /// Pays `coins` once more (a watched rewarded video doubling the award); returns the balance.
    static int32_t PayAgain(int32_t coins, GameManager& progress);
    /// Stars for the player's health fraction at the end of the final round: below 0.5 one,
    /// below 0.7 two, else three.
    static int32_t Stars(float percentHealth);

    static bool IsWin(MatchOutcome outcome) {
        return outcome == MatchOutcome::CampaignWin || outcome == MatchOutcome::BossWin;
    }
    static GameMode ModeOf(MatchOutcome outcome);
};

}  // namespace game
