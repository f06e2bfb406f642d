/*
 * Checks the headless simulator from the outside, by what it prints and the code it ends with.
 * Most tests start the real program through RunProgram, with a temporary folder for its data, and
 * search the text that comes back. The last one calls RunSimulation in this process with string
 * streams, so it can set a step limit and read output and errors apart.
 */
#include "app/sim/Simulator.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <sstream>

#include "app/RunProgram.h"
#include "engine/platform/TempFolder.h"

namespace {

using app::testing::RunProgram;

TEST(SimulatorTest, SameSeedPrintsTheSameBytes) {
    engine::testing::TempFolder first, second;
    const std::string arguments = "--headless --campaign 0 --fights 2 --seed 11 --player random";
    const std::string a = RunProgram(arguments, first.Path());
    const std::string b = RunProgram(arguments, second.Path());
    // Two runs that both failed without printing would compare equal, so empty output stops the
    // test first.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, RunProgram("--headless --campaign 0 --fights 2 --seed 12 --player random", first.Path()));
}

TEST(SimulatorTest, PrintsOneLinePerMatchAndASummary) {
    engine::testing::TempFolder folder;
    const std::string out = RunProgram("--headless --campaign 0 --fights 2 --player idle", folder.Path());
    std::istringstream lines(out);
    std::string line;
    int matches = 0;
    while (std::getline(lines, line)) {
        int number = 0, won = 0, lost = 0, health = 0, hits = 0, combo = 0;
        // The scan below takes at most 15 letters, which leaves the sixteenth byte for the
        // terminator.
        char winner[16] = {};
        float seconds = 0;
        const int read =
            std::sscanf(line.c_str(),
                        "match %d: winner %15[a-z], rounds %d-%d, time %f s, health left %d%%, hits %d, "
                        "best combo %d",
                        &number, winner, &won, &lost, &seconds, &health, &hits, &combo);
        // sscanf returns how many fields it filled. The summary and other lines fill fewer than
        // eight and are passed over.
        if (read != 8) continue;
        ++matches;
        // A player who never moves loses every match, two rounds to none.
        EXPECT_STREQ(winner, "enemy") << line;
        EXPECT_EQ(won, 0) << line;
        EXPECT_EQ(lost, 2) << line;
        EXPECT_EQ(hits, 0) << line;
        EXPECT_GT(seconds, 0) << line;
    }
    // Without this count a changed line format would skip every line above and the test would pass
    // having checked nothing.
    EXPECT_EQ(matches, 2) << out;
    // No seed was given on the command line, so this also pins the default, seed 1.
    EXPECT_NE(out.find("campaign level 0, 2 matches, seed 1, player idle: player won 0 (0%), lost 2"),
              std::string::npos)
        << out;
}

TEST(SimulatorTest, AnotherWeaponSkinChangesTheFightAtTheSameLevel) {
    engine::testing::TempFolder folder;
    const std::string own = RunProgram("--headless --campaign 0 --player idle --hash", folder.Path());
    const std::string spear =
        RunProgram("--headless --campaign 0 --player idle --hash --skin spear4", folder.Path());
    EXPECT_NE(spear.find("campaign level 0 (opponent skin spear4), 1 matches"), std::string::npos) << spear;
    // The rounds' state hashes: the level's own skin and the spear play different fights.
    const auto rounds = [](const std::string& out) { return out.substr(0, out.find("campaign level")); };
    // The summary names the skin and would differ by itself, so both texts are cut before it and
    // only what the fights printed is compared.
    ASSERT_NE(rounds(own).find("round 1: state hash"), std::string::npos) << own;
    EXPECT_NE(rounds(own), rounds(spear));
}

TEST(SimulatorTest, BrokenContentStopsWithTheProblem) {
    engine::testing::TempFolder assets, data;
    // The program inherits this variable and finds an empty folder for its content. It is unset
    // right after the run so later tests in this process get the usual content.
    setenv("CLASHBORN_ASSETS", assets.Path().c_str(), 1);
    int status = 0;
    const std::string out = RunProgram("--headless --survival", data.Path(), &status);
    unsetenv("CLASHBORN_ASSETS");
    EXPECT_EQ(out, "");
    // The status is in wait form, not a plain exit code: WIFEXITED rules out an end by signal
    // before the code is read.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
}

// A match still going when its steps run out is no result: its line says it was stopped, the
// error says how many were abandoned, and the exit code is 3.
TEST(SimulatorTest, AMatchThatRunsOutOfStepsIsAbandonedWithExitThree) {
    app::SimulationOptions options;
    options.mode = game::GameMode::Campaign;
    options.fights = 2;
    options.frameLimit = 120;  // two seconds: the first round has not even been released
    std::ostringstream out, err;
    EXPECT_EQ(app::RunSimulation(options, out, err), 3);
    // A stopped match still names a winner, here at 0-0, so the note checked next is what marks it
    // as no result. The time is 120 steps / 60 = 2.0 s.
    EXPECT_NE(out.str().find("match 1: winner enemy, rounds 0-0, time 2.0 s"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("(stopped: did not end)"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("error: 2 of 2 did not end within 2 s of fight and were abandoned"),
              std::string::npos)
        << err.str();

    // 216,000 steps, an hour at 60 a second, let the match finish, so the same options now give
    // exit code 0.
    options.frameLimit = 60L * 60 * 60;
    options.fights = 1;
    options.player = app::SimulatedPlayer::Kind::Idle;
    std::ostringstream finishedOut, finishedErr;
    EXPECT_EQ(app::RunSimulation(options, finishedOut, finishedErr), 0) << finishedErr.str();
}

}  // namespace
