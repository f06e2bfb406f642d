// The shipped sounds are the output of tools/soundgen: regenerating them must give the same bytes,
// and every file must be a playable clip of the game's format.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/audio/WavFile.h"
#include "engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Adjacent string literals are joined by the compiler, so the build has to define both folder
// macros as string literals.
constexpr const char* kGenerator = CLASHBORN_BINARY_DIR "/tools/soundgen";
constexpr const char* kShipped = CLASHBORN_SOURCE_DIR "/assets/sounds";

// Binary mode keeps line-ending translation from altering the bytes. A file that cannot be opened
// gives an empty string.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps bare file names in sorted order, so two folders compare equal whatever their paths or
// listing order. With the error code passed in, a folder that cannot be opened gives an empty set
// and no exception.
std::set<std::string> WavFilesIn(const fs::path& folder) {
    std::set<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".wav") files.insert(entry.path().filename().string());
    return files;
}

TEST(SoundGeneratorTest, RegeneratingGivesTheShippedSoundsByteForByte) {
    ASSERT_TRUE(fs::exists(kGenerator)) << "build the 'soundgen' target first";
    const engine::testing::TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    // The single quotes keep a space in either path from splitting it. Only standard output is
    // dropped, so the generator's error messages still show.
    const std::string command = std::string("'") + kGenerator + "' '" + folder.Path() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const auto generated = WavFilesIn(folder.Path());
    // Compares the names in both directions. The loop below visits generated files only and would
    // miss a shipped one that the generator no longer makes.
    EXPECT_EQ(generated, WavFilesIn(kShipped)) << "run build/debug/tools/soundgen and commit assets/sounds";
    for (const std::string& file : generated)
        EXPECT_EQ(Bytes(fs::path(folder.Path()) / file), Bytes(fs::path(kShipped) / file))
            << file << " differs from the generator's output; run soundgen and commit";
}

TEST(SoundGeneratorTest, EverySoundTheGamePlaysIsShippedAsMono16BitAt22050) {
    const char* names[] = {"BtnClick", "HammerAtk", "BladeAtk",   "DaggerAtk",   "SwordAtk",
                           "SpearAtk", "Win",       "Lose",       "UpgradeItem", "PopupClaim",
                           "Died",     "Move",      "GetHit",     "JumpUp",      "JumpDown",
                           "Block",    "Critical",  "FightMusic", "MenuMusic"};
    for (const char* name : names) {
        const auto info = engine::WavFile::ReadInfo(Bytes(fs::path(kShipped) / (std::string(name) + ".wav")));
        ASSERT_TRUE(info.has_value()) << name;
        EXPECT_EQ(info->sampleRate, 22050) << name;
        EXPECT_EQ(info->channels, 1) << name;
        EXPECT_EQ(info->bitsPerSample, 16) << name;
        EXPECT_GT(info->seconds(), 0.04) << name;
    }
    // Both tracks are in the list above, whose assertion ends the test on an unreadable header, so
    // the result is used here without a check.
    for (const char* track : {"FightMusic.wav", "MenuMusic.wav"}) {
        const auto music = engine::WavFile::ReadInfo(Bytes(fs::path(kShipped) / track));
        EXPECT_GE(music->seconds(), 20) << track;
        EXPECT_LE(music->seconds(), 30) << track;
    }
}

TEST(SoundGeneratorTest, WavHeadersRoundTripAndDamagedOnesAreRefused) {
    // 2205 samples at 22050 a second last exactly 0.1 seconds.
    const std::string bytes = engine::WavFile::EncodeMono16(std::vector<std::int16_t>(2205, 100), 22050);
    const auto info = engine::WavFile::ReadInfo(bytes);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->frames, 2205);
    EXPECT_DOUBLE_EQ(info->seconds(), 0.1);
    // Twenty bytes hold the 12-byte RIFF header and the next chunk's 8-byte header, but none of
    // the format fields.
    EXPECT_FALSE(engine::WavFile::ReadInfo(bytes.substr(0, 20)).has_value());
    // The RIFF tag is right but the form type is AVI, so the first four bytes alone must not be
    // enough.
    EXPECT_FALSE(engine::WavFile::ReadInfo("RIFF....AVI LIST").has_value());
    // After 44 bytes of header, 100 bytes of samples remain, two to a frame.
    EXPECT_EQ(engine::WavFile::ReadInfo(bytes.substr(0, 144))->frames,
              50);  // a cut file counts what is there
}

}  // namespace
