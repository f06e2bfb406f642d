// Every mode of the real program checks all shipped content before it starts: one broken skeleton
// stops the window and the simulator alike, with exit code 1 and the file and field on stderr.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/platform/TempFolder.h"
#include "support/ShippedAssets.h"

namespace {

namespace fs = std::filesystem;

struct Mode {
    const char* name;
    const char* arguments;
};

std::string ModeName(const ::testing::TestParamInfo<Mode>& info) {
    return info.param.name;
}

class BrokenSkeletonContent : public ::testing::Test {
  protected:
    // The shipped content as links, with the enemy look 3's skeleton cut short.
    void SetUp() override {
        testassets::LinkShippedAssets(assets.Path());
        testassets::ReplaceLinkedFile(fs::path(assets.Path()) / "Skeletons/enemy3.json",
                                      "{\"bones\": [{\"name\": \"root\"}], \"slots\": [], \"extra\": 1}");
    }

    /// Runs the program on that content; its stderr, and its exit status in `status`.
    std::string Run(const std::string& arguments, int& status) {
        const std::string command = "CLASHBORN_ASSETS='" + assets.Path() + "' CLASHBORN_DATA_DIR='" +
                                    data.Path() + "' '" CLASHBORN_BINARY_DIR "/clashborn' " + arguments +
                                    " 2>&1 >/dev/null";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return output;
        std::array<char, 4096> buffer{};
        size_t read = 0;
        while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            output.append(buffer.data(), read);
        status = pclose(pipe);
        return output;
    }

    engine::testing::TempFolder assets, data;
};

class StartUpContentTest : public BrokenSkeletonContent, public ::testing::WithParamInterface<Mode> {};

TEST_P(StartUpContentTest, StopsBeforeStartingWithTheFileAndTheField) {
    int status = -1;
    const std::string err = Run(GetParam().arguments, status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status << "\n" << err;
    EXPECT_NE(err.find("clashborn: cannot start, the content in " + assets.Path() + " is broken: "),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("Skeletons/enemy3.json: field 'extra'"), std::string::npos) << err;
    EXPECT_EQ(err.find("terminate"), std::string::npos) << err;
    // Nothing was played: no progress store was made.
    EXPECT_FALSE(fs::exists(fs::path(data.Path()) / "progress.db"));
}

const Mode kModes[] = {
    {"Window", "--campaign 0 --no-audio --frames 1"},
    {"Simulator", "--headless --campaign 0"},
    {"Career", "--headless --career --to 1"},
    {"Replay", "--headless --replay missing.replay"},
};

INSTANTIATE_TEST_SUITE_P(Modes, StartUpContentTest, ::testing::ValuesIn(kModes), ModeName);

TEST_F(BrokenSkeletonContent, CheckContentListsTheProblemAndFails) {
    int status = -1;
    const std::string err = Run("--headless --check-content", status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status << "\n" << err;
    EXPECT_NE(err.find("error: skeleton " + assets.Path() + "/Skeletons/enemy3.json: field 'extra'"),
              std::string::npos)
        << err;
}

}  // namespace
