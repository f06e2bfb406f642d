#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The game's sound file format: RIFF WAVE, PCM, 16-bit. Encodes mono samples (the sound tool)
/// and reads a file's header (to know a clip's length without a sound device).
class WavFile {
  public:
    struct Info {
        int sampleRate = 0;
        int channels = 0;
        int bitsPerSample = 0;
        /// Sample frames (one sample per channel each).
        std::int64_t frames = 0;
        double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0; }
    };

    /// The bytes of a mono 16-bit PCM file holding `samples` at `sampleRate` samples a second.
    static std::string EncodeMono16(const std::vector<std::int16_t>& samples, int sampleRate);
    /// The header of a WAVE file's bytes; nothing when they are not a PCM WAVE file.
    static std::optional<Info> ReadInfo(std::string_view bytes);
};

}  // namespace engine
