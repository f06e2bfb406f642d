/*
 * Feeds argument lists to ParseCommandLine and checks the CommandLine it returns: the mode, the
 * errors, and the values meant for a simulation, a career or the window. Trouble is reported in a
 * list of errors while a mode is still filled in, so a refused line is checked for both. The first
 * test covers which options go together, row by row; the later ones look at the parsed values.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using app::AppMode;

// The mode is compared for refused lines too: `--check-content` without `--headless` still gives
// CheckContent, and `--headless` with nothing to run gives Window.
struct Case {
    std::vector<std::string> arguments;
    AppMode mode;
    bool ok;
};

TEST(CommandLineTest, ModesAndTheirOptions) {
    // Some rows sit on either side of a limit: campaign 399 passes and 400 fails, boss 19 passes
    // and 20 fails. The seed 18446744073709551615 is 2^64 - 1, the largest unsigned 64-bit value,
    // and must be accepted. `3x` must fail, though a parser that stops at the first non-digit
    // would read 3. An option can pass in one mode and fail in another: `--skin spear2` goes with
    // a headless campaign, but not with a boss, a career or the window.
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
        {{"--headless", "--survival", "--player", "expert"}, AppMode::Simulate, true},
        {{"--headless", "--campaign", "3", "--player", "scripted"}, AppMode::Simulate, true},
        {{"--headless", "--survival", "--player", "master"}, AppMode::Simulate, false},
        {{"--headless", "--campaign", "1", "--check-content"}, AppMode::CheckContent, false},
        {{"--headless", "--campaign", "1", "--bogus"}, AppMode::Simulate, false},
        {{"--seed", "4"}, AppMode::Window, false},
        {{"--boss", "3"}, AppMode::Window, true},
        {{"--survival", "--no-audio"}, AppMode::Window, true},
        {{"--campaign", "12", "--width", "800"}, AppMode::Window, true},
        {{"--boss", "20"}, AppMode::Window, false},
        {{"--boss", "3", "--seed", "2"}, AppMode::Window, false},
        {{"--boss", "3", "--survival"}, AppMode::Window, false},
        {{"--headless"}, AppMode::Window, false},
        {{"--headless", "--campaign", "3", "--skin", "spear2"}, AppMode::Simulate, true},
        {{"--headless", "--campaign", "3", "--skin", "bow1"}, AppMode::Simulate, false},
        {{"--headless", "--campaign", "3", "--skin", "default"}, AppMode::Simulate, false},
        {{"--headless", "--boss", "3", "--skin", "spear2"}, AppMode::Simulate, false},
        {{"--headless", "--career", "--skin", "spear2"}, AppMode::Career, false},
        {{"--campaign", "3", "--skin", "spear2"}, AppMode::Window, false},
        {{"--headless", "--career", "--snapshots", "gear"}, AppMode::Career, true},
        {{"--headless", "--campaign", "3", "--snapshots", "gear"}, AppMode::Simulate, false},
    };
    for (const Case& c : cases) {
        const app::CommandLine line = app::ParseCommandLine(c.arguments);
        std::string joined;
        for (const std::string& a : c.arguments) joined += a + " ";
        EXPECT_EQ(line.mode, c.mode) << joined;
        // A row can fail here with errors or with none, so the list is tested before front(),
        // which is undefined on an empty vector.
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
    EXPECT_TRUE(line.simulation.opponentSkin.empty());
    const app::CommandLine dressed =
        app::ParseCommandLine({"--headless", "--campaign", "2", "--skin", "axe2"});
    // The text after << is built when the assertion fails, and then there is at least one error
    // for front() to read.
    ASSERT_TRUE(dressed.errors.empty()) << dressed.errors.front();
    EXPECT_EQ(dressed.simulation.opponentSkin, "axe2");
    const app::CommandLine career = app::ParseCommandLine({"--headless", "--career", "--snapshots", "gear"});
    EXPECT_EQ(career.career.snapshots, "gear");
}

TEST(CommandLineTest, WindowArgumentsAreLeftForTheDesktopProgram) {
    const app::CommandLine line = app::ParseCommandLine({"--width", "800", "--fullscreen"});
    EXPECT_EQ(line.mode, AppMode::Window);
    EXPECT_TRUE(line.errors.empty());
    // The order is compared as well as the words: `800` must stay right behind `--width`.
    EXPECT_EQ(line.windowArguments, (std::vector<std::string>{"--width", "800", "--fullscreen"}));
}

TEST(CommandLineTest, AModeWithoutHeadlessPicksTheWindowsFights) {
    struct WindowCase {
        std::vector<std::string> arguments;
        std::optional<game::GameMode> mode;
        // An empty optional equals no number, so the survival row fails if the parser hands back 0
        // instead of no index.
        std::optional<int32_t> index;
    };
    const WindowCase cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{"--campaign", "12"}, game::GameMode::Campaign, 12},
        {{"--boss", "7", "--no-audio"}, game::GameMode::BossMode, 7},
        {{"--survival"}, game::GameMode::Survival, std::nullopt},
    };
    for (const WindowCase& c : cases) {
        const app::CommandLine line = app::ParseCommandLine(c.arguments);
        ASSERT_TRUE(line.errors.empty()) << line.errors.front();
        EXPECT_EQ(line.mode, AppMode::Window);
        EXPECT_EQ(line.fight.mode, c.mode);
        EXPECT_EQ(line.fight.index, c.index);
    }
    const app::CommandLine boss = app::ParseCommandLine({"--boss", "7", "--no-audio", "--frames", "9"});
    // `--boss` and its `7` are taken out; the rest keeps its order, with `9` still behind
    // `--frames`.
    EXPECT_EQ(boss.windowArguments, (std::vector<std::string>{"--no-audio", "--frames", "9"}));
}

}  // namespace
