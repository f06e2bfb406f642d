// The simulator's output for a fixed set of runs, compared byte for byte with committed files, so
// a change meant only to make fights faster cannot change a single result unnoticed. A change that
// means to change fights (content, AI, tuning) regenerates the files in a commit of its own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "app/RunProgram.h"
#include "engine/platform/TempFolder.h"

namespace {

constexpr const char* kRegenerate = "CLASHBORN_REGENERATE_GOLDEN=1 ctest --preset debug -R SimulatorGolden";

struct GoldenRun {
    const char* name;  // the file's name in tests/app/golden, and the test's
    const char* arguments;
};

void PrintTo(const GoldenRun& run, std::ostream* out) {
    *out << run.arguments;
}

// Every mode, the campaign's first, middle and last stretches, bosses from the first to the last
// arena, every simulated player and several seeds; each run is one match, a second or so.
constexpr GoldenRun kRuns[] = {
    {"campaign_0_scripted_seed1", "--campaign 0 --player scripted --seed 1"},
    {"campaign_0_random_seed7", "--campaign 0 --player random --seed 7"},
    {"campaign_0_idle_seed2", "--campaign 0 --player idle --seed 2"},
    {"campaign_57_scripted_seed3", "--campaign 57 --player scripted --seed 3"},
    {"campaign_57_random_seed5", "--campaign 57 --player random --seed 5"},
    {"campaign_199_scripted_seed11", "--campaign 199 --player scripted --seed 11"},
    {"campaign_199_idle_seed4", "--campaign 199 --player idle --seed 4"},
    {"campaign_399_scripted_seed8", "--campaign 399 --player scripted --seed 8"},
    {"campaign_399_random_seed9", "--campaign 399 --player random --seed 9"},
    {"survival_scripted_seed1", "--survival --player scripted --seed 1"},
    {"survival_random_seed6", "--survival --player random --seed 6"},
    {"survival_idle_seed3", "--survival --player idle --seed 3"},
    {"boss_0_scripted_seed2", "--boss 0 --player scripted --seed 2"},
    {"boss_3_random_seed4", "--boss 3 --player random --seed 4"},
    {"boss_11_scripted_seed5", "--boss 11 --player scripted --seed 5"},
    {"boss_19_scripted_seed1", "--boss 19 --player scripted --seed 1"},
    {"boss_19_idle_seed6", "--boss 19 --player idle --seed 6"},
    {"campaign_399_expert_seed2", "--campaign 399 --player expert --seed 2"},
    {"boss_11_good_seed3", "--boss 11 --player good --seed 3"},
};

std::string GoldenPath(const GoldenRun& run) {
    return std::string(CLASHBORN_SOURCE_DIR "/tests/app/golden/") + run.name + ".txt";
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class SimulatorGoldenTest : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(SimulatorGoldenTest, PrintsTheCommittedOutput) {
    const GoldenRun& run = GetParam();
    engine::testing::TempFolder data;
    const std::string output =
        app::testing::RunProgram(std::string("--headless --fights 1 ") + run.arguments, data.Path());
    ASSERT_FALSE(output.empty()) << run.arguments;
    const std::string path = GoldenPath(run);
    if (std::getenv("CLASHBORN_REGENERATE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << output;
        GTEST_SKIP() << "wrote " << path;
    }
    EXPECT_EQ(output, ReadFile(path))
        << "clashborn --headless --fights 1 " << run.arguments << " no longer prints " << path
        << ". If the change is meant to change fights, regenerate the files in a commit of its own "
           "that says why:\n  "
        << kRegenerate;
}

INSTANTIATE_TEST_SUITE_P(Runs, SimulatorGoldenTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<GoldenRun>& run) { return run.param.name; });

}  // namespace
