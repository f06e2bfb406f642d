// A cold start as a player has it: a new process of the real program, nothing parsed before it,
// on fresh progress, through the content check of everything shipped, the window (SDL's offscreen
// driver), the fight scene and the first picture of a campaign fight. The clock runs from the
// launch to the program's "first frame shown" line; the process then exits and is waited for
// outside the measured time. Pin the benchmark to one processor (`taskset -c N`) for figures that
// do not depend on how many the machine has free.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kFirstFrame = "desktop: first frame shown";

/// The game program next to this benchmark program.
std::string GameProgram() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : (self.parent_path() / "clashborn").string();
}

/// What one launch took.
struct Launch {
    double toFirstFrame = 0;  ///< seconds from the spawn to the first frame's line
    double processor = 0;     ///< seconds of processor time (user and system) of the whole run
};

/// Runs `program` with `arguments` and `extra` added to the environment, its stderr read through a
/// pipe for the first frame's line. Nothing when it could not start, never showed a first frame
/// or did not exit cleanly.
std::optional<Launch> Run(const std::string& program, std::vector<std::string> arguments,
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
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    pid_t child = 0;
    const Clock::time_point started = Clock::now();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::optional<Clock::time_point> shown;
    std::string text;
    char buffer[4096];
    for (ssize_t n; spawned == 0 && (n = ::read(pipe[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
        if (!shown && text.find(kFirstFrame) != std::string::npos) shown = Clock::now();
    }
    ::close(pipe[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        !shown)
        return std::nullopt;
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return Launch{std::chrono::duration<double>(*shown - started).count(),
                  seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    const std::string program = GameProgram();
    if (program.empty() || !fs::exists(program)) {
        state.SkipWithError("the game program is not built next to the benchmarks");
        return;
    }
    double processor = 0;
    for (auto _ : state) {
        std::string folder = (fs::temp_directory_path() / "clashborn-start-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr) {
            state.SkipWithError("no data folder");
            return;
        }
        const std::optional<Launch> launch =
            Run(program, {"--campaign", "0", "--no-audio", "--frames", "1"},
                {"SDL_VIDEODRIVER=offscreen", "CLASHBORN_DATA_DIR=" + folder});
        fs::remove_all(folder);
        if (!launch) {
            state.SkipWithError("the game did not start, show its first frame and exit cleanly");
            return;
        }
        state.SetIterationTime(launch->toFirstFrame);
        processor += launch->processor;
    }
    // The whole run's processor time, launch to exit: what the machine's load cannot stretch.
    state.counters["process_cpu_ms"] =
        benchmark::Counter(processor * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
