/*
 * Holds the one pointer that decides where sounds go, with a silent fallback built on first need.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/RecordingAudioDevice.h"

namespace engine {

namespace {

AudioDevice* current = nullptr;

}  // namespace

AudioDevice& AudioDevice::Current() {
    static RecordingAudioDevice fallback;
    return current ? *current : fallback;
}

void AudioDevice::SetCurrent(AudioDevice* device) {
    current = device;
}

}  // namespace engine
