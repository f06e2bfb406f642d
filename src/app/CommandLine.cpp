#include "app/CommandLine.h"

namespace app {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool modeChosen = false;
    auto chooseMode = [&](AppMode mode, const std::string& flag) {
        if (modeChosen) line.errors.push_back(flag + " cannot be combined with another mode");
        line.mode = mode;
        modeChosen = true;
    };
    for (const std::string& argument : arguments) {
        if (argument == "--headless")
            line.headless = true;
        else if (argument == "--check-content")
            chooseMode(AppMode::CheckContent, argument);
        else if (argument == "--help" || argument == "-h")
            chooseMode(AppMode::Help, argument);
        else
            line.windowArguments.push_back(argument);
    }
    if (line.mode != AppMode::Window || line.headless)
        for (const std::string& argument : line.windowArguments)
            line.errors.push_back("unknown argument '" + argument + "'");
    if (line.mode == AppMode::CheckContent && !line.headless)
        line.errors.push_back("--check-content runs without a window; add --headless");
    if (line.mode == AppMode::Window && line.headless)
        line.errors.push_back("--headless needs a mode, for example --check-content");
    return line;
}

std::string Usage() {
    return "usage: clashborn [WINDOW OPTIONS]          play in a window\n"
           "       clashborn --headless --check-content  load and check every shipped content file\n"
           "       clashborn --help                      this text\n"
           "window options: --width N --height N --fullscreen --no-vsync --no-audio\n"
           "                --frames N (run N frames, then exit) --screenshot FILE (BMP of the last frame)\n";
}

}  // namespace app
