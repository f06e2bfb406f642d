#pragma once

// What the generated-content tests compare: the files of some folders, and their bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>

namespace tools::test {

inline std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The files directly in each of `folders` under `root`, as paths relative to `root`.
inline std::set<std::string> FilesUnder(const std::filesystem::path& root,
                                        std::initializer_list<const char*> folders) {
    std::set<std::string> files;
    for (const char* folder : folders) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, error))
            files.insert((std::filesystem::path(folder) / entry.path().filename()).string());
    }
    return files;
}

/// Expects `generated` and `shipped` to hold the same files, byte for byte; `regenerate` is the
/// command that brings the shipped files up to date.
inline void ExpectSameFiles(const std::set<std::string>& generated, const std::set<std::string>& shipped,
                            const std::filesystem::path& generatedRoot,
                            const std::filesystem::path& shippedRoot, const std::string& regenerate) {
    for (const std::string& file : shipped)
        EXPECT_TRUE(generated.count(file)) << file << " is shipped but no longer generated";
    for (const std::string& file : generated) {
        ASSERT_TRUE(shipped.count(file)) << file << " is generated but not committed under assets/";
        EXPECT_TRUE(Bytes(generatedRoot / file) == Bytes(shippedRoot / file))
            << file << " differs from the generator's output; run " << regenerate << " and commit";
    }
}

}  // namespace tools::test
