/*
 * Checks the text that saving produces, the reasons loading gives for failure, and what is left
 * when a writer is killed, using real files in a temporary folder made for each test. Saved text
 * is compared as raw bytes, so a mistake made alike in saving and loading cannot cancel out. Texts
 * that saving would not produce are planted directly and then loaded. The overwrite and kill tests
 * rely on records of very different lengths, because a leftover or cut tail shows up there.
 */
#include "game/progress/SavingDataWithJson.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/FileSystem.h"
#include "engine/platform/TempFolder.h"
#include "game/progress/PlayerBossLevelData.h"
#include "game/progress/PlayerCampaignLevelData.h"

namespace {

using game::BossLevelInfor;
using game::LevelType;
using game::PlayerBossLevelData;
using game::PlayerCampaignLevelData;
using game::SavingDataWithJson;
using Fault = SavingDataWithJson::LoadFault;

std::string Bytes(const std::string& path) {
    return engine::FileSystem::ReadText(path, 1 << 24).value_or("<none>");
}

// The stream is a temporary destroyed at the end of the statement, so the bytes are flushed and
// the file is closed before the caller loads it.
void WriteRaw(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The list has `passed` + 1 entries: Campaign(3) gives levels 0 to 2 passed with 1, 2 and 3 stars,
// then level 3 unlocked with none. Campaign(0) is the single unlocked level.
PlayerCampaignLevelData Campaign(int passed) {
    PlayerCampaignLevelData campaign;
    for (int i = 0; i < passed; ++i) campaign.data.push_back({i, LevelType::Pass, 1 + i % 3});
    campaign.data.push_back({passed, LevelType::Unlock, 0});
    return campaign;
}

TEST(SavingDataWithJsonTest, CampaignFileHasTheGameShape) {
    engine::testing::TempFolder folder;
    const std::string path = folder / "saveCampaign Level.txt";
    // The comparison is exact, so member order, missing spaces and enums written as numbers
    // (Unlock 1, Pass 2) are all part of the format.
    const struct {
        PlayerCampaignLevelData data;
        std::string text;
    } cases[] = {
        {{{{0, LevelType::Unlock, 0}}}, R"({"data":[{"index":0,"lvType":1,"star":0}]})"},
        {{{{0, LevelType::Pass, 2}, {1, LevelType::Unlock, 0}}},
         R"({"data":[{"index":0,"lvType":2,"star":2},{"index":1,"lvType":1,"star":0}]})"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SavingDataWithJson::SaveData(c.data, path));
        EXPECT_EQ(Bytes(path), c.text);
    }
}

TEST(SavingDataWithJsonTest, BossFileHasTheGameShapeAndReadsAnyNumberForm) {
    engine::testing::TempFolder folder;
    const std::string path = folder / "saveBoss Level.txt";
    PlayerBossLevelData boss;
    std::string expected = R"({"data":[)";
    for (int i = 0; i < 20; ++i) {
        boss.data.push_back({i, i == 0 ? LevelType::Unlock : LevelType::Lock, 1.0f, true});
        expected += (i ? "," : "") + std::string(R"({"index":)") + std::to_string(i) + R"(,"lvType":)" +
                    (i == 0 ? "1" : "0") + R"(,"percent":1.0,"isMaxHealth":true})";
    }
    expected += "]}";
    ASSERT_TRUE(SavingDataWithJson::SaveData(boss, path));
    EXPECT_EQ(Bytes(path), expected);

    // 0.35f has no exact binary value. The comma in the searched text demands the short form, so a
    // widened 0.3499999940395355 would fail.
    boss.data[3].percent = 0.35f;
    ASSERT_TRUE(SavingDataWithJson::SaveData(boss, path));
    EXPECT_NE(Bytes(path).find(R"("percent":0.35,)"), std::string::npos);
    // A whole number without a decimal point must load into the float field too.
    for (const char* form : {"1", "1.0", "0.35"}) {
        WriteRaw(path, std::string(R"({"data":[{"index":0,"lvType":1,"percent":)") + form +
                           R"(,"isMaxHealth":false}]})");
        Fault fault = Fault::None;
        auto loaded = SavingDataWithJson::LoadData<PlayerBossLevelData>(path, fault);
        ASSERT_TRUE(loaded) << form;
        EXPECT_FLOAT_EQ(loaded->data[0].percent, std::stof(form));
        EXPECT_FALSE(loaded->data[0].isMaxHealth);
    }
}

TEST(SavingDataWithJsonTest, SavingOverALongerFileLeavesNoRemains) {
    engine::testing::TempFolder folder;
    const std::string path = folder / "saveCampaign Level.txt";
    // 400 entries are replaced by one; without truncation or replacement the old tail would follow
    // the new text.
    ASSERT_TRUE(SavingDataWithJson::SaveData(Campaign(399), path));
    ASSERT_TRUE(SavingDataWithJson::SaveData(Campaign(0), path));
    EXPECT_EQ(Bytes(path), R"({"data":[{"index":0,"lvType":1,"star":0}]})");
}

TEST(SavingDataWithJsonTest, LoadTellsWhyItGaveNothing) {
    engine::testing::TempFolder folder;
    const std::string path = folder / "save.txt";
    // Text cut inside a key and an empty file are both NotJson. WrongShape is for valid JSON whose
    // `data` is no list or whose entry lacks `star`, while an unknown extra member is accepted.
    const struct {
        const char* text;  // null: no file
        Fault fault;
    } cases[] = {
        {nullptr, Fault::Missing},
        {R"({"data":[{"index":0,"lvType":1,"st)", Fault::NotJson},
        {"", Fault::NotJson},
        {R"({"data":5})", Fault::WrongShape},
        {R"({"data":[{"index":0,"lvType":1}]})", Fault::WrongShape},
        {R"({"data":[{"index":0,"lvType":1,"star":0}],"extra":1})", Fault::None},
    };
    for (const auto& c : cases) {
        // The path is shared by the cases, so the previous file must go or the null case would
        // load it.
        std::remove(path.c_str());
        if (c.text != nullptr) WriteRaw(path, c.text);
        Fault fault = Fault::None;
        auto loaded = SavingDataWithJson::LoadData<PlayerCampaignLevelData>(path, fault);
        EXPECT_EQ(fault, c.fault) << (c.text ? c.text : "(no file)");
        EXPECT_EQ(loaded.has_value(), c.fault == Fault::None);
    }
}

// A writer killed at random moments while it rewrites the file in a loop must leave a file that
// reads back as one of the records it wrote, never a truncated one.
TEST(SavingDataWithJsonTest, AWriteKilledMidwayLeavesAReadableFile) {
    engine::testing::TempFolder folder;
    const std::string path = folder / "saveCampaign Level.txt";
    const PlayerCampaignLevelData longer = Campaign(399);
    const PlayerCampaignLevelData shorter = Campaign(3);
    for (int delayMs : {3, 11, 29, 47}) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // The child leaves this loop only by _exit or the kill, so it never runs the parent's
            // test code or the folder's destructor.
            for (long round = 0;; ++round) {
                if (!SavingDataWithJson::SaveData(round % 2 ? shorter : longer, path)) ::_exit(2);
                // Sent after the first save, so a complete file exists before the delay starts.
                // Later rounds stay silent: the parent closes its read end, and another write
                // would raise SIGPIPE.
                if (round == 0) (void)!::write(ready[1], "r", 1);
            }
        }
        ::close(ready[1]);
        char signal = 0;
        // With the parent's write end closed, a child that fails its first save makes this read
        // return 0 instead of blocking.
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A failed save exits with code 2, which is not a signal, so it is told apart from the
        // kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped before it was killed";

        Fault fault = Fault::None;
        auto loaded = SavingDataWithJson::LoadData<PlayerCampaignLevelData>(path, fault);
        ASSERT_TRUE(loaded) << SavingDataWithJson::Describe(fault) << " after " << delayMs << " ms";
        // Only 400 or 4 entries are possible for a whole record.
        EXPECT_TRUE(loaded->data.size() == longer.data.size() || loaded->data.size() == shorter.data.size());
    }
}

}  // namespace
