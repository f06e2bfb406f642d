#include "app/SdlAudioDevice.h"

#include <cstring>
#include <vector>

#include "app/QuietStderr.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace app {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    bool opened = false;
    {
        QuietStderr quiet;  // the sound libraries print a stack for each missing backend
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (opened && (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS)) {
        engine::Log::Info("audio: the device does not take 16-bit samples; playing silently");
        Mix_CloseAudio();
        opened = false;
    }
    if (!opened) {
        engine::Log::Info(std::string("audio: no audio device (") + SDL_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(frequency * channels));
    Mix_HookMusic(&SdlAudioDevice::Fill, device.get());
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Fill(void* device, Uint8* stream, int bytes) {
    auto* self = static_cast<SdlAudioDevice*>(device);
    self->mixer_.Mix({reinterpret_cast<std::int16_t*>(stream), static_cast<size_t>(bytes) / 2});
}

engine::Mixer::Samples SdlAudioDevice::Clip(std::string_view name) {
    if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
    const std::string path = engine::Resources::PathOf("sounds/" + std::string(name) + ".wav");
    // Decoded and converted to the device's format by the mixer library, then kept as plain samples.
    engine::Mixer::Samples samples;
    if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
        auto decoded = std::make_shared<std::vector<std::int16_t>>(chunk->alen / 2);
        std::memcpy(decoded->data(), chunk->abuf, decoded->size() * 2);
        Mix_FreeChunk(chunk);
        samples = std::move(decoded);
    } else {
        engine::Log::Warning("audio: could not load sound \"" + std::string(name) + "\" from " + path + ": " +
                             Mix_GetError());
    }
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
