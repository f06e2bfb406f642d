#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using app::AppMode;

struct Case {
    std::vector<std::string> arguments;
    AppMode mode;
    bool ok;
};

TEST(CommandLineTest, ModesAndTheirOptions) {
    const Case cases[] = {
        {{}, AppMode::Window, true},
        {{"--headless", "--check-content"}, AppMode::CheckContent, true},
        {{"--check-content"}, AppMode::CheckContent, false},
        {{"--headless", "--campaign", "0"}, AppMode::Simulate, true},
        {{"--headless", "--campaign", "399", "--seed", "18446744073709551615"}, AppMode::Simulate, true},
        {{"--headless", "--campaign", "400"}, AppMode::Simulate, false},
        {{"--headless", "--campaign", "-1"}, AppMode::Simulate, false},
        {{"--headless", "--campaign", "3x"}, AppMode::Simulate, false},
        {{"--headless", "--campaign"}, AppMode::Simulate, false},
        {{"--headless", "--survival", "--fights", "5", "--player", "idle"}, AppMode::Simulate, true},
        {{"--headless", "--boss", "19", "--player", "random"}, AppMode::Simulate, true},
        {{"--headless", "--boss", "20"}, AppMode::Simulate, false},
        {{"--headless", "--survival", "--fights", "0"}, AppMode::Simulate, false},
        {{"--headless", "--survival", "--player", "expert"}, AppMode::Simulate, false},
        {{"--headless", "--campaign", "1", "--check-content"}, AppMode::CheckContent, false},
        {{"--headless", "--campaign", "1", "--bogus"}, AppMode::Simulate, false},
        {{"--seed", "4"}, AppMode::Window, false},
        {{"--headless"}, AppMode::Window, false},
    };
    for (const Case& c : cases) {
        const app::CommandLine line = app::ParseCommandLine(c.arguments);
        std::string joined;
        for (const std::string& a : c.arguments) joined += a + " ";
        EXPECT_EQ(line.mode, c.mode) << joined;
        EXPECT_EQ(line.errors.empty(), c.ok) << joined << (line.errors.empty() ? "" : line.errors.front());
    }
}

TEST(CommandLineTest, SimulationValuesAreRead) {
    const app::CommandLine line = app::ParseCommandLine(
        {"--headless", "--boss", "7", "--seed", "42", "--fights", "3", "--player", "idle"});
    ASSERT_TRUE(line.errors.empty());
    EXPECT_EQ(line.simulation.mode, game::GameMode::BossMode);
    EXPECT_EQ(line.simulation.index, 7);
    EXPECT_EQ(line.simulation.seed, 42u);
    EXPECT_EQ(line.simulation.fights, 3);
    EXPECT_EQ(line.simulation.player, app::SimulatedPlayer::Kind::Idle);
}

TEST(CommandLineTest, WindowArgumentsAreLeftForTheDesktopProgram) {
    const app::CommandLine line = app::ParseCommandLine({"--width", "800", "--fullscreen"});
    EXPECT_EQ(line.mode, AppMode::Window);
    EXPECT_TRUE(line.errors.empty());
    EXPECT_EQ(line.windowArguments, (std::vector<std::string>{"--width", "800", "--fullscreen"}));
}

}  // namespace
