/*
 * Writes and reads little-endian WAVE bytes through a pair of helpers that handle one integer at a
 * time. The writer lays down a fixed header followed by the samples, while the reader walks the
 * chunks in order and takes the format first, then the data size.
 */
#include "engine/audio/WavFile.h"

#include <cstring>

namespace engine {

namespace {

void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::uint32_t Get(std::string_view in, size_t at, int bytes) {
    std::uint32_t value = 0;
    // Going through unsigned char keeps bytes of 0x80 and above from sign-extending over the
    // higher bits.
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + static_cast<size_t>(i)]))
                 << (8 * i);
    return value;
}

}  // namespace

std::string WavFile::EncodeMono16(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field: 100 samples make 200 data bytes, so 236 here and 244 in the
    // whole file.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);  // fmt chunk size
    Put(out, 1, 2);   // PCM
    Put(out, 1, 2);   // mono
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes a second
    Put(out, 2, 2);                                           // bytes a frame
    Put(out, 16, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (std::int16_t s : samples) Put(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

std::optional<WavFile::Info> WavFile::ReadInfo(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<Info> info;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = Get(bytes, at + 4, 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            if (Get(bytes, body, 2) != 1) return std::nullopt;  // not PCM
            info = Info{static_cast<int>(Get(bytes, body + 4, 4)), static_cast<int>(Get(bytes, body + 2, 2)),
                        static_cast<int>(Get(bytes, body + 14, 2)), 0};
        } else if (id == "data" && info && info->channels > 0 && info->bitsPerSample >= 8) {
            // A size field larger than the bytes present counts only what is there. With stereo
            // 16-bit sound, 400 bytes are 100 frames; the check for at least 8 bits keeps the
            // divisor above zero.
            const size_t available = std::min<size_t>(size, bytes.size() - body);
            info->frames = static_cast<std::int64_t>(
                available / static_cast<size_t>(info->channels * info->bitsPerSample / 8));
            return info;
        }
        // Chunks are padded to even length: a size of 5 moves on by 6 after the 8-byte chunk
        // header.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace engine
