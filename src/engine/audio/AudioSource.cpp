/*
 * Turns a component's settings into voices on the current device and remembers their ids. One id
 * is kept for the main clip and a list for the one-shots, so a new main clip replaces the old
 * while effects pile up. Whether anything sounds is asked of the device, since a stored id can
 * outlast its voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    // Clamping would let NaN through, because its comparisons are all false.
    if (!std::isfinite(volume)) {
        Log::Warning("audio: AudioSource volume must be a number; kept " + std::to_string(volume_));
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (main_) AudioDevice::Current().SetVolume(main_, volume_);
}

void AudioSource::Play() {
    AudioDevice& device = AudioDevice::Current();
    if (main_) device.Stop(main_);
    main_ = device.Play(clip, volume_, loop);
}

void AudioSource::PlayOneShot(std::string_view oneShot, float volumeScale) {
    if (!std::isfinite(volumeScale)) {
        Log::Warning("audio: PlayOneShot volume scale must be a number; \"" + std::string(oneShot) +
                     "\" not played");
        return;
    }
    ForgetEnded();
    // With volume 0.5 a scale of 3 gives 1.5, played at 1. A refused clip returns 0 and is not
    // stored.
    if (const VoiceId voice =
            AudioDevice::Current().Play(oneShot, std::clamp(volume_ * volumeScale, 0.0f, 1.0f), false))
        oneShots_.push_back(voice);
}

void AudioSource::Stop() {
    AudioDevice& device = AudioDevice::Current();
    if (main_) device.Stop(main_);
    for (VoiceId voice : oneShots_) device.Stop(voice);
    main_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioDevice& device = AudioDevice::Current();
    return (main_ && device.IsPlaying(main_)) ||
           std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&device](VoiceId v) { return device.IsPlaying(v); });
}

void AudioSource::ForgetEnded() {
    const AudioDevice& device = AudioDevice::Current();
    std::erase_if(oneShots_, [&device](VoiceId v) { return !device.IsPlaying(v); });
}

std::unique_ptr<Component> AudioSource::Clone() const {
    auto copy = std::make_unique<AudioSource>();
    copy->clip = clip;
    copy->loop = loop;
    copy->volume_ = volume_;
    return copy;
}

}  // namespace engine
