#include "app/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "app/QuietStderr.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace app {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    bool opened = false;
    {
        QuietStderr quiet;  // the sound libraries print a stack for each missing backend
        opened =
            SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 1024) == 0;
    }
    if (!opened) {
        engine::Log::Info(std::string("audio: no audio device (") + SDL_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : clips_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Clip(std::string_view name) {
    if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
    const std::string path = engine::Resources::PathOf("sounds/" + std::string(name) + ".wav");
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        engine::Log::Warning("audio: could not load sound \"" + std::string(name) + "\" from " + path + ": " +
                             Mix_GetError());
    clips_.emplace(std::string(name), chunk);
    return chunk;
}

int SdlAudioDevice::ChannelOf(engine::VoiceId voice) const {
    if (voice == 0) return -1;
    const int channel = static_cast<int>((voice - 1) % kChannels);
    return owner_[static_cast<size_t>(channel)] == voice ? channel : -1;
}

engine::VoiceId SdlAudioDevice::Play(std::string_view clip, float volume, bool loop) {
    Mix_Chunk* chunk = Clip(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: the sound is dropped
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    const engine::VoiceId voice = 1 + static_cast<engine::VoiceId>(channel) + kChannels * ++serial_;
    owner_[static_cast<size_t>(channel)] = voice;
    return voice;
}

void SdlAudioDevice::Stop(engine::VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool SdlAudioDevice::IsPlaying(engine::VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioDevice::SetVolume(engine::VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace app
