/*
 * Plays sound effects through a growing pool of audio sources and switches between two music
 * tracks. One manager registers itself in `instance` on waking, then takes the player's switches
 * and volumes and starts the menu music. An effect request passes the mute check, takes a free
 * source and plays at the clip's volume times the player's. Effects and music are muted
 * separately.
 */
#include "game/ui/AudioManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/progress/GameManager.h"

namespace game {

namespace {

// Indexed by the numeric value of `AudioType`, so the order has to follow the enum; the names
// double as file names for the fallback sounds.
constexpr std::array<std::string_view, 15> kAudioNames = {
    "BtnClick",    "HammerAtk",  "BladeAtk", "DaggerAtk", "SwordAtk", "SpearAtk", "Win",     "Lose",
    "UpgradeItem", "PopupClaim", "Died",     "Move",      "GetHit",   "JumpUp",   "JumpDown"};

bool IsShippedSound(std::string_view name) {
    return !name.empty() &&
           engine::FileSystem::Exists(engine::Resources::PathOf("sounds/" + std::string(name) + ".wav"));
}

/// "Sounds/GetHit.wav" and "GetHit" both name the sound "GetHit".
std::string_view BareName(std::string_view clip) {
    // Drops the folder first and the extension second: "Sounds/GetHit.wav" becomes "GetHit.wav",
    // then "GetHit". The result is a view into `clip` and lives no longer than its text.
    if (const size_t slash = clip.find_last_of('/'); slash != std::string_view::npos)
        clip.remove_prefix(slash + 1);
    if (clip.ends_with(".wav")) clip.remove_suffix(4);
    return clip;
}

}  // namespace

std::string_view AudioTypeName(AudioType type) {
    // A negative value turns into a huge index, so this one comparison covers both ends; out of
    // range gives an empty name.
    const auto index = static_cast<size_t>(type);
    return index < kAudioNames.size() ? kAudioNames[index] : std::string_view{};
}

// Leaves out `listAudio`, the two track pointers and the resolved names. The sources belong to the
// other manager's object, and the names are resolved again when first needed.
AudioManager::AudioManager(const AudioManager& other)
    : ComponentOf(other),
      listClip(other.listClip),
      isMute(other.isMute),
      isMusicMute(other.isMusicMute),
      audioCount(other.audioCount),
      effectVolume(other.effectVolume),
      musicVolume(other.musicVolume),
      trackVolume(other.trackVolume) {}

void AudioManager::Awake() {
    listAudio.clear();
    // A second manager destroys its whole object and leaves `instance` pointing at the first.
    if (instance != nullptr && instance != this) {
        gameObject().scene()->Destroy(gameObject());
        return;
    }
    instance = this;
}

void AudioManager::Start() {
    // Keeps a rejected second manager from starting music of its own.
    if (instance != this) return;
    GameManager* progress = GameManager::ins;
    isMute = progress != nullptr && progress->GetSound() != 1;
    // Both volumes are set before `SetMusic`, which starts the track, so it begins at the right
    // loudness. `GetMusicVolume` serves here as the on/off switch (1 is on), while the percent
    // getters give the loudness.
    SetEffectVolume(progress != nullptr ? static_cast<float>(progress->GetEffectVolumePercent()) / 100 : 1);
    SetMusicVolume(progress != nullptr ? static_cast<float>(progress->GetMusicVolumePercent()) / 100 : 1);
    SetMusic(progress != nullptr ? progress->GetMusicVolume() : 1);
}

void AudioManager::OnDestroy() {
    // The check matters when a rejected second manager is destroyed: it must not clear the pointer
    // to the first.
    if (instance == this) instance = nullptr;
}

// Returns an empty text when neither the clip nor the type gives a name, and `PlayAudio` skips
// such entries. The fallback's own file isn't checked here.
std::string AudioManager::SoundOf(const ClipInfor& entry) {
    const std::string_view named = BareName(entry.clip);
    if (IsShippedSound(named)) return std::string(named);
    const std::string_view fallback = AudioTypeName(entry.type);
    engine::Log::Warning("audio: clip \"" + entry.clip +
                         "\" of tuning/AudioClips.json names no sound in sounds/; " +
                         (fallback.empty() ? std::string("it plays nothing")
                                           : "playing \"" + std::string(fallback) + "\" instead"));
    return std::string(fallback);
}

engine::AudioSource* AudioManager::TakeSource() {
    for (engine::AudioSource* source : listAudio)
        if (!source->isPlaying()) return source;
    // A full pool drops the new effect instead of cutting off one that is playing.
    if (static_cast<int32_t>(listAudio.size()) >= audioCount) return nullptr;
    listAudio.push_back(&gameObject().AddComponent<engine::AudioSource>());
    return listAudio.back();
}

void AudioManager::PlayAudio(AudioType audioType) {
    if (isMute) return;
    engine::AudioSource* source = TakeSource();
    if (source == nullptr) return;
    // Resolving checks the disk and may log, so the names are kept. A changed entry count triggers
    // a rebuild, which also keeps `sounds_[i]` in step with `listClip[i]` below.
    if (sounds_.size() != listClip.size()) {
        sounds_.clear();
        for (const ClipInfor& entry : listClip) sounds_.push_back(SoundOf(entry));
    }
    // Doesn't stop at the first match: several entries of one type all play, on the one source
    // taken above.
    for (size_t i = 0; i < listClip.size(); ++i) {
        const ClipInfor& entry = listClip[i];
        if (entry.soundType != SoundType::effect || entry.type != audioType || sounds_[i].empty()) continue;
        source->SetVolume(entry.volume * effectVolume);
        source->PlayOneShot(sounds_[i]);
    }
}

void AudioManager::PlayClip(std::string_view clip, float volume) {
    if (isMute) return;
    engine::AudioSource* source = TakeSource();
    if (source == nullptr) return;
    // Set on each play, because a pooled source still carries the volume of its previous effect.
    source->SetVolume(volume * effectVolume);
    source->PlayOneShot(clip);
}

void AudioManager::SetMusic(int32_t sound) {
    isMusicMute = sound != 1;
    PlayMusic();
}

// Stops the outgoing track before the other starts, so the two don't overlap. Either track may be
// null.
void AudioManager::SwitchTracks(engine::AudioSource* on, engine::AudioSource* off, bool musicOn) {
    if (off != nullptr && (!musicOn || off->isPlaying())) off->Stop();
    if (on == nullptr) return;
    if (musicOn)
        on->Play();
    else
        on->Stop();
}

void AudioManager::PlayMusic() {
    SwitchTracks(musicAudio, ingameAudio, !isMusicMute);
}

void AudioManager::PlayMusicIngame() {
    SwitchTracks(ingameAudio, musicAudio, !isMusicMute);
}

void AudioManager::SetEffectVolume(float volume) {
    // A non-finite volume counts as full; clamping alone would let a NaN through.
    effectVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

void AudioManager::SetMusicVolume(float volume) {
    musicVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    // The player's share scales the scene's level: 0.45 at half volume gives 0.225. Both tracks
    // are set, so a later switch needs no volume change.
    for (engine::AudioSource* track : {musicAudio, ingameAudio})
        if (track != nullptr) track->SetVolume(trackVolume * musicVolume);
}

void AudioManager::StopAudio() {
    // Stops the sources but keeps them in the pool for reuse; the music tracks aren't in this list
    // and play on.
    for (engine::AudioSource* source : listAudio) source->Stop();
}

}  // namespace game
