#pragma once

// The shipped content folder mirrored by links, so a test can break one file of it without
// copying the rest.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testassets {

/// Makes `into` (an existing, empty folder) hold the shipped assets' folders, each file a link to
/// the shipped one.
inline void LinkShippedAssets(const std::filesystem::path& into) {
    const std::filesystem::path shipped = CLASHBORN_SOURCE_DIR "/assets";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
        const std::filesystem::path mirror = into / std::filesystem::relative(entry.path(), shipped);
        if (entry.is_directory())
            std::filesystem::create_directory(mirror);
        else
            std::filesystem::create_symlink(entry.path(), mirror);
    }
}

/// Replaces the link at `file` with a file of its own holding `text`.
inline void ReplaceLinkedFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << text;
}

/// The whole bytes of `file` (through a link too); empty when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace testassets
