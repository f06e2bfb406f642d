/*
 * Checks LoadWavClip, which turns a WAV file into 16-bit samples at the rate and channel count
 * asked for, or gives a reason in a string. The expected values never come from the loader:
 * WriteWav builds a file byte by byte, and DataChunk reads a shipped one by hand.
 */
#include "app/WavClip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

// The process id in the folder's name keeps test processes running side by side apart. Only the
// folder is made, so a name nobody writes to is a missing file.
fs::path Scratch(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("clashborn_wav_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}

// Lowest byte first, as WAV stores numbers: 44100 (0xAC44) in four bytes is 44 AC 00 00.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

/// A 16-bit PCM WAV file of `frames` frames, every sample `value`.
fs::path WriteWav(const std::string& name, int rate, int channels, int frames, std::int16_t value) {
    const std::uint32_t data = static_cast<std::uint32_t>(frames * channels * 2);
    std::string file = "RIFF";
    // The size of all that follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples. 4410 stereo frames are 17640 bytes, so 17676 is written.
    Put(file, 36 + data, 4);
    file += "WAVEfmt ";
    Put(file, 16, 4);
    Put(file, 1, 2);  // PCM
    Put(file, static_cast<std::uint32_t>(channels), 2);
    Put(file, static_cast<std::uint32_t>(rate), 4);
    Put(file, static_cast<std::uint32_t>(rate * channels * 2), 4);
    Put(file, static_cast<std::uint32_t>(channels * 2), 2);
    Put(file, 16, 2);
    file += "data";
    Put(file, data, 4);
    // The cast keeps a negative sample's bit pattern, and Put writes its two bytes.
    for (int i = 0; i < frames * channels; ++i) Put(file, static_cast<std::uint16_t>(value), 2);
    const fs::path path = Scratch(name);
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << file;
    return path;
}

/// The samples of a little-endian 16-bit PCM file's "data" chunk, read by hand.
std::vector<std::int16_t> DataChunk(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Skips RIFF, the size and WAVE; the first chunk starts at byte 12.
    size_t at = 12;
    while (at + 8 <= file.size()) {
        std::uint32_t size = 0;
        std::memcpy(&size, file.data() + at + 4, 4);
        if (file.compare(at, 4, "data") == 0) {
            std::vector<std::int16_t> samples(size / 2);
            std::memcpy(samples.data(), file.data() + at + 8, samples.size() * 2);
            return samples;
        }
        // Chunks are padded to even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return {};
}

TEST(WavClipTest, AShippedClipInTheOutputsFormatIsItsSamplesAsWritten) {
    const fs::path path = fs::path(CLASHBORN_SOURCE_DIR) / "assets/sounds/GetHit.wav";
    std::string error;
    const auto samples = LoadWavClip(path.string(), 22050, 1, error);
    ASSERT_TRUE(samples) << error;
    const std::vector<std::int16_t> written = DataChunk(path);
    // DataChunk returns nothing when it finds no data chunk, and this stops the test from
    // comparing against that.
    ASSERT_GT(written.size(), 1000u);
    EXPECT_EQ(*samples, written);
}

// Both channels carry the same level, so mixing them into one should leave it at 1000.
TEST(WavClipTest, AnotherRateAndChannelCountIsConvertedToTheOutputs) {
    // A tenth of a second of a steady level at 44100 Hz in stereo.
    const fs::path path = WriteWav("stereo.wav", 44100, 2, 4410, 1000);
    std::string error;
    const auto samples = LoadWavClip(path.string(), 22050, 1, error);
    ASSERT_TRUE(samples) << error;
    EXPECT_NEAR(static_cast<double>(samples->size()), 2205, 8)
        << "a tenth of a second at 22050 Hz, one channel";
    // Away from the ends, where the resampler's filter settles, the level is kept.
    for (size_t i = 100; i + 100 < samples->size(); ++i)
        ASSERT_NEAR((*samples)[i], 1000, 4) << "sample " << i;
}

TEST(WavClipTest, AFileThatIsNoWavOrIsMissingIsRefusedWithAReason) {
    const fs::path text = Scratch("not-a-sound.wav");
    std::ofstream(text) << "this is not a sound";
    for (const fs::path& path : {text, Scratch("missing.wav")}) {
        // Fresh for each file, so the first one's message cannot pass for the second's.
        std::string error;
        EXPECT_FALSE(LoadWavClip(path.string(), 22050, 1, error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

}  // namespace
}  // namespace app
