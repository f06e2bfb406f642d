/*
 * Tests file access on a real temporary folder, with most attention on the promise that a failed
 * write leaves the old file whole and no stray files behind. Failures are provoked both by a
 * one-shot hook that breaks a chosen write step and by targets the system itself refuses. Besides
 * return values, the tests compare the folder's listing and the log. The hook is shared state that
 * stays armed until a write reaches its step, so the fixture disarms it after each test.
 */
#include "engine/platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/TempFolder.h"

namespace {

using engine::FileSystem;
using engine::Log;
using WriteStep = engine::FileSystem::WriteStep;

class FileSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    // Disarms a forced failure that no write used up; left armed, it would break a write in some
    // later test.
    void TearDown() override { FileSystem::FailNextWriteForTests(std::nullopt); }

    // Lists the names directly inside the folder. Comparing the whole set shows a forgotten
    // temporary file whatever it is called.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    engine::testing::TempFolder folder;
};

TEST_F(FileSystemTest, WrittenTextReadsBackWhole) {
    // The explicit length 10 keeps the text after the nul character, where building from a plain
    // literal would stop at three. That text is also shorter than the one before it, so bytes left
    // over from the earlier file would show up.
    const std::string texts[] = {"", "{\"Items\":[]}", std::string("nul\0inside", 10),
                                 std::string(300000, 'z')};
    const std::string path = folder / "saveCampaign Level.txt";
    for (const std::string& text : texts) {
        ASSERT_TRUE(FileSystem::WriteTextAtomic(path, text));
        EXPECT_EQ(FileSystem::ReadText(path, 1 << 20), text);
    }
    EXPECT_EQ(Names(), std::set<std::string>{"saveCampaign Level.txt"});
}

TEST_F(FileSystemTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    const std::string path = folder / "save.txt";
    for (const WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        // Restores the starting content, because the previous round ended by writing "after".
        ASSERT_TRUE(FileSystem::WriteTextAtomic(path, "old"));
        Log::Clear();
        // Arms a single failure, so the next write breaks at this step and the one after it goes
        // through.
        FileSystem::FailNextWriteForTests(step);
        EXPECT_FALSE(FileSystem::WriteTextAtomic(path, "new text"));
        EXPECT_EQ(FileSystem::ReadText(path, 100), "old");
        EXPECT_TRUE(Log::Contains("cannot write " + path));
        EXPECT_EQ(Names(), std::set<std::string>{"save.txt"});
        EXPECT_TRUE(FileSystem::WriteTextAtomic(path, "after")) << "the forced failure is used up";
    }
}

// Text that is made again when lost is renamed into place without waiting for the disk: the write
// never reaches the flush step (a failure forced there is left for the next durable write).
TEST_F(FileSystemTest, AWriteOfTextMadeAgainIsNotFlushedToDisk) {
    const std::string path = folder / "save.txt";
    FileSystem::FailNextWriteForTests(WriteStep::Sync);
    EXPECT_TRUE(FileSystem::WriteTextAtomic(path, "first run", FileSystem::Durability::Remade));
    EXPECT_EQ(FileSystem::ReadText(path, 100), "first run");
    EXPECT_EQ(Names(), std::set<std::string>{"save.txt"});
    // The failure armed at the top is still waiting, so this default write reaches the flush,
    // fails there and leaves "first run" in place.
    EXPECT_FALSE(FileSystem::WriteTextAtomic(path, "progress")) << "a durable write is flushed";
    EXPECT_EQ(FileSystem::ReadText(path, 100), "first run");
}

TEST_F(FileSystemTest, WriteRefusedBySystemReportsFailure) {
    std::filesystem::create_directory(folder / "a folder");
    // The first target is an existing folder, which a file cannot replace. The second has no
    // parent folder, and the write is expected not to create one.
    const std::string targets[] = {folder / "a folder", folder / "missing/save.txt"};
    for (const std::string& target : targets) {
        Log::Clear();
        EXPECT_FALSE(FileSystem::WriteTextAtomic(target, "text")) << target;
        EXPECT_TRUE(Log::Contains("cannot write " + target)) << target;
    }
    // One entry means that neither a temporary file nor the folder "missing" was left behind.
    EXPECT_EQ(Names(), std::set<std::string>{"a folder"});
    EXPECT_TRUE(std::filesystem::is_empty(folder / "a folder"));
}

TEST_F(FileSystemTest, ReadRefusesMissingOversizedAndNonFiles) {
    const std::string path = folder / "ten.txt";
    ASSERT_TRUE(FileSystem::WriteTextAtomic(path, "0123456789"));
    // The limit is inclusive: ten bytes pass with a limit of 10, while the first case below
    // refuses them with 9.
    EXPECT_EQ(FileSystem::ReadText(path, 10), "0123456789");
    struct Case {
        std::string path;
        size_t maxBytes;
        std::string logged;
    };
    // A file that is too long is logged as refused, with its limit, whereas a missing file or a
    // folder is logged as unreadable.
    const Case cases[] = {
        {path, 9, "refused to read " + path + ": longer than 9 bytes"},
        {folder / "absent.txt", 100, "cannot read " + (folder / "absent.txt")},
        {folder.Path(), 100, "cannot read " + folder.Path()},
    };
    for (const Case& c : cases) {
        Log::Clear();
        EXPECT_EQ(FileSystem::ReadText(c.path, c.maxBytes), std::nullopt) << c.path;
        EXPECT_TRUE(Log::Contains(c.logged)) << c.logged;
    }
}

TEST_F(FileSystemTest, MoveAsideReplacesAnOlderCorruptCopy) {
    const std::string path = folder / "progress.db";
    ASSERT_TRUE(FileSystem::WriteTextAtomic(path + ".corrupt", "older damage"));
    ASSERT_TRUE(FileSystem::WriteTextAtomic(path, "new damage"));
    EXPECT_EQ(FileSystem::MoveAside(path), path + ".corrupt");
    EXPECT_FALSE(FileSystem::Exists(path));
    EXPECT_EQ(FileSystem::ReadText(path + ".corrupt", 100), "new damage");
    EXPECT_TRUE(Log::Contains("moved damaged " + path));

    // The first call moved the file away, so there is nothing left to move and the failure has to
    // be logged.
    EXPECT_EQ(FileSystem::MoveAside(path), "");
    EXPECT_TRUE(Log::Contains("cannot move damaged " + path));
}

TEST_F(FileSystemTest, MakeDirectoriesCreatesParentsAndRefusesAFileInTheWay) {
    EXPECT_TRUE(FileSystem::MakeDirectories(folder / "a/b/c"));
    // Asking for folders that already exist counts as success, so callers need not check first.
    EXPECT_TRUE(FileSystem::MakeDirectories(folder / "a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/c"));
    ASSERT_TRUE(FileSystem::WriteTextAtomic(folder / "file", "x"));
    EXPECT_FALSE(FileSystem::MakeDirectories(folder / "file"));
    EXPECT_TRUE(Log::Contains("cannot create folder " + (folder / "file")));
}

}  // namespace
