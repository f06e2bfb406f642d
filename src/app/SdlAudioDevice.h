#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

namespace app {

/// The desktop's sound output: SDL2_mixer opens the device and decodes the clips (from
/// assets/sounds/, loaded on first use and kept), and our own `engine::Mixer` mixes every voice
/// into the device's stream through its limiter, so the mix never clips. `Open` fails (one log
/// line) when the machine has no audio device; the program then plays on a recording device
/// instead, silently.
class SdlAudioDevice : public engine::AudioDevice {
  public:
    /// Opens the device at 22050 Hz (the clips' rate); null when there is no audio device.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    engine::VoiceId Play(std::string_view clip, float volume, bool loop) override;
    void Stop(engine::VoiceId voice) override;
    bool IsPlaying(engine::VoiceId voice) const override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    /// Pauses (true) or resumes every voice, as when the window loses focus.
    void SetPaused(bool paused);

  private:
    explicit SdlAudioDevice(int samplesPerSecond) : mixer_(samplesPerSecond) {}
    engine::Mixer::Samples Clip(std::string_view name);
    static void Fill(void* device, Uint8* stream, int bytes);

    engine::Mixer mixer_;
    std::map<std::string, engine::Mixer::Samples, std::less<>> clips_;
};

}  // namespace app
