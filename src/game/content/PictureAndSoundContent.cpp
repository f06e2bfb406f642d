/*
 * Checks that each picture and sound the game names exists and can be read, along with the unnamed
 * ones in the content folders. Both checks work in two steps: they first gather paths in a
 * NamedFiles map, named files before folder listings, then go through the map and test each path
 * once. The map's value carries the naming field into the error message, so the order of gathering
 * decides whom a fault is blamed on.
 */
#include "game/content/PictureAndSoundContent.h"

#include <map>
#include <optional>
#include <string>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"
#include "engine/render/VectorShapeCache.h"
#include "game/content/ShippedContent.h"
#include "game/core/ContentReport.h"
#include "game/core/TuningDatabase.h"
#include "game/equipment/FrameSprite.h"
#include "game/equipment/ItemCatalogue.h"

namespace game {
namespace {

// No shipped sound comes near this; a larger file is damaged or not ours.
constexpr size_t kMaxSoundBytes = 16u << 20;

/// A picture or sound and who names it first ("<file>: field '<path>' names"; "" for a file
/// nothing names).
using NamedFiles = std::map<std::string, std::string>;

// try_emplace leaves an existing entry alone, so the first namer wins: an icon used by weapon
// skins 0 and 3 is reported against skin 0.
void Name(NamedFiles& files, const std::string& path, const std::string& namedBy) {
    files.try_emplace(path, namedBy);
}

/// "<file>: field '<path>' names <kind> '<name>', which <why>", or the file's own fault when
/// nothing names it.
std::string Fault(const std::string& namedBy, const char* kind, const std::string& path,
                  const std::string& why) {
    // `why` has to read well both after a colon and after "which", as in "is not a shipped file".
    if (namedBy.empty()) return engine::Resources::PathOf(path) + ": " + why;
    return namedBy + " " + kind + " '" + engine::Log::Excerpt(path) + "', which " + why;
}

std::string NamedByField(const std::string& file, const std::string& field) {
    return file + ": field '" + field + "' names";
}

}  // namespace

void CheckPictureContent(const GameConfig& config, const ItemData& items, ContentCheck& check) {
    NamedFiles pictures;
    const std::string configFile = TuningFileName(TuningFiles::GAME_CONFIG);
    for (size_t w = 0; w < config.skinData.weaponDatas.size(); ++w)
        Name(pictures, config.skinData.weaponDatas[w].icon,
             NamedByField(configFile, ElementPath("skinData.weaponDatas", w) + ".icon"));
    const std::string catalogueFile = std::string(ItemCatalogue::RESOURCE) + ".json";
    for (size_t i = 0; i < items.data.size(); ++i)
        Name(pictures, items.data[i].icon, NamedByField(catalogueFile, ElementPath("data", i) + ".icon"));
    for (const std::string& frame : StarFrames()) Name(pictures, frame, "the game's rarity frames name");
    // Comes after the named pictures, so the empty namer is stored only for files that no field
    // names.
    for (const char* folder : {"Sprites/Skins", "equipment/icons", "equipment/frames"})
        for (const std::string& path : ContentFolderFiles(folder, ".json")) Name(pictures, path, "");

    for (const auto& [path, namedBy] : pictures) {
        const std::string file = engine::Resources::PathOf(path);
        if (!engine::FileSystem::Exists(file)) {
            check.errors.push_back(Fault(namedBy, "picture", path, "is not a shipped file (" + file + ")"));
            continue;
        }
        // Kept, so the screens' pictures are not read a second time.
        std::string error;
        // The cache's message is used as it is, without the naming field, because here the file
        // exists and the fault lies in its content.
        if (engine::VectorShapeCache::Get(path, error) == nullptr) check.errors.push_back(error);
    }
    check.summary.push_back(std::to_string(pictures.size()) + " icons and frames");
}

void CheckSoundContent(const std::vector<ClipInfor>& clips, ContentCheck& check) {
    NamedFiles sounds;
    const std::string clipsFile = TuningFileName(TuningFiles::AUDIO_CLIPS);
    // The clip list has no enclosing field, hence the empty name given to ElementPath.
    for (size_t i = 0; i < clips.size(); ++i)
        Name(sounds, clips[i].clip, NamedByField(clipsFile, ElementPath("", i) + ".clip"));
    for (const std::string& path : ContentFolderFiles("sounds", ".wav")) Name(sounds, path, "");

    for (const auto& [path, namedBy] : sounds) {
        const std::string file = engine::Resources::PathOf(path);
        if (!engine::FileSystem::Exists(file)) {
            check.errors.push_back(Fault(namedBy, "sound", path, "is not a shipped file (" + file + ")"));
            continue;
        }
        // The limit is 16 x 1,048,576 = 16,777,216 bytes. A failed read and an oversized file both
        // give an empty optional, so they share one message.
        const std::optional<std::string> bytes = engine::FileSystem::ReadText(file, kMaxSoundBytes);
        if (!bytes)
            check.errors.push_back(file + ": cannot be read, or is larger than 16 MiB");
        else if (!engine::WavFile::ReadInfo(*bytes))
            check.errors.push_back(file + ": is not a PCM WAVE sound");
    }
    check.summary.push_back(std::to_string(sounds.size()) + " sounds");
}

}  // namespace game
