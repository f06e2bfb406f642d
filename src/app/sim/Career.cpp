/*
 * Plays the campaign level by level with a simulated player and reports how hard the levels were.
 * CareerStore keeps one manager open on the progress while RunCareer alternates between PlayMatch,
 * which plays a match on the same progress folder, and CareerSpending, which spends what was
 * earned. Each level is retried until won, then sampled for its win rate, and its LevelRecord
 * feeds both the stage lines and the optional table. A level that is not won within the allowed
 * attempts ends the career early.
 */
#include "app/sim/Career.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <vector>

#include "app/sim/CareerSpending.h"
#include "app/sim/SimulatedProgress.h"
#include "app/sim/Simulator.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/LevelFiles.h"
#include "game/core/TuningDatabase.h"
#include "game/equipment/ItemCatalogue.h"
#include "game/progress/GameManager.h"

namespace app {
namespace {

constexpr int kLevelsPerStage = 20;

struct LevelRecord {
    int level = 0;  // 0-based
    int matches = 0;
    int wins = 0;
    int attempts = 0;  // matches up to and including the first win
    int coins = 0;     // balance once the level is done
    int rounds = 0;    // rounds played at this level, and how many of them ended on the clock
    int roundsOnTheClock = 0;
    std::string gear;
    std::string opponentFamily;  // the opponent's weapon family: its skin name without the number

    // Leaves attempts alone, since only the caller knows whether the level was already won. A win
    // on the third try followed by three samples, two of them won, gives attempts 3, matches 6 and
    // wins 3.
    void Add(const MatchResult& result) {
        ++matches;
        wins += result.playerWon ? 1 : 0;
        rounds += static_cast<int>(result.roundSeconds.size());
        roundsOnTheClock += result.roundsOnTheClock;
    }
};

// Cuts the digits off the end of the skin name, so a name like "axe12" would give "axe". A level
// that does not load, or a name with nothing left, gives "?", which keeps the table's column
// filled.
std::string OpponentFamily(int level) {
    const game::LevelLoad load = game::LevelFiles::Load(game::GameMode::Campaign, level);
    if (!load.Ok()) return "?";
    std::string family = load.level->skinName;
    while (!family.empty() && family.back() >= '0' && family.back() <= '9') family.pop_back();
    return family.empty() ? "?" : family;
}

// The career's own progress store: what the scene's result screens record into and what the
// spending reads, outside any fight. One `GameManager` serves the whole career, so its start-up
// (first-run set-up, day check, reading the save files) runs once, not at every look between
// matches; its getters read through to the store, which the matches write.
class CareerStore {
  public:
    bool Open(std::vector<std::string>& errors) {
        game::TuningLoadResult tuning = game::LoadTuningDatabase();
        game::ItemCatalogue::Result items = game::ItemCatalogue::Load();
        errors.insert(errors.end(), tuning.errors.begin(), tuning.errors.end());
        errors.insert(errors.end(), items.errors.begin(), items.errors.end());
        if (!errors.empty()) return false;
        // The data moves into the members before the manager is given pointers to them. Those
        // pointers lead into this object, so the store must stay where it is once opened.
        tuning_ = std::move(tuning.database);
        items_ = std::move(items.data);
        scene_ = std::make_unique<engine::Scene>();
        engine::GameObject& object = scene_->CreateGameObject("GameManager");
        // Inactive until the three pointers are set, so the manager has its data by the time the
        // object is activated.
        object.SetActive(false);
        manager_ = &object.AddComponent<game::GameManager>();
        manager_->config = &tuning_.gameConfig;
        manager_->weaponData = &tuning_.gameConfig.skinData;
        manager_->itemData = &items_;
        object.SetActive(true);
        return true;
    }

    /// The career's progress (valid after a successful `Open`).
    game::GameManager& progress() { return *manager_; }

  private:
    game::TuningDatabase tuning_;
    game::ItemData items_;
    // Declared after the tuning and item data, so it is destroyed before them and the manager's
    // pointers stay valid for as long as the scene exists.
    std::unique_ptr<engine::Scene> scene_;
    game::GameManager* manager_ = nullptr;
};

// Needs at least one record, because the level range, coins and gear are read from the first and
// last. Adding half the matches rounds the win rate to the nearest percent: 2 wins in 3 matches
// give (200 + 1) / 3 = 67.
std::string StageLine(int stage, const std::vector<LevelRecord>& levels) {
    int attempts = 0, matches = 0, wins = 0;
    for (const LevelRecord& r : levels) {
        attempts += r.attempts;
        matches += r.matches;
        wins += r.wins;
    }
    char text[400];
    std::snprintf(text, sizeof text, "stage %d (levels %d-%d): attempts %d, win rate %d%%, coins %d, gear %s",
                  stage + 1, levels.front().level + 1, levels.back().level + 1, attempts,
                  matches > 0 ? (100 * wins + matches / 2) / matches : 0, levels.back().coins,
                  levels.back().gear.c_str());
    return text;
}

// Copies the progress folder between matches (the store is idle, its log complete) to
// `<snapshots>/level-N`; a failure is reported and the career goes on.
void KeepSnapshot(const std::string& folder, const std::string& snapshots, int level, std::ostream& err) {
    namespace fs = std::filesystem;
    const fs::path to = fs::path(snapshots) / ("level-" + std::to_string(level + 1));
    std::error_code error;
    // Emptied first, so files from an earlier run's snapshot do not mix with this one's.
    fs::remove_all(to, error);
    fs::create_directories(to, error);
    if (!error)
        fs::copy(folder, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error)
        err << "career: cannot keep the progress in " << to.string() << ": " << error.message() << "\n";
}

}  // namespace

int RunCareer(const CareerOptions& options, std::ostream& out, std::ostream& err) {
    const auto started = std::chrono::steady_clock::now();
    // The stage lines and the summary are the output; the game's own log stays quiet.
    engine::Log::SetEcho(false);
    std::vector<std::string> errors;
    // Declared before the store, so it is destroyed after it and the progress folder outlasts the
    // manager.
    const SimulatedProgress progress(options.dataFolder);
    if (progress.folder().empty()) {
        err << "error: no temporary progress folder could be made; give one with --data DIR\n";
        return 1;
    }
    CareerStore store;
    if (!store.Open(errors)) {
        for (const std::string& error : errors) err << "error: " << error << "\n";
        return 1;
    }
    game::GameManager& progressStore = store.progress();
    // The store takes the index of the last level passed: starting at index 40 sets 39. A start at
    // 0 leaves the store as it is.
    if (options.firstLevel > 0) progressStore.SetMaxCampaignLevelPass(options.firstLevel - 1);

    SimulationOptions match;
    match.mode = game::GameMode::Campaign;
    match.seed = options.seed;
    match.player = options.player;
    match.dataFolder = progress.folder();
    // Counts on across levels and samples, so no two matches of a career get the same number, even
    // on the same level with the same seed.
    int played = 0;
    std::vector<LevelRecord> records;
    std::vector<LevelRecord> stage;
    bool stalled = false;
    for (int level = options.firstLevel; level <= options.lastLevel && !stalled; ++level) {
        match.index = level;
        LevelRecord record;
        record.level = level;
        record.opponentFamily = OpponentFamily(level);
        // True for indices 0, 20, 40 and so on, which are kept as level-1, level-21 and level-41.
        // A career starting at index 5 keeps its first snapshot at level-21.
        if (!options.snapshots.empty() && level % kLevelsPerStage == 0)
            KeepSnapshot(progress.folder(), options.snapshots, level, err);
        while (record.wins == 0 && record.attempts < options.maxAttempts) {
            const MatchResult result = PlayMatch(match, played++, errors);
            // Gives up before the table and summary are written; only the stage lines already
            // printed remain.
            if (!errors.empty() || !result.finished) {
                for (const std::string& error : errors) err << "error: " << error << "\n";
                if (errors.empty()) err << "error: level " << level + 1 << " did not end; career abandoned\n";
                return 1;
            }
            ++record.attempts;
            record.Add(result);
            // Runs after lost matches too, so the next attempt can start with better gear.
            CareerSpending::Spend(progressStore);
        }
        stalled = record.wins == 0;
        // A few more matches measure the win rate with this gear; they pay nothing.
        for (int s = 0; s < options.samples && !stalled; ++s) {
            // The purse is noted before the match and put back after it. Nothing is spent in this
            // loop either, so the samples are played with the gear that followed the win.
            const int32_t coins = progressStore.GetCoin(), gems = progressStore.GetGem();
            const MatchResult result = PlayMatch(match, played++, errors);
            if (!errors.empty()) break;
            record.Add(result);
            progressStore.SetCoin(coins);
            progressStore.SetGem(gems);
        }
        record.coins = progressStore.GetCoin();
        record.gear = CareerSpending::Gear(progressStore);
        records.push_back(record);
        stage.push_back(record);
        // A stage closes at its last level, or earlier when the career ends inside it. Starting at
        // index 5, the first line covers levels 6-20 and is still called stage 1, as 19 / 20 is 0.
        if ((level + 1) % kLevelsPerStage == 0 || level == options.lastLevel || stalled) {
            out << StageLine(level / kLevelsPerStage, stage) << "\n" << std::flush;
            stage.clear();
        }
        if (played % 50 == 0) err << "career: level " << level + 1 << ", " << played << " matches\n";
    }

    if (!options.table.empty()) {
        std::ofstream table(options.table);
        table << "level\tmatches\twins\tattempts\tcoins\topponent\tgear\trounds\ton the clock\n";
        for (const LevelRecord& r : records)
            table << r.level + 1 << '\t' << r.matches << '\t' << r.wins << '\t' << r.attempts << '\t'
                  << r.coins << '\t' << r.opponentFamily << '\t' << r.gear << '\t' << r.rounds << '\t'
                  << r.roundsOnTheClock << '\n';
        // A file that could not be opened leaves the stream failed through all the writes, so
        // checking here catches that as well. The career still counts as done.
        if (!table) err << "career: cannot write " << options.table << "\n";
    }
    // Among levels with equally many attempts this is the earliest. It is the end iterator when
    // the level range was empty, which the summary prints as zeros.
    const auto most =
        std::max_element(records.begin(), records.end(),
                         [](const LevelRecord& a, const LevelRecord& b) { return a.attempts < b.attempts; });
    const std::string end =
        stalled ? "stalled at level " + std::to_string(records.back().level + 1) : "finished the campaign";
    char summary[400];
    std::snprintf(summary, sizeof summary,
                  "career, player %s, seed %llu: %s; %d matches; most attempts for one level %d (level %d)",
                  std::string(SimulatedPlayer::Name(options.player)).c_str(),
                  static_cast<unsigned long long>(options.seed), end.c_str(), played,
                  most != records.end() ? most->attempts : 0, most != records.end() ? most->level + 1 : 0);
    out << summary << "\n";
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    err << "career took " << wall << " s\n";
    // A stalled career is a valid result and also ends with 0.
    return 0;
}

}  // namespace app
