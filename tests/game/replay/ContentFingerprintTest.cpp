// The fingerprint a replay keeps of the shipped content: the files' names and bytes, whatever
// folder they are in.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/platform/Resources.h"
#include "engine/platform/TempFolder.h"
#include "game/replay/ReplaySettings.h"
#include "support/ShippedAssets.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The resource root is shared by the whole process, so the fingerprint must be taken between the
// two SetRoot calls. Default settings each time leave the files as the only difference.
std::string FingerprintOf(const std::string& root) {
    engine::Resources::SetRoot(root);
    const std::string fingerprint = ShippedContentVersion(ReplaySettings{}).fingerprint;
    engine::Resources::SetRoot("");
    return fingerprint;
}

// `apply` gets a folder of links to the shipped files, so it must replace or rename an entry, not
// write through a link.
struct Change {
    const char* name;
    std::function<void(const fs::path& root)> apply;
};

TEST(ContentFingerprintTest, TheSameFilesElsewhereKeepItAndAnyChangeOfNameOrByteMovesIt) {
    const std::string shipped = FingerprintOf(CLASHBORN_SOURCE_DIR "/assets");
    // Rules out an empty result, which would match itself in any folder.
    ASSERT_EQ(shipped.size(), 16u);
    engine::testing::TempFolder mirror;
    testassets::LinkShippedAssets(mirror.Path());
    EXPECT_EQ(FingerprintOf(mirror.Path()), shipped) << "the same names and bytes in another folder";

    const Change changes[] = {
        {"one byte of a level file",
         [](const fs::path& root) {
             std::string text = testassets::FileBytes(root / "CampaignLevel/Level1.json");
             // Flipping the lowest bit changes the byte for certain and keeps the length, so a
             // fingerprint of names and sizes alone would fail here.
             text[text.size() / 2] ^= 1;
             testassets::ReplaceLinkedFile(root / "CampaignLevel/Level1.json", text);
         }},
        {"a byte added to the end of a sound",
         [](const fs::path& root) {
             testassets::ReplaceLinkedFile(root / "sounds/Win.wav",
                                           testassets::FileBytes(root / "sounds/Win.wav") + "x");
         }},
        {"a file renamed",
         [](const fs::path& root) {
             // The bytes stay the same; only the name loses a letter.
             fs::rename(root / "quests/DailyQuests.json", root / "quests/DailyQuest.json");
         }},
        {"a file added", [](const fs::path& root) { testassets::ReplaceLinkedFile(root / "notes.txt", ""); }},
    };
    for (const Change& change : changes) {
        // A fresh folder for each change, so that one cannot hide behind another.
        engine::testing::TempFolder changed;
        testassets::LinkShippedAssets(changed.Path());
        change.apply(changed.Path());
        EXPECT_NE(FingerprintOf(changed.Path()), shipped) << change.name;
    }
}

}  // namespace
}  // namespace game
