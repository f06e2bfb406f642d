#pragma once

// The desktop's sound mix: the playing voices summed into one stream of 16-bit samples and passed
// through a peak limiter, so however many loud sounds play at once the output never reaches full
// scale (no clipped samples). Voices start and stop on the game's thread while the sound device
// pulls samples on its own; every call takes the mixer's lock.

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

class Mixer {
  public:
    /// A clip's samples in the output's format (16-bit, interleaved when the output has several
    /// channels); shared by every voice that plays it.
    using Samples = std::shared_ptr<const std::vector<std::int16_t>>;

    /// The loudest sample the limiter lets out, a fraction of full scale (about -1 dB).
    static constexpr float kCeiling = 0.89f;
    /// Seconds the limiter's gain takes to come most of the way back (by a factor e) after a peak.
    static constexpr float kReleaseSeconds = 0.08f;

    /// `samplesPerSecond` counts every sample of the stream (frames x channels).
    explicit Mixer(int samplesPerSecond);

    /// Starts `samples` at `volume` (clamped to 0..1), once or looped; the voice's id (never 0),
    /// or 0 for no samples.
    std::uint64_t Play(Samples samples, float volume, bool loop);
    void Stop(std::uint64_t voice);
    /// True while the voice sounds (a voice that played to its end, or was stopped, is over).
    bool IsPlaying(std::uint64_t voice) const;
    void SetVolume(std::uint64_t voice, float volume);
    /// While paused the output is silent and every voice holds its place.
    void SetPaused(bool paused);

    /// Fills `out` with the next samples of the mix.
    void Mix(std::span<std::int16_t> out);
    /// The limiter's gain now (1: nothing held back).
    float gain() const;

  private:
    struct Voice {
        std::uint64_t id = 0;
        Samples samples;
        std::size_t at = 0;
        float volume = 1;
        bool loop = false;
    };

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<float> sum_;
    float gain_ = 1;
    float release_;  // share of the gap to 1 the gain wins back per sample
    std::uint64_t next_ = 1;
    bool paused_ = false;
};

}  // namespace engine
