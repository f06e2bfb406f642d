/*
 * Checks the rules that pick survival opponents: where a run starts, which level file and strength
 * an opponent index gets, and how many level files count. The first two are tested from plain
 * numbers, while the count reads an asset root.
 */
#include "game/modes/SurvivalLadder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TempFolder.h"

namespace {

using game::SurvivalLadder;
using game::SurvivalOpponent;

TEST(SurvivalLadder, StartIndexIsFourBelowTheBestWithinZeroSixtyAndTheFiles) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t best;
        int32_t files;
        int32_t start;
    };
    // 64 is the first best to reach the cap of 60. With 30 files the cap gives way to the last
    // index, 29, and with none the start is 0, not -1. `kMin` would overflow if 4 were simply
    // subtracted.
    const Case cases[] = {
        {-1, 200, 0},  {0, 200, 0},   {4, 200, 0},   {5, 200, 1},     {10, 200, 6},
        {64, 200, 60}, {65, 200, 60}, {70, 200, 60}, {kMax, 200, 60}, {kMin, 200, 0},
        {70, 30, 29},  {10, 5, 4},    {10, 1, 0},    {10, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SurvivalLadder::StartIndex(c.best, c.files), c.start)
            << "best " << c.best << ", files " << c.files;
}

TEST(SurvivalLadder, PastTheLastFileCyclesTheLastTenEachLapStronger) {
    struct Case {
        int32_t index;
        int32_t files;
        SurvivalOpponent expected;
    };
    // Index 210 of 200 is 10 past the end, so it opens the second lap: file 190 at 1.2. With 3
    // files the lap is all three, so index 7, 4 past the end, is file 1 at 1.2. Without files the
    // index is returned unchanged.
    const Case cases[] = {
        {0, 200, {0, 1}},        {199, 200, {199, 1}},    {200, 200, {190, 1.1f}},
        {209, 200, {199, 1.1f}}, {210, 200, {190, 1.2f}}, {249, 200, {199, 1.5f}},
        {4, 3, {1, 1.1f}},       {7, 3, {1, 1.2f}},       {5, 0, {5, 1}},
    };
    for (const Case& c : cases) {
        const SurvivalOpponent got = SurvivalLadder::OpponentAt(c.index, c.files);
        EXPECT_EQ(got.fileIndex, c.expected.fileIndex) << "opponent " << c.index << " of " << c.files;
        EXPECT_FLOAT_EQ(got.statFactor, c.expected.statFactor) << "opponent " << c.index << " of " << c.files;
    }
}

TEST(SurvivalLadder, CountsTheFilesUpToTheFirstGap) {
    engine::testing::TempFolder assets;
    std::filesystem::create_directories(assets / "SurvivalLevel");
    // Number 4 is left out, so Level5 exists but does not count and the result is 3.
    for (int number : {1, 2, 3, 5})
        std::ofstream(assets / ("SurvivalLevel/Level" + std::to_string(number) + ".json")) << "{}";
    engine::Resources::SetRoot(assets.Path());
    EXPECT_EQ(SurvivalLadder::FileCount(), 3);
    engine::Resources::SetRoot("");
    EXPECT_GE(SurvivalLadder::FileCount(), 120);  // the shipped files
}

}  // namespace
