/*
 * Keeps a limited number of replay files in one folder. A file's age is taken from the number in
 * its name, not from its time stamp: Files sorts by it, and Keep gives a new fight the highest
 * number plus one, then deletes from the low end. Files with other names are neither listed nor
 * removed.
 */
#include "game/replay/ReplayLibrary.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "game/replay/ReplayFile.h"

namespace game {
namespace {

constexpr std::string_view kPrefix = "fight-";
constexpr std::string_view kSuffix = ".replay";

// The number of a kept file's name, or -1 for any other file.
long NumberOf(const std::string& name) {
    // The size test leaves at least one character for the number and keeps the offsets below
    // within the name.
    if (name.size() <= kPrefix.size() + kSuffix.size() || name.compare(0, kPrefix.size(), kPrefix) != 0 ||
        name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
        return -1;
    long number = -1;
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size() - kSuffix.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // "fight-000012.replay" gives 12; "fight-12a.replay" gives -1, as the a is left over.
    return error == std::errc() && end == last ? number : -1;
}

}  // namespace

std::string ReplayLibrary::Folder() {
    return engine::Application::DataFolder() + "/replays";
}

std::vector<std::string> ReplayLibrary::Files() {
    std::vector<std::pair<long, std::string>> numbered;
    std::error_code error;
    // A folder that cannot be opened sets `error` and gives an empty list.
    for (std::filesystem::directory_iterator it(Folder(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (const long number = NumberOf(name); number >= 0)
            numbered.emplace_back(number, it->path().string());
    }
    // Sorted by number because text order would put fight-1000000 before fight-999999.
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::string> files;
    for (auto& [number, path] : numbered) files.push_back(std::move(path));
    return files;
}

std::string ReplayLibrary::Keep(const Replay& replay, int kept) {
    if (!engine::FileSystem::MakeDirectories(Folder())) {
        engine::Log::Warning("replays: cannot make the folder " + Folder() + "; the fight is not kept");
        return {};
    }
    std::vector<std::string> files = Files();
    const long next =
        files.empty() ? 1 : NumberOf(std::filesystem::path(files.back()).filename().string()) + 1;
    char name[40];
    // Must keep matching kPrefix and kSuffix, or Files would not find the replay again.
    std::snprintf(name, sizeof name, "fight-%06ld.replay", next);
    const std::string path = Folder() + "/" + name;
    // Saving comes before removing, so a failed save costs no older replay.
    if (!SaveReplay(path, replay)) return {};
    files.push_back(path);
    std::error_code error;
    // With five files and `kept` 3, indices 0 and 1 are removed. The new file is last and stays
    // even when `kept` is 0.
    for (size_t i = 0; i + static_cast<size_t>(std::max(kept, 1)) < files.size(); ++i)
        if (!std::filesystem::remove(files[i], error))
            engine::Log::Warning("replays: cannot remove the old replay " + files[i]);
    return path;
}

}  // namespace game
