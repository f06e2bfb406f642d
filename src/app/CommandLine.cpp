/*
 * Turns the argument list into a CommandLine in two passes. The loop stores each flag's value and
 * notes which groups of options were seen; the checks after it settle the final mode and judge the
 * combinations, so flags may come in any order. Problems are collected in the errors list and
 * parsing goes on, so one run can report several. Arguments the loop does not know are kept for
 * the window's own parser and become errors in modes that have no window.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <limits>

#include "app/ScreenNames.h"
#include "engine/core/Log.h"
#include "game/core/LevelFiles.h"
#include "game/core/NameTables.h"

namespace app {
namespace {

// Reads a whole decimal number within [min, max]; anything else is refused.
template <class Int>
bool ReadNumber(const std::string& text, Int min, Int max, Int& out) {
    // std::from_chars skips no spaces and takes no plus sign, and it reports a value too large for
    // Int as an error. It stops at the first character that does not fit, so "12x" parses as 12
    // but leaves the end short of the text, which is why the end is compared too.
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    // Written only on success: a refused value leaves the caller's default in place.
    out = value;
    return true;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool modeChosen = false;
    // A second mode flag, even the same one again, is an error, yet parsing goes on with the later
    // mode.
    auto chooseMode = [&](AppMode mode, const std::string& flag) {
        if (modeChosen) line.errors.push_back(flag + " cannot be combined with another mode");
        line.mode = mode;
        modeChosen = true;
    };
    // These remember that an option of a group was given. Whether it fits can be told only after
    // the loop, since "--seed 7 --headless --survival" names its mode last.
    bool simulationOption = false;
    bool careerOption = false;
    bool skinOption = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The value after a flag, or an error naming the flag.
        auto value = [&](const char* what) -> const std::string* {
            // Moving the index on keeps the value from being read as a flag in the next round.
            // Whatever follows is taken, even another flag: "--seed --hash" tries "--hash" as the
            // number and refuses it. The argument reference still names the flag after the move.
            if (i + 1 < arguments.size()) return &arguments[++i];
            line.errors.push_back(argument + " needs " + what);
            return nullptr;
        };
        auto number = [&](auto min, auto max, auto& out, const char* what) {
            // A missing value was already reported by the value lambda, so a null text adds no
            // second error.
            if (const std::string* text = value(what); text && !ReadNumber(*text, min, max, out))
                line.errors.push_back(argument + " takes " + what + ", not '" + engine::Log::Excerpt(*text) +
                                      "'");
        };
        SimulationOptions& sim = line.simulation;
        if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--check-content") {
            chooseMode(AppMode::CheckContent, argument);
        } else if (argument == "--campaign") {
            chooseMode(AppMode::Simulate, argument);
            sim.mode = game::GameMode::Campaign;
            // The limit follows the constant but the message spells out 399, so the two have to
            // change together.
            number(0, game::LevelFiles::kCampaignLevelCount - 1, sim.index, "a level from 0 to 399");
        } else if (argument == "--survival") {
            chooseMode(AppMode::Simulate, argument);
            sim.mode = game::GameMode::Survival;
        } else if (argument == "--boss") {
            chooseMode(AppMode::Simulate, argument);
            sim.mode = game::GameMode::BossMode;
            number(0, game::LevelFiles::kBossCount - 1, sim.index, "a boss from 0 to 19");
        } else if (argument == "--career") {
            chooseMode(AppMode::Career, argument);
        } else if (argument == "--from" || argument == "--to") {
            careerOption = true;
            // Both flags share one range check and differ in the field they fill. Their order is
            // compared after the loop, when both are known.
            number(0, game::LevelFiles::kCampaignLevelCount - 1,
                   argument == "--from" ? line.career.firstLevel : line.career.lastLevel,
                   "a level from 0 to 399");
        } else if (argument == "--table") {
            careerOption = true;
            if (const std::string* text = value("a file")) line.career.table = *text;
        } else if (argument == "--snapshots") {
            careerOption = true;
            if (const std::string* text = value("a folder")) line.career.snapshots = *text;
        } else if (argument == "--replay") {
            chooseMode(AppMode::WatchReplay, argument);
            if (const std::string* text = value("a replay file")) line.replayFile = *text;
        } else if (argument == "--seed") {
            simulationOption = true;
            // ReadNumber deduces one Int from the limits and the target, so the zero is spelled as
            // uint64_t to match the maximum.
            number(uint64_t{0}, std::numeric_limits<uint64_t>::max(), sim.seed, "a whole number");
        } else if (argument == "--fights") {
            simulationOption = true;
            number(1, 1000000, sim.fights, "a count from 1 to 1000000");
        } else if (argument == "--player") {
            simulationOption = true;
            if (const std::string* text = value("beginner, good, expert, random or idle");
                text && !SimulatedPlayer::Parse(*text, sim.player))
                line.errors.push_back("--player takes beginner, good, expert, random or idle, not '" + *text +
                                      "'");
        } else if (argument == "--data") {
            simulationOption = true;
            if (const std::string* text = value("a progress folder")) {
                // An empty argument, as a quoted unset shell variable gives, is refused and the
                // folder set so far stays.
                if (text->empty())
                    line.errors.push_back("--data needs a progress folder, not an empty name");
                else
                    sim.dataFolder = *text;
            }
        } else if (argument == "--skin") {
            skinOption = true;
            if (const std::string* text = value("a weapon skin name")) {
                // The default skin's name is refused along with unknown ones, so this option can
                // only name a different skin.
                if (!game::IsNameIn<game::SkinNames>(*text) || *text == game::SkinNames::DEFAULT)
                    line.errors.push_back("--skin takes a weapon skin name such as spear2, not '" +
                                          engine::Log::Excerpt(*text) + "'");
                else
                    sim.opponentSkin = *text;
            }
        } else if (argument == "--record") {
            simulationOption = true;
            if (const std::string* text = value("a replay file")) sim.recordFile = *text;
        } else if (argument == "--hash") {
            simulationOption = true;
            sim.printHash = true;
        } else if (argument == "--screen") {
            if (const std::string* name = value("a screen name")) {
                // Stored before it is checked, so the test after the loop sees that a screen was
                // asked for even when its name is unknown.
                line.fight.screen = *name;
                if (!IsScreenName(*name))
                    line.errors.push_back("--screen takes one of " + ScreenNameList() + ", not '" +
                                          engine::Log::Excerpt(*name) + "'");
            }
        } else if (argument == "--help" || argument == "-h") {
            // Help counts as a mode, so "--survival --help" is a conflict.
            chooseMode(AppMode::Help, argument);
        } else {
            // The mode may still be unknown here, so no error yet. A window option's value lands
            // here as well: "--width 800" adds two entries.
            line.windowArguments.push_back(argument);
        }
    }
    // Without --headless a mode flag picks the fights the window plays.
    if (line.mode == AppMode::Simulate && !line.headless) {
        // "--campaign 5" without --headless ends up as Window mode with campaign level 5 in the
        // fight options. This comes before the checks below because they judge the settled mode.
        line.mode = AppMode::Window;
        line.fight.mode = line.simulation.mode;
        if (line.fight.mode != game::GameMode::Survival) line.fight.index = line.simulation.index;
        if (simulationOption)
            line.errors.push_back("--seed, --fights, --player, --data, --hash and --record need --headless");
    } else if (simulationOption && line.mode != AppMode::Simulate && line.mode != AppMode::Career) {
        // Also reached when no mode was named, as with "--seed 7" alone.
        line.errors.push_back(
            "--seed, --fights, --player, --data, --hash and --record go with --campaign, --survival, --boss "
            "or "
            "--career");
    }
    // Kept apart from the other simulation options because those also go with --career and this
    // one does not. A campaign in the window is already Window mode by now, so it is refused there
    // too.
    if (skinOption && !(line.mode == AppMode::Simulate && line.simulation.mode == game::GameMode::Campaign))
        line.errors.push_back("--skin goes with --headless --campaign LEVEL");
    if (line.mode == AppMode::Career) {
        // The loop puts seed, player and folder into the simulation options whichever mode is
        // meant, as --career may come after them; here they are handed over.
        line.career.seed = line.simulation.seed;
        line.career.player = line.simulation.player;
        line.career.dataFolder = line.simulation.dataFolder;
        if (!line.headless) line.errors.push_back("--career runs without a window; add --headless");
        // Equal levels pass, so "--from 40 --to 40" is a valid range of one level.
        if (line.career.firstLevel > line.career.lastLevel)
            line.errors.push_back("--from must not be after --to");
    } else if (careerOption) {
        line.errors.push_back("--from, --to, --table and --snapshots go with --career");
    }
    // Has to come before the unknown-argument check: watching a replay keeps the window options,
    // checking one headless refuses them.
    if (line.mode == AppMode::WatchReplay && line.headless) line.mode = AppMode::CheckReplay;
    if (line.mode != AppMode::Window && !line.fight.screen.empty())
        line.errors.push_back("--screen opens a screen of the game; it does not go with another mode");
    // Each leftover word gets its own error, so "--headless --survival --width 800" reports both
    // "--width" and "800".
    if (line.mode != AppMode::Window && line.mode != AppMode::WatchReplay)
        for (const std::string& unknown : line.windowArguments)
            line.errors.push_back("unknown argument '" + engine::Log::Excerpt(unknown) + "'");
    if (line.mode == AppMode::CheckContent && !line.headless)
        line.errors.push_back("this mode runs without a window; add --headless");
    // With --headless given, Window can only be the untouched default, meaning that no mode flag
    // was found.
    if (line.mode == AppMode::Window && line.headless)
        line.errors.push_back("--headless needs a mode, for example --check-content or --campaign 0");
    return line;
}

// The text is written by hand apart from the screen names, so a flag or range changed in
// ParseCommandLine or ParseDesktopOptions has to be changed here as well.
std::string Usage() {
    return "usage: clashborn [MODE] [WINDOW OPTIONS]   play in a window: the home page, or straight into\n"
           "                                           MODE: --campaign LEVEL, --survival or --boss N\n"
           "       clashborn --headless --check-content  load and check every shipped content file\n"
           "       clashborn --headless MODE [--seed S] [--fights N] [--player KIND] [--data DIR] [--hash]\n"
           "                                           [--record FILE] [--skin NAME]\n"
           "                                           KIND: beginner (or scripted), good, expert, random, "
           "idle\n"
           "                                           simulate whole matches, runs or boss fights and\n"
           "                                           print the results; with --data DIR they pay and\n"
           "                                           record in that progress folder as the game does;\n"
           "                                           --hash adds the fight's state hash per round;\n"
           "                                           --record keeps the first match as a replay;\n"
           "                                           --skin dresses a campaign opponent in another\n"
           "                                           weapon skin (its family's scaling with it)\n"
           "       clashborn [--headless] --replay FILE  play a kept fight back (in the window: Space "
           "pauses,\n"
           "                                           Right steps while paused, Up and Down change the\n"
           "                                           speed from 0.25x to 4x); headless, check that every\n"
           "                                           step leaves the recorded state hash\n"
           "       clashborn --headless --career [--seed S] [--player KIND] [--data DIR] [--from LEVEL]\n"
           "                [--to LEVEL] [--table FILE] [--snapshots DIR]  the campaign played from a\n"
           "                                           fresh store, paying and spending between matches\n"
           "                                           as a player does; --snapshots keeps its progress\n"
           "                                           at each stage's start in DIR/level-N\n"
           "       clashborn --help                      this text\n"
           "window options: --width N --height N --fullscreen --no-vsync --no-audio\n"
           "                --frames N (run N frames, then exit) --screenshot FILE (BMP of the last frame)\n"
           "                --screen NAME (open on a screen: " +
           ScreenNameList() + ")\n";
}

}  // namespace app
