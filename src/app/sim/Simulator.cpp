/*
 * Plays a batch of matches without waiting for real time and reports a line for each, then a
 * summary. RunSimulation calls PlayMatch once per match, and that builds a new scene and simulated
 * player, then steps them together until the match is over or the frame limit is reached.
 * Meanwhile a MatchWatcher, registered on the shared event bus, fills the MatchResult as combos
 * and round results are posted. Progress folder, random seed and listeners have to be in place
 * before the mode starts.
 */
#include "app/sim/Simulator.h"

#include "app/sim/SimulatedProgress.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "game/combat/Enemy.h"
#include "game/combat/Entity.h"
#include "game/core/EventDispatcher.h"
#include "game/core/TempData.h"
#include "game/input/ScriptedInput.h"
#include "game/modes/CampaignController.h"
#include "game/modes/GameController.h"
#include "game/modes/SurvivalController.h"
#include "game/replay/ReplayFile.h"
#include "scene/game/GameScene.h"

namespace app {
namespace {

// Fight time per frame, so 5400 frames are 90 s however fast they run. The players in
// SimulatedPlayer.cpp count their reaction times down by a 1/60 constant of their own, so the two
// have to change together.
constexpr float kStep = 1.0f / 60.0f;

// Health from 0 to 1, so 30 of 120 gives 0.25. A missing fighter, one without an Entity and one
// whose maximum is not positive all give 0, the same as a beaten one.
float HealthFraction(const engine::GameObject* fighter) {
    if (fighter == nullptr) return 0;
    const auto* entity = fighter->GetComponent<game::Entity>();
    if (entity == nullptr || entity->maxHealth <= 0) return 0;
    return std::clamp(entity->curHealth / entity->maxHealth, 0.0f, 1.0f);
}

// Counts the player's landed strikes, best combo and the rounds from the bus.
struct MatchWatcher {
    MatchResult* result;
    game::GameMode mode;
    // Set by PlayMatch once the mode has started and before the first frame; OnRoundEnd reads the
    // fighters through it, so no round may be decided earlier.
    const game::GameController* root = nullptr;
    double roundStart = 0;
    /// A campaign match ends with `OnEndGame`; a survival run with its first loss; a boss fight
    /// with its one round (a time-out posts only the loss).
    bool Over(int endedMatches) const {
        switch (mode) {
            case game::GameMode::Campaign:
                return endedMatches > 0;
            case game::GameMode::Survival:
                return result->enemyRounds > 0;
            case game::GameMode::BossMode:
                break;
        }
        return result->enemyRounds + result->playerRounds > 0;
    }
    // Every combo event of the player's side is one hit, and comboCount is the running length:
    // counts of 1, 2, 3 and then 1 make 4 hits with a best combo of 3.
    void OnShowCombo(const game::TempData& data) {
        if (!data.isPlayer) return;
        ++result->hits;
        result->bestCombo = std::max(result->bestCombo, data.comboCount);
    }
    void OnRoundStart() { roundStart = engine::Time::time(); }
    void OnRoundEnd() {
        result->roundSeconds.push_back(engine::Time::time() - roundStart);
        const engine::GameObject* opponent =
            mode == game::GameMode::BossMode ? root->bossCache : root->enemyCache;
        // Both fighters still having health means that the clock, not a knockout, decided the
        // round.
        if (HealthFraction(root->playerCache) > 0 && HealthFraction(opponent) > 0) ++result->roundsOnTheClock;
    }
    void OnWin() {
        ++result->playerRounds;
        OnRoundEnd();
    }
    void OnLose() {
        ++result->enemyRounds;
        OnRoundEnd();
    }
};

// The state hash after every step, folded into one digest per round; a round's line gives the
// hash at the step it was decided and the digest of all its steps, so any step that differs shows.
struct RoundHashes {
    std::vector<std::string> lines;
    uint64_t digest = 0xCBF29CE484222325ull;
    // Neither this nor the digest starts again after a round, so a later line covers the earlier
    // rounds too: rounds of 600 and 500 steps print 600 and then 1100.
    long steps = 0;
    int rounds = 0;
    void AfterStep(uint64_t hash, int decidedRounds) {
        // The multiplication after each XOR makes the order of the hashes matter: the same hashes
        // in another order give another digest, which a plain XOR would miss.
        digest = (digest ^ hash) * 0x100000001B3ull;
        ++steps;
        // `decidedRounds` is the match's total so far, so a line is written just on the step where
        // that total changes. Steps after the last decided round are folded in but never printed.
        if (decidedRounds == rounds) return;
        rounds = decidedRounds;
        char text[120];
        std::snprintf(text, sizeof text, "  round %d: state hash %016llx, digest %016llx over %ld steps",
                      rounds, static_cast<unsigned long long>(hash), static_cast<unsigned long long>(digest),
                      steps);
        lines.emplace_back(text);
    }
};

// Stream 0 seeds the fight and stream 1 the player, so seed 0 gives match 0 the values 0 and 1.
// The products may overflow: unsigned arithmetic wraps, the same way on every platform.
uint64_t MatchSeed(uint64_t seed, int match, uint64_t stream) {
    // Separate, reproducible streams per match for the fight and for the simulated player.
    return seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(match) * 0xBF58476D1CE4E5B9ull + stream;
}

void Watch(MatchWatcher& watcher, game::GameMode mode) {
    using game::EventID;
    auto& bus = game::EventDispatcher::Instance();
    bus.RegisterListener(EventID::OnShowCombo, game::Callback(&watcher, &MatchWatcher::OnShowCombo));
    // Each mode posts its own win, loss and release events, so a new mode needs its three chosen
    // here, or it falls through to the boss events and no round is counted.
    const auto [win, lose] =
        mode == game::GameMode::Campaign ? std::pair{EventID::OnCampaignModeWin, EventID::OnCampaignModeLose}
        : mode == game::GameMode::Survival ? std::pair{EventID::OnSurvivalWin, EventID::OnSurvivalLose}
                                           : std::pair{EventID::OnBossModeWin, EventID::OnBossModeLose};
    const EventID release = mode == game::GameMode::Campaign   ? EventID::OnWaitTFightCampaign
                            : mode == game::GameMode::Survival ? EventID::OnWaitToFightSurvival
                                                               : EventID::OnWaitToFightBossMode;
    bus.RegisterListener(release, game::Callback(&watcher, &MatchWatcher::OnRoundStart));
    bus.RegisterListener(win, game::Callback(&watcher, &MatchWatcher::OnWin));
    bus.RegisterListener(lose, game::Callback(&watcher, &MatchWatcher::OnLose));
}

}  // namespace

// On failure the reason is added to `errors` and the result is returned as far as it was filled;
// the caller has to look at `errors` before using it.
MatchResult PlayMatch(const SimulationOptions& options, int match, std::vector<std::string>& errors) {
    MatchResult result;
    // Declared before the scene and so destroyed after it, which keeps the data folder switched
    // for the scene's whole life. Without a given folder every match starts from fresh progress;
    // with one, the matches share it.
    const SimulatedProgress progress(options.dataFolder);
    if (progress.folder().empty()) {
        errors.push_back("no temporary progress folder could be made; give one with --data DIR");
        return result;
    }
    // Done before the scene is created, so that shared random draws made while building it also
    // follow from this match's seed.
    engine::Random::Shared().Reseed(MatchSeed(options.seed, match, 0));
    game::ScriptedInput input;
    std::unique_ptr<game::GameScene> game = game::GameScene::Create(input, errors);
    if (!game) return result;
    std::unique_ptr<SimulatedPlayer> player =
        SimulatedPlayer::Make(options.player, MatchSeed(options.seed, match, 1));
    MatchWatcher watcher{&result, options.mode};
    Watch(watcher, options.mode);
    // There is one file to write, so a batch of 10 fights records its first match and no other.
    const bool record = options.recordFile.has_value() && match == 0;
    game->SetRecordFights(record);

    if (!options.opponentSkin.empty())
        game->fight().templates.enemy->GetComponent<game::Enemy>()->weaponSkinInstead = options.opponentSkin;
    switch (options.mode) {
        case game::GameMode::Campaign:
            game->StartCampaign(options.index);
            break;
        case game::GameMode::Survival:
            game->StartSurvival();
            break;
        case game::GameMode::BossMode:
            game->StartBoss(options.index);
            break;
    }
    const game::GameController& root = *game->fight().gameController;
    watcher.root = &root;
    long frames = 0;
    RoundHashes hashes;
    // The player acts before the frame that uses its input, and the input moves on afterwards. The
    // opponent is looked up again on every pass rather than kept from the start.
    for (; frames < options.frameLimit && !watcher.Over(game->endedMatches()); ++frames) {
        const engine::GameObject* opponent =
            options.mode == game::GameMode::BossMode ? root.bossCache : root.enemyCache;
        player->Act({root.playerCache, opponent}, input);
        game->Frame(kStep);
        input.NextFrame();
        if (options.printHash) hashes.AfterStep(game->StateHash(), result.playerRounds + result.enemyRounds);
    }
    result.roundHashes = std::move(hashes.lines);
    // Runs for a match stopped by the frame limit as well. A failure here counts as an error of
    // the match, so the batch ends without printing its line.
    if (record) {
        const std::optional<game::Replay> replay = game->FinishRecording();
        if (!replay || !game::SaveReplay(*options.recordFile, *replay))
            errors.push_back("the replay could not be written to " + *options.recordFile);
    }
    // Asked again rather than judged by the frame count, so a match that ends on the very last
    // allowed frame still counts as finished.
    result.finished = watcher.Over(game->endedMatches());
    result.seconds = static_cast<double>(frames) * kStep;
    result.coins = root.coinGetInLevel;
    result.healthLeft = HealthFraction(root.playerCache);
    result.opponentLeft =
        HealthFraction(options.mode == game::GameMode::BossMode ? root.bossCache : root.enemyCache);
    result.opponentsBeaten = result.playerRounds;
    const game::CampaignController& campaign = *game->fight().campaign;
    // A campaign match goes to whoever leads in the controller's own win counts. In the other
    // modes one won round is enough, so a survival run that beat one opponent is marked as won,
    // though its printed line and summary don't use that.
    result.playerWon = options.mode == game::GameMode::Campaign
                           ? campaign.playerWinCount > campaign.enemyWinCount
                           : result.playerRounds > 0;
    return result;
}

namespace {

std::string Line(const SimulationOptions& options, int match, const MatchResult& r) {
    char text[240];
    const char* stopped = r.finished ? "" : " (stopped: did not end)";
    // Adding 0.5 before the cast rounds to the nearest percent: 0.376 becomes 38.1 and prints 38.
    // A fighter left with 0.4% prints 0 although it is still standing.
    const int health = static_cast<int>(r.healthLeft * 100.0f + 0.5f);
    switch (options.mode) {
        case game::GameMode::Campaign:
            std::snprintf(text, sizeof text,
                          "match %d: winner %s, rounds %d-%d, time %.1f s, health left %d%%, hits %d, "
                          "best combo %d%s",
                          match + 1, r.playerWon ? "player" : "enemy", r.playerRounds, r.enemyRounds,
                          r.seconds, health, r.hits, r.bestCombo, stopped);
            break;
        case game::GameMode::Survival:
            std::snprintf(text, sizeof text,
                          "run %d: opponents beaten %d, time %.1f s, coins %d, hits %d, best combo %d%s",
                          match + 1, r.opponentsBeaten, r.seconds, r.coins, r.hits, r.bestCombo, stopped);
            break;
        case game::GameMode::BossMode:
            std::snprintf(
                text, sizeof text,
                "fight %d: winner %s, time %.1f s, health left %d%%, boss health left %d%%, hits %d, "
                "best combo %d%s",
                match + 1, r.playerWon ? "player" : "boss", r.seconds, health,
                static_cast<int>(r.opponentLeft * 100.0f + 0.5f), r.hits, r.bestCombo, stopped);
            break;
    }
    return text;
}

std::string Title(const SimulationOptions& options) {
    switch (options.mode) {
        case game::GameMode::Campaign:
            return "campaign level " + std::to_string(options.index) +
                   (options.opponentSkin.empty() ? "" : " (opponent skin " + options.opponentSkin + ")");
        case game::GameMode::Survival:
            return "survival";
        case game::GameMode::BossMode:
            break;
    }
    return "boss " + std::to_string(options.index);
}

}  // namespace

// Returns 0 when every match ended, 1 as soon as a match reports an error, with no summary, and 3
// when the whole batch ran but some matches hit the frame limit.
int RunSimulation(const SimulationOptions& options, std::ostream& out, std::ostream& err) {
    // Per-match lines and the summary are the output (stdout); the game's own log lines go to
    // stderr with the progress and timing, so a warning is never hidden.
    engine::Log::SetEcho(true);
    const auto started = std::chrono::steady_clock::now();
    int playerWins = 0;
    long opponentsBeaten = 0;
    double totalSeconds = 0;
    std::vector<double> rounds;
    int roundsOnTheClock = 0;
    int abandoned = 0;
    // About a tenth of the batch, rounded down: 25 fights report after every second match. Batches
    // under 20 report nothing on the way.
    const int progressEvery = std::max(1, options.fights / 10);
    for (int match = 0; match < options.fights; ++match) {
        std::vector<std::string> errors;
        const MatchResult result = PlayMatch(options, match, errors);
        if (!errors.empty()) {
            for (const std::string& error : errors) err << "error: " << error << "\n";
            return 1;
        }
        out << Line(options, match, result) << "\n";
        for (const std::string& line : result.roundHashes) out << line << "\n";
        playerWins += result.playerWon ? 1 : 0;
        opponentsBeaten += result.opponentsBeaten;
        totalSeconds += result.seconds;
        // Rounds of all matches go into one list, so the median below is taken over rounds, not
        // over matches, and a long match weighs more.
        rounds.insert(rounds.end(), result.roundSeconds.begin(), result.roundSeconds.end());
        roundsOnTheClock += result.roundsOnTheClock;
        abandoned += result.finished ? 0 : 1;
        if (options.fights >= 20 && (match + 1) % progressEvery == 0)
            err << "simulated " << (match + 1) << "/" << options.fights << "\n";
    }
    // A double, so the means keep their fractions, and at least 1, so a batch of no fights doesn't
    // divide by zero.
    const double n = std::max(1, options.fights);
    char summary[240];
    if (options.mode == game::GameMode::Survival) {
        std::snprintf(summary, sizeof summary,
                      "%s, %d runs, seed %llu, player %s: mean opponents beaten %.1f, mean run %.1f s",
                      Title(options).c_str(), options.fights, static_cast<unsigned long long>(options.seed),
                      std::string(SimulatedPlayer::Name(options.player)).c_str(), opponentsBeaten / n,
                      totalSeconds / n);
    } else {
        // Lost is whatever wasn't won, so an abandoned match in which the player wasn't ahead is
        // counted there too.
        std::snprintf(
            summary, sizeof summary,
            "%s, %d matches, seed %llu, player %s: player won %d (%.0f%%), lost %d, mean match %.1f s",
            Title(options).c_str(), options.fights, static_cast<unsigned long long>(options.seed),
            std::string(SimulatedPlayer::Name(options.player)).c_str(), playerWins, 100.0 * playerWins / n,
            options.fights - playerWins, totalSeconds / n);
    }
    out << summary << "\n";
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The pace of the fights (stderr, so the printed results stay what they were).
    if (!rounds.empty()) {
        // Sorted for the median, which is the upper of the two middle values when the count is
        // even: 10, 20, 30 and 40 s give 30.
        std::sort(rounds.begin(), rounds.end());
        char pace[160];
        std::snprintf(pace, sizeof pace, "rounds %zu: median %.1f s, on the clock %d (%.0f%%)\n",
                      rounds.size(), rounds[rounds.size() / 2], roundsOnTheClock,
                      100.0 * roundsOnTheClock / rounds.size());
        err << pace;
    }
    err << "simulated " << options.fights << " in " << wall << " s ("
        << (wall > 0 ? options.fights / wall : 0.0) << " per second)\n";
    if (abandoned > 0) {
        // A match that never ends is broken content or a stuck fight, not a result.
        err << "error: " << abandoned << " of " << options.fights << " did not end within "
            << options.frameLimit * kStep << " s of fight and were abandoned\n";
        return 3;
    }
    return 0;
}

}  // namespace app
