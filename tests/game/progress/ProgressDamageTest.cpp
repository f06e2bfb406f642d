// Damage to one piece of a played game on disk (the store or one save file), then a new launch:
// what is rebuilt from what, what the log says, and that nothing intact is overwritten.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/progress/GameManager.h"
#include "game/progress/ProgressLaunch.h"

namespace {

using engine::FileSystem;
using engine::Log;
using game::GameManager;
using game::LevelType;
using game::testing::Bytes;

void Overwrite(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The ways a file is found damaged. Each takes the file's path and leaves something else there.
struct Damage {
    const char* name;
    std::function<void(const std::string&)> apply;
};

const Damage kDamages[] = {
    {"empty", [](const std::string& path) { Overwrite(path, ""); }},
    {"truncated",
     [](const std::string& path) {
         const std::string bytes = Bytes(path);
         Overwrite(path, bytes.substr(0, bytes.size() / 2));
     }},
    {"zeroed", [](const std::string& path) { Overwrite(path, std::string(Bytes(path).size(), '\0')); }},
    {"garbage", [](const std::string& path) { Overwrite(path, "\x93\x01Coin=99999\n\xff\xfe not ours"); }},
    {"flipped byte",
     [](const std::string& path) {
         std::string bytes = Bytes(path);
         bytes[0] = static_cast<char>(bytes[0] ^ 0x01);  // the file's first byte: its format mark
         Overwrite(path, bytes);
     }},
    {"unreadable",
     [](const std::string& path) {
         // A link to itself cannot be opened, whoever asks (a permission would not stop root).
         std::filesystem::remove(path);
         std::filesystem::create_symlink(std::filesystem::path(path).filename(), path);
     }},
    {"directory in its place",
     [](const std::string& path) {
         std::filesystem::remove(path);
         std::filesystem::create_directory(path);
     }},
};

class ProgressDamageTest : public game::testing::ProgressLaunch {
  public:
    /// A game played for a while: six campaign levels and four bosses won, coins earned.
    void PlayAWhile() {
        GameManager& gm = Launch();
        for (int level = 0; level < 6; ++level) {
            gm.UpdateCampaignLevel({level, LevelType::Pass, 2});
            gm.SetMaxCampaignLevelPass(level);
        }
        game::PlayerBossLevelData boss = gm.BossInfor();
        for (int i = 0; i < 4; ++i) boss.data[static_cast<size_t>(i)].lvType = LevelType::Pass;
        boss.data[4].lvType = LevelType::Unlock;
        gm.BossInfor(boss);
        gm.SetCoin(777);
        EndRun();
    }
};

int PassedBosses(GameManager& gm) {
    int passed = 0;
    for (const game::BossLevelInfor& boss : gm.BossInfor().data) passed += boss.lvType == LevelType::Pass;
    return passed;
}

// The store lost: both save files are the progress now and are kept byte for byte; the store's
// campaign key is rebuilt from the campaign file; what only the store knew (coins) is lost.
TEST_F(ProgressDamageTest, DamagedStoreIsRebuiltFromTheSaveFilesWhichAreKept) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        PlayAWhile();
        const std::string campaign = Bytes(CampaignPath());
        const std::string boss = Bytes(BossPath());
        damage.apply(StorePath());
        Log::Clear();

        GameManager& gm = Launch();
        EXPECT_EQ(Bytes(CampaignPath()), campaign);
        EXPECT_EQ(Bytes(BossPath()), boss);
        EXPECT_EQ(gm.GetMaxCampaignLevelPass(), 5);
        EXPECT_EQ(gm.campaignLevelData.data.size(), 7u);
        EXPECT_EQ(PassedBosses(gm), 4);
        EXPECT_EQ(gm.GetCoin(), 0);
        EXPECT_TRUE(Log::Contains("\"Max pass campaign\" rebuilt as 5 from " + CampaignPath()))
            << FirstLine();
    }
}

TEST_F(ProgressDamageTest, TheRebuildLineSaysWhatBecameOfTheStore) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> damage;
        const char* logged;
    } cases[] = {
        {"removed", [](const std::string& path) { std::filesystem::remove(path); }, "is new while"},
        {"empty", kDamages[0].apply, "was damaged and replaced while"},
        {"directory in its place", kDamages[6].apply, "cannot be used (kept in memory) while"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        PlayAWhile();
        c.damage(StorePath());
        Log::Clear();
        Launch();
        EXPECT_TRUE(Log::Contains("progress: the store " + StorePath() + " " + c.logged)) << FirstLine();
    }
}

// One save file damaged: it is restored from its backup, losing nothing. With its backup damaged
// too, the campaign comes back from the store's key and the bosses from their first-run value.
// Either way the other file and the store are untouched.
TEST_F(ProgressDamageTest, DamagedSaveFileIsRestoredFromItsBackupElseRebuilt) {
    for (const bool backupToo : {false, true}) {
        for (const bool bossFile : {false, true}) {
            for (const Damage& damage : kDamages) {
                SCOPED_TRACE(std::string(bossFile ? "boss file " : "campaign file ") +
                             (backupToo ? "and backup " : "") + damage.name);
                std::filesystem::remove_all(folder.Path());
                std::filesystem::create_directory(folder.Path());
                PlayAWhile();
                const std::string damaged = bossFile ? BossPath() : CampaignPath();
                const std::string other = bossFile ? CampaignPath() : BossPath();
                const std::string before = Bytes(damaged);
                const std::string otherBefore = Bytes(other);
                damage.apply(damaged);
                if (backupToo) damage.apply(damaged + ".bak");
                Log::Clear();

                GameManager& gm = Launch();
                EXPECT_EQ(Bytes(other), otherBefore);
                EXPECT_EQ(gm.GetCoin(), 777);
                EXPECT_EQ(gm.GetMaxCampaignLevelPass(), 5);
                EXPECT_TRUE(Log::Contains("save file " + damaged)) << FirstLine();
                if (!backupToo) {
                    EXPECT_EQ(Bytes(damaged), before);
                    EXPECT_TRUE(FileSystem::Exists(damaged + ".corrupt"));
                    EXPECT_EQ(PassedBosses(gm), 4);
                    EXPECT_TRUE(Log::Contains("restored from its backup " + damaged + ".bak")) << FirstLine();
                } else if (bossFile) {
                    EXPECT_EQ(PassedBosses(gm), 0);
                    EXPECT_TRUE(Log::Contains("boss progress reset to its first-run value")) << FirstLine();
                } else {
                    ASSERT_EQ(gm.campaignLevelData.data.size(), 7u);
                    EXPECT_EQ(gm.campaignLevelData.data[5].star, 1) << "rebuilt at one star";
                    EXPECT_EQ(PassedBosses(gm), 4);
                    EXPECT_TRUE(Log::Contains("rebuilt from \"Max pass campaign\" with levels 0 to 5"))
                        << FirstLine();
                }
            }
        }
    }
}

TEST_F(ProgressDamageTest, FirstRunOnAFreshFolderWritesBothFilesAndTheirBackups) {
    Launch();
    for (const std::string& path : {CampaignPath(), BossPath()}) {
        EXPECT_NE(Bytes(path), "<none>") << path;
        EXPECT_EQ(Bytes(path + ".bak"), Bytes(path)) << path;
    }
    EXPECT_TRUE(Log::Lines().empty()) << FirstLine();
}

TEST_F(ProgressDamageTest, LeftoverTemporaryFilesAreRemovedAtStart) {
    PlayAWhile();
    const std::string leftovers[] = {CampaignPath() + ".a1B2c3", CampaignPath() + ".bak.Zz09yY",
                                     BossPath() + ".Q7w8E9"};
    const std::string kept[] = {CampaignPath() + ".notes", folder / "other.txt.a1B2c3",
                                CampaignPath() + ".corrupt"};
    for (const std::string& path : leftovers) Overwrite(path, "{\"data\":[");
    for (const std::string& path : kept) Overwrite(path, "mine");
    Launch();
    for (const std::string& path : leftovers) EXPECT_FALSE(FileSystem::Exists(path)) << path;
    for (const std::string& path : kept) EXPECT_EQ(Bytes(path), "mine") << path;
    EXPECT_TRUE(Log::Contains("left by an interrupted write"));
}

}  // namespace
