// A cold start as a player has it: a new process of the real program, nothing parsed before it,
// on fresh progress, through the content check of everything shipped, the window (SDL's offscreen
// driver), the fight scene and the first picture of a campaign fight, then out. The figure is the
// whole process, launch to exit, so it holds the start-up to the first frame and a little more.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// The game program next to this benchmark program.
std::string GameProgram() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : (self.parent_path() / "clashborn").string();
}

/// Runs `program` with `arguments` and `extra` added to the environment; its exit status, or -1.
int Spawn(const std::string& program, std::vector<std::string> arguments,
          const std::vector<std::string>& extra) {
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables(extra);
    for (char** entry = environ; *entry != nullptr; ++entry) variables.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The program's log lines would drown the figures.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return status;
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    const std::string program = GameProgram();
    if (program.empty() || !fs::exists(program)) {
        state.SkipWithError("the game program is not built next to the benchmarks");
        return;
    }
    for (auto _ : state) {
        std::string folder = (fs::temp_directory_path() / "clashborn-start-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr) {
            state.SkipWithError("no data folder");
            return;
        }
        const auto started = std::chrono::steady_clock::now();
        const int status = Spawn(program, {"--campaign", "0", "--no-audio", "--frames", "1"},
                                 {"SDL_VIDEODRIVER=offscreen", "CLASHBORN_DATA_DIR=" + folder});
        const auto ended = std::chrono::steady_clock::now();
        fs::remove_all(folder);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not start and draw its first frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(ended - started).count());
    }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
