// The equipment and skin icons and the rarity frames under assets/ are the output of
// tools/icongen: regenerating them gives the same bytes, and every icon the catalogue and the
// skins name is shipped and loads.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/platform/Resources.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/VectorShapeJson.h"
#include "game/core/TuningDatabase.h"
#include "game/equipment/FrameSprite.h"
#include "game/equipment/ItemCatalogue.h"
#include "tools/GeneratedFiles.h"

namespace {

namespace fs = std::filesystem;

// Runs the icon generator and compares its output with the shipped folders, then collects the icon
// names used by the item catalogue, the weapon skins and the star frames and loads each one. Both
// tests fix the same counts, 125 and 22, so new icons mean changing both.
constexpr const char* kGenerator = CLASHBORN_BINARY_DIR "/tools/icongen";
constexpr const char* kShipped = CLASHBORN_SOURCE_DIR "/assets";

std::set<std::string> FilesUnder(const fs::path& root) {
    return tools::test::FilesUnder(root, {"equipment/icons", "equipment/frames", "Sprites/Skins"});
}

TEST(IconContentTest, RegeneratingGivesTheShippedFilesByteForByte) {
    ASSERT_TRUE(fs::exists(kGenerator)) << "the icon generator is not built at " << kGenerator;
    const engine::testing::TempFolder folder;
    // This generator takes two folders, the shipped assets first and the output second.
    const std::string command =
        std::string("'") + kGenerator + "' '" + kShipped + "' '" + folder.Path() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::set<std::string> generated = FilesUnder(folder.Path());
    const std::set<std::string> shipped = FilesUnder(kShipped);
    // 153 files in all. The fixed total catches files missing from both sides, which the
    // comparison alone would accept.
    EXPECT_EQ(generated.size(), 125u + 22u + 6u);
    tools::test::ExpectSameFiles(generated, shipped, folder.Path(), kShipped, "icongen assets");
}

TEST(IconContentTest, EveryIconTheCatalogueAndTheSkinsNameLoads) {
    engine::Resources::SetRoot("");
    const game::ItemCatalogue::Result items = game::ItemCatalogue::Load();
    const game::TuningLoadResult tuning = game::LoadTuningDatabase();
    ASSERT_TRUE(items.Ok() && tuning.Ok());
    std::set<std::string> names;
    for (const game::Item& item : items.data.data) names.insert(item.icon);
    for (const game::Weapon& skin : tuning.database.gameConfig.skinData.weaponDatas) names.insert(skin.icon);
    // Names collapse in the set, so two entries sharing an icon would leave fewer than 147. The
    // frames are added afterwards to keep them out of this count.
    EXPECT_EQ(names.size(), 125u + 22u) << "every piece and every skin has an icon of its own";
    for (const std::string& frame : game::StarFrames()) names.insert(frame);
    for (const std::string& name : names) {
        const std::optional<engine::VectorShape> shape = engine::LoadVectorShape(name);
        // Must stop here on failure, because the next line dereferences the optional.
        ASSERT_TRUE(shape.has_value()) << name;
        EXPECT_FALSE(shape->parts.empty()) << name;
    }
}

}  // namespace
