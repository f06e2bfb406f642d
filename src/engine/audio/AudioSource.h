#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

/// A sound player on a scene object: its own clip (played, stopped, optionally looped, as for a
/// music track) plus any number of overlapping one-shots (effects). It plays on
/// `AudioDevice::Current()`; everything it plays stops when it is disabled or destroyed.
class AudioSource : public Component {
  public:
    /// The clip `Play` starts: a sound name ("FightMusic" is assets/sounds/FightMusic.wav).
    std::string clip;
    /// `Play` repeats the clip until stopped.
    bool loop = false;

    AudioSource() = default;

    /// Volume of the source's sounds, 0..1 (one-shots are scaled by it).
    float volume() const { return volume_; }
    /// Sets the volume, also of the clip now playing; out of 0..1 is clamped, non-finite refused
    /// with a log line.
    void SetVolume(float volume);

    /// Starts `clip` from its beginning, replacing what `Play` started before.
    void Play();
    /// Plays `oneShot` once at `volume()` x `volumeScale` (clamped to 0..1), over whatever else
    /// plays. A non-finite scale is refused with a log line.
    void PlayOneShot(std::string_view oneShot, float volumeScale = 1);
    /// Stops the clip and every one-shot.
    void Stop();
    /// The clip or any one-shot is still sounding.
    bool isPlaying() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    /// A copy has the settings but plays nothing yet.
    std::unique_ptr<Component> Clone() const override;

  private:
    void ForgetEnded();

    float volume_ = 1;
    VoiceId main_ = 0;
    std::vector<VoiceId> oneShots_;
};

}  // namespace engine
