/*
 * Builds a sound by summing enveloped tones and filtered noise into one buffer of doubles, then
 * scales that to 16-bit samples. Tone and Noise both work sample by sample, shaping each value
 * with Envelope and mixing it in through Add, so calls may overlap. Amplitudes matter only
 * relative to each other, because Render normalizes the finished mix. The noise state carries over
 * between calls, so reordering Noise calls changes the output.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double WaveAt(Wave wave, double phase) {  // phase in cycles, [0, 1)
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1 - 4 * std::fabs(phase - 0.5);
        case Wave::Square:
            // Square swings only to 0.6 and saw to 0.8, so equal amplitudes give them lower peaks
            // than a sine.
            return phase < 0.5 ? 0.6 : -0.6;
        case Wave::Saw:
            return 0.8 * (2 * phase - 1);
    }
    return 0;
}

}  // namespace

Synth::Synth(double seconds, bool wrap)
    : buffer_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0), wrap_(wrap) {}

double Synth::Envelope(double t, double length, double attack, double decay) const {
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // The decay clock starts once the attack ends, so the two never overlap.
    const double fall = decay > 0 ? std::exp(-std::max(0.0, t - attack) / decay) : 1.0;
    const double release = std::min(1.0, (length - t) / 0.01);  // 10 ms fade avoids a click
    return rise * fall * std::max(0.0, release);
}

void Synth::Add(long index, double value) {
    const long size = static_cast<long>(buffer_.size());
    // The remainder keeps the sign of a negative index, so the check below still drops it.
    if (wrap_) index %= size;
    if (index >= 0 && index < size) buffer_[static_cast<size_t>(index)] += value;
}

double Synth::NextNoise() {
    // Xorshift never reaches zero from a non-zero seed, which would otherwise stick there.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<double>(noiseState_) / 2147483648.0 - 1.0;
}

void Synth::Tone(double start, double length, double from, double to, double amplitude, double attack,
                 double decay, Wave wave) {
    const long first = std::lround(start * kRate);
    const long count = std::lround(length * kRate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Both pitches must be above zero; 200 to 800 Hz passes 400 Hz at half time.
        const double frequency = from * std::pow(to / from, t / length);  // a glide even in pitch
        Add(first + i, amplitude * Envelope(t, length, attack, decay) * WaveAt(wave, phase));
        // Accumulating phase keeps the wave continuous while the frequency changes.
        phase += frequency / kRate;
        phase -= std::floor(phase);
    }
}

void Synth::Noise(double start, double length, double from, double to, double q, double amplitude,
                  double attack, double decay) {
    const long first = std::lround(start * kRate);
    const long count = std::lround(length * kRate);
    double low = 0, band = 0;  // state-variable filter
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double centre = from * std::pow(to / from, t / length);
        // The cap at 3675 Hz holds f to at most 1, keeping the filter stable.
        const double f = 2 * std::sin(std::numbers::pi * std::min(centre, kRate / 6.0) / kRate);
        const double high = NextNoise() - low - band / q;
        band += f * high;
        low += f * band;
        Add(first + i, amplitude * Envelope(t, length, attack, decay) * band);
    }
}

std::vector<std::int16_t> Synth::Render(double peak) const {
    double loudest = 0;
    for (double s : buffer_) loudest = std::max(loudest, std::fabs(s));
    // A silent buffer gets zero gain instead of a division by zero.
    const double gain = loudest > 0 ? peak * 32767.0 / loudest : 0;
    std::vector<std::int16_t> out(buffer_.size());
    std::transform(buffer_.begin(), buffer_.end(), out.begin(), [gain](double s) {
        return static_cast<std::int16_t>(std::lround(std::clamp(s * gain, -32767.0, 32767.0)));
    });
    return out;
}

}  // namespace soundgen
