#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace app {

/// The desktop's sound output through SDL2_mixer: each voice is a mixer channel, clips are
/// loaded from assets/sounds/ on first use and kept. `Open` fails (one log line) when the machine
/// has no audio device; the program then plays on a recording device instead, silently.
class SdlAudioDevice : public engine::AudioDevice {
  public:
    /// Opens the mixer at 22050 Hz (the clips' rate); null when there is no audio device.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    engine::VoiceId Play(std::string_view clip, float volume, bool loop) override;
    void Stop(engine::VoiceId voice) override;
    bool IsPlaying(engine::VoiceId voice) const override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    /// Pauses (true) or resumes every channel, as when the window loses focus.
    void SetPaused(bool paused);

    static constexpr int kChannels = 32;

  private:
    SdlAudioDevice() = default;
    Mix_Chunk* Clip(std::string_view name);
    /// The channel of a voice still owned by it, or -1.
    int ChannelOf(engine::VoiceId voice) const;

    std::map<std::string, Mix_Chunk*, std::less<>> clips_;
    /// Per channel, the voice that last started on it (a voice id is channel + kChannels x serial).
    std::vector<engine::VoiceId> owner_ = std::vector<engine::VoiceId>(kChannels, 0);
    engine::VoiceId serial_ = 0;
};

}  // namespace app
