#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/CheckContent.h"
#include "app/CommandLine.h"
#include "app/DesktopApp.h"
#include "app/ReplayViewer.h"
#include "app/sim/ReplayCheck.h"
#include "app/sim/Simulator.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    const app::CommandLine line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.errors.empty()) {
        for (const std::string& error : line.errors) std::cerr << "clashborn: " << error << "\n";
        std::cerr << app::Usage();
        return 2;
    }
    if (line.mode == app::AppMode::Help) {
        std::cout << app::Usage();
        return 0;
    }
    if (line.mode == app::AppMode::CheckContent) {
        // The report lists every problem itself; the log would print each a second time.
        engine::Log::SetEcho(false);
        return app::RunCheckContent(std::cout, std::cerr);
    }
    // Everything shipped is checked once before anything plays: broken content stops here, with
    // its file and field, rather than in the middle of a fight.
    if (!app::ContentSoundAtStartUp(std::cerr)) return 1;
    switch (line.mode) {
        case app::AppMode::Simulate:
            return app::RunSimulation(line.simulation, std::cout, std::cerr);
        case app::AppMode::Career:
            return app::RunCareer(line.career, std::cout, std::cerr);
        case app::AppMode::CheckReplay:
            return app::RunReplayCheck(line.replayFile, std::cout, std::cerr);
        default:  // the window, or a replay watched in it
            break;
    }
    std::string error;
    std::optional<app::DesktopOptions> options = app::ParseDesktopOptions(line.windowArguments, error);
    if (!options) {
        std::cerr << "clashborn: " << error << "\n" << app::Usage();
        return 2;
    }
    options->headlessCommand = std::string(argv[0]) + " --headless --campaign 0";
    if (line.mode == app::AppMode::WatchReplay) {
        options->headlessCommand = std::string(argv[0]) + " --headless --replay " + line.replayFile;
        return app::RunReplayViewer(*options, line.replayFile);
    }
    return app::RunDesktop(*options, line.fight);
}
