#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// A device that plays nothing audible but keeps every request and knows which voices are still
/// sounding, from each clip's length and a clock. Lengths come from the clip's WAV header under
/// assets/sounds/, or from `SetClipLength`. Used by tests, the simulator, and when the machine
/// has no audio device.
class RecordingAudioDevice : public AudioDevice {
  public:
    struct Played {
        std::string clip;
        float volume = 0;
        bool loop = false;
        /// Clock seconds when it started.
        double time = 0;
    };

    /// `clock` gives seconds (real time); by default the scene's unscaled time.
    explicit RecordingAudioDevice(std::function<double()> clock = {});

    VoiceId Play(std::string_view clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;

    /// Sets or overrides a clip's length in seconds (tests need no files).
    void SetClipLength(std::string clip, double seconds);
    /// The latest requests that played, oldest first (at most `kHistory`).
    const std::vector<Played>& plays() const { return plays_; }
    /// Voices still sounding now.
    int PlayingCount() const;
    /// Voices stopped by `Stop` so far.
    int stopCount() const { return stops_; }
    void ClearRecord();

    static constexpr size_t kHistory = 1024;

  private:
    struct Voice {
        std::string clip;
        double start = 0;
        double length = 0;
        bool loop = false;
        float volume = 0;
    };
    std::optional<double> ClipLength(std::string_view clip);
    bool Sounding(const Voice& voice) const;

    std::function<double()> clock_;
    std::map<std::string, std::optional<double>, std::less<>> lengths_;
    std::map<VoiceId, Voice> voices_;
    std::vector<Played> plays_;
    VoiceId next_ = 1;
    int stops_ = 0;
};

}  // namespace engine
