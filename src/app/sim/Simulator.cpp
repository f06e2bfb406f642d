#include "app/sim/Simulator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "game/combat/Entity.h"
#include "game/core/EventDispatcher.h"
#include "game/core/TempData.h"
#include "game/input/ScriptedInput.h"
#include "game/modes/CampaignController.h"
#include "game/modes/GameController.h"
#include "scene/game/GameScene.h"

namespace app {
namespace {

constexpr float kStep = 1.0f / 60.0f;
// Three full rounds with their overlays and pauses fit well inside this; a match still running
// past it is stopped and reported, never left to spin.
constexpr long kFrameLimit = 60L * 60 * 8;

struct MatchResult {
    bool finished = false;
    bool playerWon = false;
    int playerRounds = 0;
    int enemyRounds = 0;
    double seconds = 0;
    float healthLeft = 0;  // the player's, fraction of maximum, at the end
    int hits = 0;          // the player's landed strikes
    int bestCombo = 0;
};

// Counts the player's landed strikes and best combo from the bus.
struct StrikeCounter {
    MatchResult* result;
    void OnShowCombo(const game::TempData& data) {
        if (!data.isPlayer) return;
        ++result->hits;
        result->bestCombo = std::max(result->bestCombo, data.comboCount);
    }
};

uint64_t MatchSeed(uint64_t seed, int match, uint64_t stream) {
    // Separate, reproducible streams per match for the fight and for the simulated player.
    return seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(match) * 0xBF58476D1CE4E5B9ull + stream;
}

MatchResult PlayMatch(const SimulationOptions& options, int match, std::vector<std::string>& errors) {
    MatchResult result;
    engine::Random::Shared().Reseed(MatchSeed(options.seed, match, 0));
    game::ScriptedInput input;
    std::unique_ptr<game::GameScene> game = game::GameScene::Create(input, errors);
    if (!game) return result;
    std::unique_ptr<SimulatedPlayer> player =
        SimulatedPlayer::Make(options.player, MatchSeed(options.seed, match, 1));
    StrikeCounter counter{&result};
    game::EventDispatcher::Instance().RegisterListener(game::EventID::OnShowCombo,
                                                       game::Callback(&counter, &StrikeCounter::OnShowCombo));

    game->StartCampaign(options.level);
    const game::GameController& root = *game->fight().gameController;
    long frames = 0;
    for (; frames < kFrameLimit && game->endedMatches() == 0; ++frames) {
        player->Act({root.playerCache, root.enemyCache}, input);
        game->Frame(kStep);
        input.NextFrame();
    }
    const game::CampaignController& campaign = *game->fight().campaign;
    result.finished = game->endedMatches() > 0;
    result.playerRounds = campaign.playerWinCount;
    result.enemyRounds = campaign.enemyWinCount;
    result.playerWon = campaign.playerWinCount > campaign.enemyWinCount;
    result.seconds = static_cast<double>(frames) * kStep;
    if (root.playerCache != nullptr) {
        if (const auto* entity = root.playerCache->GetComponent<game::Entity>();
            entity && entity->maxHealth > 0)
            result.healthLeft = std::clamp(entity->curHealth / entity->maxHealth, 0.0f, 1.0f);
    }
    return result;
}

std::string Line(int match, const MatchResult& r) {
    char text[200];
    std::snprintf(
        text, sizeof text,
        "match %d: winner %s, rounds %d-%d, time %.1f s, health left %d%%, hits %d, best combo %d%s",
        match + 1, r.playerWon ? "player" : "enemy", r.playerRounds, r.enemyRounds, r.seconds,
        static_cast<int>(r.healthLeft * 100.0f + 0.5f), r.hits, r.bestCombo,
        r.finished ? "" : " (stopped: did not end)");
    return text;
}

}  // namespace

int RunSimulation(const SimulationOptions& options, std::ostream& out, std::ostream& err) {
    // Per-match lines and the summary are the output; the game's own log stays quiet.
    engine::Log::SetEcho(false);
    const auto started = std::chrono::steady_clock::now();
    int playerWins = 0;
    double totalSeconds = 0;
    const int progressEvery = std::max(1, options.fights / 10);
    for (int match = 0; match < options.fights; ++match) {
        std::vector<std::string> errors;
        const MatchResult result = PlayMatch(options, match, errors);
        if (!errors.empty()) {
            for (const std::string& error : errors) err << "error: " << error << "\n";
            return 1;
        }
        out << Line(match, result) << "\n";
        playerWins += result.playerWon ? 1 : 0;
        totalSeconds += result.seconds;
        if (options.fights >= 20 && (match + 1) % progressEvery == 0)
            err << "simulated " << (match + 1) << "/" << options.fights << " matches\n";
    }
    char summary[240];
    std::snprintf(
        summary, sizeof summary,
        "campaign level %d, %d matches, seed %llu, player %s: player won %d (%.0f%%), enemy won %d, "
        "mean match %.1f s",
        options.level, options.fights, static_cast<unsigned long long>(options.seed),
        std::string(SimulatedPlayer::Name(options.player)).c_str(), playerWins,
        options.fights > 0 ? 100.0 * playerWins / options.fights : 0.0, options.fights - playerWins,
        options.fights > 0 ? totalSeconds / options.fights : 0.0);
    out << summary << "\n";
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    err << "simulated " << options.fights << " matches in " << wall << " s ("
        << (wall > 0 ? options.fights / wall : 0.0) << " matches per second)\n";
    return 0;
}

}  // namespace app
