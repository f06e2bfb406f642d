/*
 * Connects the game's voices to SDL's pull-style audio. Play fetches a clip from the cache, or
 * decodes it on first use, and hands it to the mixer; once Start has opened the device, SDL calls
 * Fill to draw the mixed samples. The mixer is shared between the game's calls and SDL's callback,
 * whereas the clip cache is used only by Play through Clip.
 */
#include "app/SdlAudioDevice.h"

#include <vector>

#include "app/QuietStderr.h"
#include "app/WavClip.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace app {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Create() {
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

bool SdlAudioDevice::Start() {
    {
        // The inner scope ends the silence before a failure is logged below.
        QuietStderr quiet;  // the sound libraries print a stack for each missing backend
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec wanted{};
            wanted.freq = kRate;
            wanted.format = AUDIO_S16SYS;
            wanted.channels = kChannels;
            // One callback's worth of sound: 1024 / 22050 s, about 46 ms.
            wanted.samples = 1024;
            wanted.callback = &SdlAudioDevice::Fill;
            wanted.userdata = this;
            // No changes allowed: SDL converts our stream to whatever the hardware takes.
            device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        }
    }
    // Zero covers both a failed audio start and a failed open. The error text is read before the
    // subsystem is shut down.
    if (device_ == 0) {
        engine::Log::Info(std::string("audio: no audio device (") + SDL_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; the callback runs only from here on.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Never started, or Start failed and has already shut the subsystem down.
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // the device's thread stops pulling before the mixer goes
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs on SDL's audio thread. The length comes in bytes and a sample takes two, so 2048 bytes ask
// for 1024 samples.
void SdlAudioDevice::Fill(void* device, Uint8* stream, int bytes) {
    auto* self = static_cast<SdlAudioDevice*>(device);
    self->mixer_.Mix({reinterpret_cast<std::int16_t*>(stream), static_cast<size_t>(bytes) / 2});
}

engine::Mixer::Samples SdlAudioDevice::Clip(std::string_view name) {
    if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
    const std::string path = engine::Resources::PathOf("sounds/" + std::string(name) + ".wav");
    engine::Mixer::Samples samples;
    std::string error;
    if (std::optional<std::vector<std::int16_t>> decoded = LoadWavClip(path, kRate, kChannels, error))
        samples = std::make_shared<const std::vector<std::int16_t>>(std::move(*decoded));
    else
        engine::Log::Warning("audio: could not load sound \"" + std::string(name) + "\" from " + path + ": " +
                             error);
    // A failed load is kept too, as a null clip, so a missing file is warned about once and not
    // read again at every Play.
    clips_.emplace(std::string(name), samples);
    return samples;
}

engine::VoiceId SdlAudioDevice::Play(std::string_view clip, float volume, bool loop) {
    return mixer_.Play(Clip(clip), volume, loop);
}

void SdlAudioDevice::Stop(engine::VoiceId voice) {
    mixer_.Stop(voice);
}

bool SdlAudioDevice::IsPlaying(engine::VoiceId voice) const {
    return mixer_.IsPlaying(voice);
}

void SdlAudioDevice::SetVolume(engine::VoiceId voice, float volume) {
    mixer_.SetVolume(voice, volume);
}

void SdlAudioDevice::SetPaused(bool paused) {
    mixer_.SetPaused(paused);
}

}  // namespace app
