/*
 * Plays a recorded fight again in a game scene and turns the comparison into an exit code. The
 * settings come first, since the content version the file is loaded against is computed from them;
 * temporary progress, the scene and the frame loop follow. The scene's replay driver compares the
 * hashes and holds the step that differed, and the rounds are compared only when no step did.
 */
#include "app/sim/ReplayCheck.h"

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "app/sim/SimulatedProgress.h"
#include "engine/core/Log.h"
#include "game/input/ScriptedInput.h"
#include "game/replay/ReplayFile.h"
#include "scene/game/GameScene.h"

namespace app {
int RunReplayCheck(const std::string& file, std::ostream& out, std::ostream& err) {
    engine::Log::SetEcho(false);
    const game::ReplaySettingsResult settings = game::LoadReplaySettings();
    for (const std::string& error : settings.errors) err << "error: " << error << "\n";
    if (!settings.errors.empty()) return 1;
    std::string error;
    const std::optional<game::Replay> replay =
        game::LoadReplay(file, game::ShippedContentVersion(settings.settings), error);
    if (!replay) {
        err << "clashborn: " << error << "\n";
        return 1;
    }
    // A replay never pays into or records in the player's own progress.
    const SimulatedProgress progress(std::nullopt);
    // Checked before the scene is made: without a folder SimulatedProgress switches nothing, so
    // the scene would run on the player's own data.
    if (progress.folder().empty()) {
        err << "clashborn: no temporary progress folder could be made to play " << file << " in\n";
        return 1;
    }
    game::ScriptedInput idle;
    std::vector<std::string> errors;
    std::unique_ptr<game::GameScene> scene = game::GameScene::Create(idle, errors);
    // Printed even when a scene came back; it is a null scene that ends the run.
    for (const std::string& e : errors) err << "error: " << e << "\n";
    if (scene == nullptr) return 1;
    scene->StartReplay(*replay);
    while (!scene->replay().playbackDone() && !scene->replay().divergedAt()) scene->Frame();
    const game::ReplayDriver& played = scene->replay();
    // The step indexes the recorded steps directly, so it counts from zero: in a replay of 600
    // steps the last is reported as step 599 of 600.
    if (const std::optional<long> step = played.divergedAt()) {
        err << "clashborn: " << file << ": the fight went another way at step " << *step << " of "
            << replay->steps.size() << " (recorded state hash "
            << game::HexDigits(replay->steps[static_cast<size_t>(*step)].hash) << ", played "
            << game::HexDigits(played.divergedHash()) << ")\n";
        return 1;
    }
    const game::ReplayResult rounds = scene->rounds();
    if (rounds.playerRounds != replay->result.playerRounds ||
        rounds.opponentRounds != replay->result.opponentRounds) {
        err << "clashborn: " << file << ": every step matched, but the rounds came out "
            << rounds.playerRounds << "-" << rounds.opponentRounds << " where the file says "
            << replay->result.playerRounds << "-" << replay->result.opponentRounds << "\n";
        return 1;
    }
    out << "replay " << file << ": " << game::FightTitle(game::RequestOf(replay->setup)) << ", "
        << replay->steps.size() << " steps, the state hash matched at every step; rounds "
        << rounds.playerRounds << "-" << rounds.opponentRounds << "\n";
    return 0;
}

}  // namespace app
