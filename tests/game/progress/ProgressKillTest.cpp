// A game saving its progress is killed at random moments, again and again, on one data folder.
// After each kill: every save file and backup parses, the store passes SQLite's integrity check,
// no value the writer had finished with went backwards, and the next start succeeds.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "game/progress/ProgressLaunch.h"
#include "game/progress/SavingDataWithJson.h"

namespace {

using engine::Log;
using game::GameManager;
using game::LevelType;
using game::SavingDataWithJson;

constexpr int kKills = 300;
constexpr int kMaxDelayMs = 40;

// What one round of the writer leaves, for round `round`: the coins, a purchase (gems and the
// item id moved together in one transaction), one more campaign level won, one more boss passed.
void PlayRound(GameManager& gm, int32_t round) {
    gm.SetCoin(round);
    gm.Transaction([&] {
        gm.SetGem(round);
        gm.SetaMaxID(round);
        return true;
    });
    const int32_t level = (round - 1) % GameManager::CAMPAIGN_LEVEL_COUNT;
    if (level + 1 == static_cast<int32_t>(gm.campaignLevelData.data.size())) {
        gm.UpdateCampaignLevel({level, LevelType::Pass, 1 + round % 3});
        gm.SetMaxCampaignLevelPass(level);
    }
    game::PlayerBossLevelData boss = gm.BossInfor();
    boss.data[static_cast<size_t>(round % GameManager::BOSS_COUNT)].percent =
        static_cast<float>(round % 100) / 100.0f;
    gm.BossInfor(boss);
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        result.clear();
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "null";
                return 0;
            },
            &result, nullptr);
    }
    sqlite3_close(db);
    return result;
}

class ProgressKillTest : public game::testing::ProgressLaunch {
  public:
    /// Forks a writer that plays rounds from `firstRound` on through the real progress code and
    /// reports each finished round on a pipe; kills it after `delayMs`. The last round it
    /// finished, or `firstRound - 1`.
    int32_t RunAndKill(int32_t firstRound, int delayMs) {
        EndRun();  // the writer must open the store itself, as a new start does
        int acks[2];
        if (::pipe(acks) != 0) return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(acks[0]);
            Log::SetEcho(false);
            GameManager& gm = Launch();
            for (int32_t round = firstRound;; ++round) {
                PlayRound(gm, round);
                if (::write(acks[1], &round, sizeof round) != sizeof round) ::_exit(3);
            }
        }
        ::close(acks[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped before it was killed: " << status;
        int32_t last = firstRound - 1;
        int32_t round = 0;
        while (::read(acks[0], &round, sizeof round) == sizeof round) last = round;
        ::close(acks[0]);
        return last;
    }
};

TEST_F(ProgressKillTest, KilledWritersNeverLoseOrTearAcknowledgedProgress) {
    Launch();  // the first run's set-up, so every kill lands in rounds of play
    EndRun();
    std::mt19937 random(20251225);
    int32_t acknowledged = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const int delayMs = std::uniform_int_distribution<int>(0, kMaxDelayMs)(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delayMs) + " ms");
        acknowledged = RunAndKill(acknowledged + 1, delayMs);

        for (const std::string& path : {CampaignPath(), BossPath()}) {
            for (const std::string& file : {path, SavingDataWithJson::BackupPath(path)}) {
                SavingDataWithJson::LoadFault fault{};
                const bool parsed =
                    path == CampaignPath()
                        ? SavingDataWithJson::LoadData<game::PlayerCampaignLevelData>(file, fault).has_value()
                        : SavingDataWithJson::LoadData<game::PlayerBossLevelData>(file, fault).has_value();
                ASSERT_TRUE(parsed) << file << " " << SavingDataWithJson::Describe(fault);
            }
        }
        ASSERT_EQ(IntegrityCheck(StorePath()), "ok");

        Log::Clear();
        GameManager& gm = Launch();
        // A key left behind its save file may be raised; nothing may be found damaged.
        for (const std::string& line : Log::Lines())
            for (const char* damage : {"error", "damaged", "restored", "rebuilt", "cannot", "reset"})
                ASSERT_EQ(line.find(damage), std::string::npos) << line;
        const int32_t coins = gm.GetCoin();
        ASSERT_GE(coins, acknowledged);
        ASSERT_LE(coins, acknowledged + 1);
        ASSERT_EQ(gm.GetGem(), gm.GetMaxID()) << "a purchase was half kept";
        ASSERT_GE(gm.GetGem(), acknowledged);
        const int32_t passed = std::min(acknowledged, GameManager::CAMPAIGN_LEVEL_COUNT);
        ASSERT_GE(gm.GetMaxCampaignLevelPass(), passed - 1);
        ASSERT_GE(static_cast<int32_t>(gm.campaignLevelData.data.size()),
                  std::min(passed + 1, GameManager::CAMPAIGN_LEVEL_COUNT));
    }
    EXPECT_GT(acknowledged, 10) << "the writers got through rounds, so kills landed mid-round";
}

}  // namespace
