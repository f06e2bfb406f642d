/*
 * Loads a WAV file through SDL and converts it to native-endian 16-bit samples, interleaved, at
 * the requested rate and channel count. Failures return nullopt with SDL's message in error, which
 * success leaves untouched.
 */
#include "app/WavClip.h"

#include <SDL.h>

#include <cstring>

namespace app {

std::optional<std::vector<std::int16_t>> LoadWavClip(const std::string& path, int rate, int channels,
                                                     std::string& error) {
    SDL_AudioSpec stored{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &stored, &buffer, &length) == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_AudioCVT convert{};
    const int built = SDL_BuildAudioCVT(&convert, stored.format, stored.channels, stored.freq, AUDIO_S16SYS,
                                        static_cast<Uint8>(channels), rate);
    if (built < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return std::nullopt;
    }
    // The conversion works in place and may need room for more bytes than it started with.
    std::vector<Uint8> bytes(static_cast<size_t>(length) * static_cast<size_t>(convert.len_mult));
    std::memcpy(bytes.data(), buffer, length);
    SDL_FreeWAV(buffer);
    size_t converted = length;
    // 1 means a conversion is needed; 0 means the loaded bytes already have the requested format
    // and length stands.
    if (built == 1) {
        convert.buf = bytes.data();
        convert.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&convert) != 0) {
            error = SDL_GetError();
            return std::nullopt;
        }
        converted = static_cast<size_t>(convert.len_cvt);
    }
    // Integer division drops an incomplete trailing sample: 5 bytes yield 2 samples, and the copy
    // below takes only 4 bytes.
    std::vector<std::int16_t> samples(converted / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

}  // namespace app
