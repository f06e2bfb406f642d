#pragma once

// The game's sounds: effects played from a small pool of audio sources, and the two music tracks
// (menus and fights), each switched on and off by the player's settings.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/ClipInfor.h"
#include "game/core/Enums.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioManager : public engine::ComponentOf<AudioManager> {
  public:
    /// The one manager; a second one that wakes destroys its own object.
    static inline AudioManager* instance = nullptr;

    std::vector<ClipInfor> listClip;  ///< every effect clip (scene content)
    std::vector<engine::AudioSource*>
        listAudio;                               ///< the effect sources, made on demand (owned by the object)
    bool isMute = false;                         ///< effects off
    bool isMusicMute = false;                    ///< music off
    int32_t audioCount = 6;                      ///< most effect sources the pool may hold
    engine::AudioSource* musicAudio = nullptr;   ///< the menu track (scene reference; may be null)
    engine::AudioSource* ingameAudio = nullptr;  ///< the fight track (scene reference; may be null)
    float effectVolume = 1;                      ///< the player's effect volume, 0..1, times each clip's
    float musicVolume = 1;                       ///< the player's music volume, 0..1
    float trackVolume = 0.45f;                   ///< both tracks' volume at full music volume (scene value)

    AudioManager() = default;
    /// A template copy keeps the settings, not the sources made.
    AudioManager(const AudioManager& other);

    void Awake() override;
    /// Reads the "Sound" and "Music" switches and both volumes from the progress store when
    /// there is one (on and full otherwise) and starts the menu music.
    void Start() override;
    void OnDestroy() override;

    /// Plays every effect entry of `listClip` for `audioType` once on a free source of the pool.
    void PlayAudio(AudioType audioType);
    /// Plays the named sound (assets/sounds/`clip`.wav) once at `volume` (0..1) on a free source:
    /// for the fight's sounds that have no `AudioType` (a block, a critical strike).
    void PlayClip(std::string_view clip, float volume);
    void PlayBtnClick() { PlayAudio(AudioType::BtnClick); }
    /// `isMute` = `sound` is not 1.
    void SetSoundAudio(int32_t sound) { isMute = sound != 1; }
    /// `isMusicMute` = `sound` is not 1, then the menu music.
    void SetMusic(int32_t sound);
    /// Menu music: restarts the menu track (the fight track stops); with music off both stop.
    void PlayMusic();
    /// Fight music: restarts the fight track (the menu track stops); with music off both stop.
    void PlayMusicIngame();
    /// The player's effect volume, 0..1 (clamped): every effect after this plays at it.
    void SetEffectVolume(float volume);
    /// The player's music volume, 0..1 (clamped), applied at once to both tracks.
    void SetMusicVolume(float volume);
    /// Stops every effect source.
    void StopAudio();

    /// The sound an entry plays: its `clip` when that names a shipped sound ("Sounds/x.wav" and
    /// "x" both name assets/sounds/x.wav), else the sound named after its `type` (logged once).
    static std::string SoundOf(const ClipInfor& entry);

  private:
    /// The first source not playing; a new one while the pool holds fewer than `audioCount`;
    /// null when every source is busy (the effect is dropped).
    engine::AudioSource* TakeSource();
    static void SwitchTracks(engine::AudioSource* on, engine::AudioSource* off, bool musicOn);

    std::vector<std::string> sounds_;  // SoundOf each entry of listClip, resolved at Start
};

/// The name of an `AudioType` member ("HammerAtk"); the shipped sounds are named after them.
std::string_view AudioTypeName(AudioType type);

}  // namespace game
