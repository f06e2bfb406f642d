/*
 * Adds the voices up in floating point, then scales the sum back to 16 bits through a gain that
 * follows the peaks. Each `Mix` call moves every voice's read position on, drops the finished ones
 * and carries the gain over to the next call, so blocks join without a step.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mixer::Mixer(int samplesPerSecond)
    : release_(1.0f -
               std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(1, samplesPerSecond))))) {}

std::uint64_t Mixer::Play(Samples samples, float volume, bool loop) {
    // An empty looped clip would wrap to index 0 and read past its end.
    if (samples == nullptr || samples->empty()) return 0;
    const std::lock_guard lock(mutex_);
    const std::uint64_t id = next_++;
    voices_.push_back({id, std::move(samples), 0, std::clamp(volume, 0.0f, 1.0f), loop});
    return id;
}

void Mixer::Stop(std::uint64_t voice) {
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool Mixer::IsPlaying(std::uint64_t voice) const {
    const std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::SetVolume(std::uint64_t voice, float volume) {
    const std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == voice) v.volume = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::SetPaused(bool paused) {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
}

float Mixer::gain() const {
    const std::lock_guard lock(mutex_);
    return gain_;
}

void Mixer::Mix(std::span<std::int16_t> out) {
    const std::lock_guard lock(mutex_);
    std::fill(out.begin(), out.end(), std::int16_t{0});
    if (paused_) return;
    sum_.assign(out.size(), 0.0f);
    for (Voice& v : voices_) {
        const std::vector<std::int16_t>& samples = *v.samples;
        const float scale = v.volume / 32768.0f;
        for (float& s : sum_) {
            if (v.at >= samples.size()) {
                if (!v.loop) break;
                v.at = 0;
            }
            s += static_cast<float>(samples[v.at++]) * scale;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.at >= v.samples->size(); });
    // The gain drops at once to hold a peak at the ceiling and comes back smoothly after it.
    for (std::size_t i = 0; i < out.size(); ++i) {
        gain_ += (1.0f - gain_) * release_;
        const float level = std::abs(sum_[i]);
        // A sum of 2.0 sets the gain to 0.445 and comes out as 29163. The level cannot be zero
        // here, so the division holds.
        if (level * gain_ > kCeiling) gain_ = kCeiling / level;
        out[i] = static_cast<std::int16_t>(std::lround(sum_[i] * gain_ * 32767.0f));
    }
}

}  // namespace engine
