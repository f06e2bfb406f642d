/*
 * Checks how the stage reward table loads, as shipped and from a faulty file in a temporary asset
 * root, and what it pays where an entry is unusable or missing.
 */
#include "game/modes/StageRewardData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TempFolder.h"

namespace {

TEST(StageRewardData, TheShippedTableHasOneSoundRewardPerStage) {
    std::vector<std::string> problems;
    const game::StageRewardData table = game::StageRewardData::Load(&problems);
    // The message is built only on failure, so `front()` is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(table.data.size(), 20u);
    EXPECT_GT(table.For(19).coin, 0);
}

TEST(StageRewardData, AShortTableOrANegativeAmountIsReportedAndPaysNothingThere) {
    engine::testing::TempFolder assets;
    std::filesystem::create_directories(assets / "tuning");
    engine::FileSystem::WriteTextAtomic(
        assets / "tuning/StageReward.json",
        R"({"data":[{"coin":100,"gem":1},{"coin":-5,"gem":2},{"coin":300,"gem":3}]})");
    engine::Resources::SetRoot(assets.Path());
    engine::Log::SetEcho(false);
    std::vector<std::string> problems;
    const game::StageRewardData table = game::StageRewardData::Load(&problems);
    // The table is already loaded, so the asset root can be put back before its entries are read.
    engine::Resources::SetRoot("");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0],
              "tuning/StageReward.json: field 'data' has 3 entries; one per stage (20) is needed");
    EXPECT_EQ(problems[1], "tuning/StageReward.json: field 'data[1].coin' is below 0");
    EXPECT_EQ(table.For(0).coin, 100);
    EXPECT_EQ(table.For(1).coin, 0) << "a negative amount would take money";
    // The file gives 2 gems here, but the negative coin amount voids the whole entry.
    EXPECT_EQ(table.For(1).gem, 0);
    // Leaves the log to the next lookup alone, which asks for stage 7 of a table with 3 entries.
    engine::Log::Clear();
    EXPECT_EQ(table.For(7).coin, 0);
    EXPECT_TRUE(engine::Log::Contains("no entry data[7]"));
    engine::Log::SetEcho(true);
}

}  // namespace
