#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

namespace app {

/// The desktop's sound output: SDL's audio device pulls the stream, our own `engine::Mixer` mixes
/// every voice into it through its limiter (so the mix never clips), and the clips (from
/// assets/sounds/, loaded on first use and kept) are read by `LoadWavClip`. Voices start at once;
/// they sound from `Start`, which the window calls once its first frame is shown (opening a
/// sound device takes milliseconds). `Start` fails (one log line) when the machine has no audio
/// device; the program then plays on a recording device instead, silently.
class SdlAudioDevice : public engine::AudioDevice {
  public:
    /// A device that takes voices but sounds nothing until `Start`.
    static std::unique_ptr<SdlAudioDevice> Create();
    /// Opens SDL's sound device for 16-bit mono at 22050 Hz (the clips' format; SDL converts to
    /// what the hardware takes) and starts pulling the mix; false when there is none.
    bool Start();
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
    SdlAudioDevice() : mixer_(kRate * kChannels) {}
    engine::Mixer::Samples Clip(std::string_view name);
    static void Fill(void* device, Uint8* stream, int bytes);

    static constexpr int kRate = 22050;
    static constexpr int kChannels = 1;

    engine::Mixer mixer_;
    std::map<std::string, engine::Mixer::Samples, std::less<>> clips_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace app
