#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// Reads the WAV file at `path` (SDL's own reader: PCM, IMA and MS ADPCM, A-law, mu-law, float)
/// and converts it to signed 16-bit samples in the machine's byte order, `channels` interleaved,
/// `rate` frames a second. Nothing, with `error` set to why, when it cannot be read or converted.
std::optional<std::vector<std::int16_t>> LoadWavClip(const std::string& path, int rate, int channels,
                                                     std::string& error);

}  // namespace app
