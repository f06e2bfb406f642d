#pragma once

// The program's command line: which mode to run and its options. New headless modes add a value
// to `AppMode`, their options to `CommandLine` and a branch to `ParseCommandLine`.

#include <string>
#include <vector>

#include "app/FightGameOptions.h"
#include "app/sim/Career.h"
#include "app/sim/Simulator.h"

namespace app {

enum class AppMode {
    Window,        ///< the desktop game: its screens, or --campaign LEVEL, --survival or --boss N
    CheckContent,  ///< --headless --check-content: load and check every shipped content file
    Simulate,      ///< --headless --campaign LEVEL | --survival | --boss N, with --seed, --fights, --player
    Career,        ///< --headless --career: the campaign played from a fresh store, with --seed, --player
    CheckReplay,   ///< --headless --replay FILE: play a replay with no window, checking every step
    WatchReplay,   ///< --replay FILE: play a replay in the window
    Help,          ///< --help
};

struct CommandLine {
    AppMode mode = AppMode::Window;
    bool headless = false;
    SimulationOptions simulation;
    /// The simulated career (its seed and player are the simulation's).
    CareerOptions career;
    /// The fights the window plays.
    FightGameOptions fight;
    /// --replay FILE.
    std::string replayFile;
    /// Arguments no headless mode knows, left for the desktop program's own options.
    std::vector<std::string> windowArguments;
    /// Problems with the arguments; the program prints them with the usage and exits with 2.
    std::vector<std::string> errors;
};

/// Reads the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

/// The usage text printed by --help and after argument errors.
std::string Usage();

}  // namespace app
