#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// One playing sound on a device; 0 is no sound.
using VoiceId = std::uint64_t;

/// Where sounds play: the desktop's SDL audio device, or a recording device with no sound
/// (tests, the simulator, a machine without audio). Clips are named by their file under
/// assets/sounds/ without extension ("GetHit" is sounds/GetHit.wav). Main thread only.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    /// Starts `clip` at `volume` (0..1), looping until stopped if `loop`. Returns the voice, or
    /// 0 when the clip is unknown or nothing more can play (logged by the device).
    virtual VoiceId Play(std::string_view clip, float volume, bool loop) = 0;
    /// Stops the voice; a voice that has ended or is unknown is ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Changes a playing voice's volume (0..1).
    virtual void SetVolume(VoiceId voice, float volume) = 0;

    /// The device sounds play on: the one set last, else a process-wide recording device.
    static AudioDevice& Current();
    /// Makes `device` current (not owned; it must outlive its use); null restores the default.
    static void SetCurrent(AudioDevice* device);
};

}  // namespace engine
