#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

/// The shape of a tone's wave.
enum class Wave { Sine, Triangle, Square, Saw };

/// A mono float sound being built from tones and filtered noise, all deterministic (the noise
/// comes from a fixed-seed generator), then turned into 16-bit samples.
class Synth {
  public:
    static constexpr int kRate = 22050;

    /// A silent buffer `seconds` long. When `wrap` is set, sound running past the end continues
    /// from the start (a seamless loop).
    explicit Synth(double seconds, bool wrap = false);

    /// A tone from `start` (seconds) lasting `length`, its pitch gliding from `from` to `to` Hz,
    /// `attack` seconds up to `amplitude`, then decaying exponentially with `decay` seconds'
    /// time constant (0 holds it, with a short release at the end).
    void Tone(double start, double length, double from, double to, double amplitude, double attack,
              double decay, Wave wave = Wave::Sine);
    /// Noise through a band-pass whose centre glides from `from` to `to` Hz (`q` its sharpness),
    /// with the same envelope as a tone.
    void Noise(double start, double length, double from, double to, double q, double amplitude, double attack,
               double decay);
    /// Scales the sound so its loudest sample reaches `peak` (0..1), then 16-bit samples.
    std::vector<std::int16_t> Render(double peak) const;

  private:
    double Envelope(double t, double length, double attack, double decay) const;
    void Add(long index, double value);
    double NextNoise();

    std::vector<double> buffer_;
    bool wrap_;
    std::uint32_t noiseState_ = 0x2545f491u;
};

}  // namespace soundgen
