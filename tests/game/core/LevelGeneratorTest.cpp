// The shipped level files are the output of tools/levelgen: regenerating them must give the same
// bytes, and the content must keep the shape the curve promises.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/platform/Resources.h"
#include "engine/platform/TempFolder.h"
#include "game/core/LevelFiles.h"

namespace {

namespace fs = std::filesystem;
using game::GameMode;
using game::LevelFiles;
using game::LevelInfor;

constexpr const char* kGenerator = CLASHBORN_BINARY_DIR "/tools/levelgen";
constexpr const char* kShipped = CLASHBORN_SOURCE_DIR "/assets";
constexpr const char* kLevelFolders[] = {"CampaignLevel", "SurvivalLevel", "BossLevel"};

// Binary mode stops the stream from translating line ends, so the comparison really is byte for
// byte. A file that cannot be opened reads as an empty string.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Relative paths of the level files under `root`.
std::set<std::string> LevelFilesUnder(const fs::path& root) {
    std::set<std::string> files;
    for (const char* folder : kLevelFolders) {
        // With an error code the iterator does not throw on a missing folder: it equals the end
        // iterator, and the folder adds no names. The set comparison in the test then reports the
        // difference.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(root / folder, error))
            files.insert((fs::path(folder) / entry.path().filename()).string());
    }
    return files;
}

// Counts up from index 0 and stops at the first index with no file, so the size is the length of
// the unbroken run and a file behind a gap is not seen. A file that fails to load records a
// failure and ends the list early.
std::vector<LevelInfor> ShippedLevels(GameMode mode) {
    std::vector<LevelInfor> levels;
    for (int32_t i = 0;; ++i) {
        const auto path = game::LevelResourcePath(mode, i);
        if (!fs::exists(engine::Resources::PathOf(*path))) return levels;
        auto load = LevelFiles::Load(*path);
        EXPECT_TRUE(load.Ok()) << *path;
        if (!load.Ok()) return levels;
        levels.push_back(*load.level);
    }
}

TEST(LevelGeneratorTest, RegeneratingGivesTheShippedFilesByteForByte) {
    ASSERT_TRUE(fs::exists(kGenerator)) << "the level generator is not built at " << kGenerator
                                        << "; build the 'levelgen' target (cmake --build --preset debug)";
    const engine::testing::TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const fs::path out = folder.Path();
    // The single quotes keep a path with spaces as one shell argument.
    const std::string command = std::string("'") + kGenerator + "' '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::set<std::string> generated = LevelFilesUnder(out);
    const std::set<std::string> shipped = LevelFilesUnder(kShipped);
    ASSERT_FALSE(generated.empty());
    // The two loops compare the sets from both sides. This one lists every stale file; the next
    // stops at the first uncommitted one, because there is nothing to compare its bytes with.
    for (const std::string& file : shipped)
        EXPECT_TRUE(generated.count(file)) << file << " is shipped but no longer generated";
    for (const std::string& file : generated) {
        ASSERT_TRUE(shipped.count(file)) << file << " is generated but not committed under assets/";
        EXPECT_EQ(Bytes(out / file), Bytes(fs::path(kShipped) / file))
            << file << " differs from the generator's output; run levelgen assets and commit";
    }
}

TEST(LevelGeneratorTest, CampaignRisesThroughEachStageAndPeaksAtItsWarden) {
    const auto levels = ShippedLevels(GameMode::Campaign);
    // Twenty stages of twenty levels. This has to be an ASSERT, since the loops index up to 399.
    ASSERT_EQ(levels.size(), 400u);
    EXPECT_LE(levels[0].health, 600);
    EXPECT_LE(levels[0].damage, 15);
    EXPECT_TRUE(levels[0].options.empty());
    for (size_t stage = 0; stage < 20; ++stage) {
        // Stage 3 has first = 60 and warden = 79, so the loop compares levels 61 to 78 with the
        // one before. The first opponent of a stage is not held against the previous warden and
        // may be weaker.
        const size_t first = stage * 20, warden = first + 19;
        // The files hold the curve itself; the weapon families are evened out at load.
        for (size_t i = first + 1; i < warden; ++i) {
            EXPECT_GE(levels[i].health, levels[i - 1].health) << "level index " << i;
            EXPECT_GE(levels[i].damage, levels[i - 1].damage) << "level index " << i;
            EXPECT_GE(levels[i].coinPrize, levels[i - 1].coinPrize) << "level index " << i;
        }
        if (stage > 0) {
            EXPECT_GT(levels[first].health, levels[first - 20].health) << "stage " << stage;
        }
        // Every warden stands out above its stage's last opponent; from the eighth stage on by
        // more than a tenth.
        const LevelInfor& regular = levels[warden - 1];
        EXPECT_GT(levels[warden].health, regular.health) << "stage " << stage;
        if (stage >= 7) {
            // Evaluated from the left, so 11 / 10 is not cut down to 1: with 2000 health before
            // it, a warden needs more than 2200.
            EXPECT_GT(levels[warden].health, regular.health * 11 / 10) << "stage " << stage;
        }
        EXPECT_GT(levels[warden].damage, regular.damage) << "stage " << stage;
        EXPECT_GT(levels[warden].coinPrize, regular.coinPrize) << "stage " << stage;
    }
}

TEST(LevelGeneratorTest, NeighbouringOpponentsLookDifferentAndNoNameRepeats) {
    // Declared outside the mode loop, so a name may not be shared between campaign and survival
    // either.
    std::set<std::string> names;
    for (GameMode mode : {GameMode::Campaign, GameMode::Survival}) {
        const auto levels = ShippedLevels(mode);
        for (size_t i = 0; i < levels.size(); ++i) {
            EXPECT_TRUE(names.insert(levels[i].name).second) << levels[i].name;
            EXPECT_EQ(levels[i].levelIndex, static_cast<int32_t>(i));
            if (i == 0) continue;
            EXPECT_NE(levels[i].skinName, levels[i - 1].skinName) << "index " << i;
            EXPECT_NE(levels[i].skeletonIndex, levels[i - 1].skeletonIndex) << "index " << i;
        }
    }
}

TEST(LevelGeneratorTest, SurvivalRampsSteadilyPastTheLastStartingPoint) {
    const auto levels = ShippedLevels(GameMode::Survival);
    ASSERT_GE(levels.size(), 120u);
    for (size_t i = 1; i < levels.size(); ++i) {
        EXPECT_GE(levels[i].health, levels[i - 1].health) << "index " << i;
        EXPECT_GE(levels[i].damage, levels[i - 1].damage) << "index " << i;
        // The fixed 20 gives room where health is low: after 100 the next must stay below 130,
        // after 1000 below 1120.
        EXPECT_LT(levels[i].health, levels[i - 1].health * 11 / 10 + 20) << "index " << i << " jumps";
    }
}

TEST(LevelGeneratorTest, BossIWearsLookIAndItsHazardHitsDoNotWeakenAlongTheList) {
    // Share of the player's health one hazard hit takes per level (0 where the hazard never hits:
    // none, the no-jump and no-block rules, and the weakening zone, which lowers attack instead).
    const std::map<std::string, double> baseDamage = {{"E0", 0},    {"E1", 0.05}, {"E2", 0.1}, {"E3", 0.07},
                                                      {"E4", 0.08}, {"E5", 0.08}, {"E6", 0},   {"E7", 0},
                                                      {"E8", 0},    {"E9", 0.04}};
    const auto bosses = ShippedLevels(GameMode::BossMode);
    ASSERT_EQ(bosses.size(), 20u);
    double strongestHit = 0;
    for (size_t i = 0; i < bosses.size(); ++i) {
        EXPECT_EQ(bosses[i].skeletonIndex, static_cast<int32_t>(i));
        if (i > 0) {
            EXPECT_GT(bosses[i].health, bosses[i - 1].health);
        }
        // at() throws for an environment that is not in the table, so a boss with a new one fails
        // here until its share is added.
        const double hit = bosses[i].enviLevel * baseDamage.at(bosses[i].environment);
        if (hit == 0) continue;
        // The tolerance absorbs rounding when equal hits come from different factors, such as 5 *
        // 0.04 and 2 * 0.1. Bosses whose hazard does not hit were skipped, so strongestHit still
        // holds the last real hit.
        EXPECT_GE(hit + 1e-9, strongestHit) << "boss " << i;
        strongestHit = hit;
    }
    EXPECT_GT(strongestHit, 0.15);
}

}  // namespace
