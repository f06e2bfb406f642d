/*
 * Loads the replay settings from a JSON resource and works out a fingerprint of the assets folder.
 * Loading gathers its problems as texts beside the settings instead of throwing, and a field that
 * fails its check keeps the default from the struct. The fingerprint folds the sorted paths and
 * the bytes of the files into one 64-bit value, which is kept per root folder for the life of the
 * process.
 */
#include "game/replay/ReplaySettings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"

namespace game {
namespace {

constexpr const char* kFile = "replay/ReplaySettings";

// Leaves `out` untouched on an error, so the caller's default stands. The value is compared as a
// long long before it is narrowed: 1001 for "keptFights" is reported, not cut down.
void ReadInt(const nlohmann::json& root, const char* name, int32_t min, int32_t max, int32_t& out,
             std::vector<std::string>& errors) {
    const std::string where = std::string(kFile) + ".json: '" + name + "' ";
    const auto found = root.find(name);
    if (found == root.end()) {
        errors.push_back(where + "is missing");
    } else if (!found->is_number_integer() || found->get<long long>() < min ||
               found->get<long long>() > max) {
        errors.push_back(where + "must be a whole number from " + std::to_string(min) + " to " +
                         std::to_string(max));
    } else {
        out = static_cast<int32_t>(found->get<long long>());
    }
}

constexpr std::uint64_t kPrime = 0x100000001B3ull;

// FNV-1a, one byte a step; the cast keeps bytes above 127 from being sign-extended.
std::uint64_t Fold(std::uint64_t h, const char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * kPrime;
    return h;
}

/// `Fold` eight bytes (read as a little-endian word) at a step: a fingerprint of a few megabytes
/// is read at the first fight of every start.
std::uint64_t FoldWords(std::uint64_t h, const char* bytes, size_t count) {
    // Gives another result than `Fold` over the same bytes, so the two can't be swapped without
    // changing fingerprints. With 20 bytes, two words are folded and the last four bytes go
    // through `Fold`.
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word = 0;
        for (size_t k = 0; k < 8; ++k)
            word |= std::uint64_t{static_cast<unsigned char>(bytes[i + k])} << (8 * k);
        h = (h ^ word) * kPrime;
    }
    return Fold(h, bytes + i, count - i);
}

std::string Fingerprint(const std::string& root) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code error;
    // The error code makes a failed walk end the loop instead of throwing. Paths are kept relative
    // and with forward slashes, so the place of the folder doesn't enter the hash.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) files.push_back(it->path().lexically_relative(root).generic_string());
    // Directory order is unspecified; without sorting, equal folders could give different
    // fingerprints.
    std::sort(files.begin(), files.end());
    std::uint64_t h = 0xCBF29CE484222325ull;
    // One buffer for every file, a multiple of eight bytes, so only a file's last piece has a tail.
    std::vector<char> buffer(1 << 16);
    for (const std::string& file : files) {
        // The extra byte is the text's closing zero, which marks where the path ends and the
        // contents begin.
        h = Fold(h, file.data(), file.size() + 1);
        std::ifstream in(root + "/" + file, std::ios::binary);
        // The last, short read fails yet still delivers bytes, which `gcount` reports; the read
        // after it delivers none and ends the loop.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            h = FoldWords(h, buffer.data(), static_cast<size_t>(in.gcount()));
    }
    // Sixteen hex digits, zero-padded, and the closing zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace

ReplaySettingsResult LoadReplaySettings() {
    ReplaySettingsResult result;
    const std::optional<std::string> text = engine::Resources::LoadText(kFile);
    if (!text) {
        result.errors.push_back(std::string(kFile) + ".json: missing or unreadable");
        return result;
    }
    // With exceptions switched off, bad JSON comes back as a discarded value.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        result.errors.push_back(std::string(kFile) + ".json: not a JSON object");
        return result;
    }
    // An unknown field doesn't stop the loading, so one call can report several mistakes.
    for (const auto& [name, value] : root.items())
        if (name != "contentVersion" && name != "keptFights")
            result.errors.push_back(std::string(kFile) + ".json: unknown field '" + name + "'");
    ReadInt(root, "contentVersion", 1, INT32_MAX, result.settings.contentVersion, result.errors);
    ReadInt(root, "keptFights", 1, 1000, result.settings.keptFights, result.errors);
    return result;
}

ContentVersion ShippedContentVersion(const ReplaySettings& settings) {
    static std::map<std::string, std::string> fingerprints;
    const std::string root = engine::Resources::Root();
    auto found = fingerprints.find(root);
    if (found == fingerprints.end()) found = fingerprints.emplace(root, Fingerprint(root)).first;
    return {settings.contentVersion, found->second};
}

}  // namespace game
