// Writes the equipment and skin icons and the rarity frames as vector shape files:
//
//   icongen <assets folder> [<output folder>]
//
// It reads the item catalogue and the weapon skins from the assets folder and writes, under the
// output folder (the assets folder when not given), one file per catalogue entry at the entry's
// `icon` path, one per skin at the skin's `icon` path, and equipment/frames/star0 to star5.
#include <iostream>
#include <string>

#include "Icons.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"
#include "engine/render/VectorShapeJson.h"
#include "game/core/TuningDatabase.h"
#include "game/equipment/FrameSprite.h"
#include "game/equipment/ItemCatalogue.h"

namespace {

bool Write(const std::string& folder, const std::string& resourcePath, const engine::VectorShape& shape) {
    const std::string path = folder + "/" + resourcePath + ".json";
    const size_t slash = path.find_last_of('/');
    if (!engine::FileSystem::MakeDirectories(path.substr(0, slash)) ||
        !engine::FileSystem::WriteTextAtomic(path, engine::VectorShapeToJson(shape))) {
        std::cerr << "icongen: cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: icongen <assets folder> [<output folder>]\n";
        return 2;
    }
    const std::string output = argc == 3 ? argv[2] : argv[1];
    engine::Resources::SetRoot(argv[1]);
    const game::ItemCatalogue::Result items = game::ItemCatalogue::Load();
    const game::TuningLoadResult tuning = game::LoadTuningDatabase();
    if (!items.Ok() || !tuning.Ok()) {
        std::cerr << "icongen: the catalogue or the tuning in " << argv[1] << " does not load\n";
        return 1;
    }
    bool ok = true;
    for (const game::Item& item : items.data.data)
        ok =
            Write(output, item.icon, icongen::ItemIcon(item.type, item.index % game::ItemData::BLOCK_SIZE)) &&
            ok;
    for (const game::Weapon& skin : tuning.database.gameConfig.skinData.weaponDatas)
        ok = Write(output, skin.icon, icongen::SkinIcon(skin)) && ok;
    const std::vector<std::string> frames = game::StarFrames();
    for (size_t star = 0; star < frames.size(); ++star)
        ok = Write(output, frames[star], icongen::Frame(static_cast<int>(star))) && ok;
    return ok ? 0 : 1;
}
