/*
 * Simulates playback by arithmetic: a voice is a start time plus a clip length, and it sounds
 * while the clock is short of their sum. `Play` looks the length up, stores the voice and logs the
 * request; the other calls work from that stored voice. No timer ends a voice, so each question
 * compares with the clock afresh.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Time.h"

namespace engine {

RecordingAudioDevice::RecordingAudioDevice(std::function<double()> clock)
    : clock_(clock ? std::move(clock) : [] { return Time::unscaledTime(); }) {}

std::optional<double> RecordingAudioDevice::ClipLength(std::string_view clip) {
    // A failed lookup is cached too, as an empty length, so a missing clip is read and warned
    // about once, and later plays of it just return 0.
    if (const auto known = lengths_.find(clip); known != lengths_.end()) return known->second;
    // Only the header is needed, but the clips are small; read the whole file.
    const std::string path = Resources::PathOf("sounds/" + std::string(clip) + ".wav");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::optional<double> length;
    if (const auto info = in ? WavFile::ReadInfo(bytes.str()) : std::nullopt)
        length = info->seconds();
    else
        Log::Warning("audio: no sound clip \"" + std::string(clip) + "\" (" + path +
                     " missing or not a WAV file)");
    lengths_.emplace(std::string(clip), length);
    return length;
}

VoiceId RecordingAudioDevice::Play(std::string_view clip, float volume, bool loop) {
    const auto length = ClipLength(clip);
    if (!length) return 0;
    const double now = clock_();
    const VoiceId id = next_++;
    // The length is copied into the voice, so a later `SetClipLength` affects new plays only.
    voices_[id] = {std::string(clip), now, *length, loop, volume};
    // The oldest request makes room once 1024 are held.
    if (plays_.size() == kHistory) plays_.erase(plays_.begin());
    plays_.push_back({std::string(clip), volume, loop, now});
    // Ended voices are forgotten so a long run does not grow.
    std::erase_if(voices_, [this](const auto& entry) { return !Sounding(entry.second); });
    return id;
}

void RecordingAudioDevice::Stop(VoiceId voice) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    // A voice that already ran out is removed without being counted as stopped.
    if (Sounding(found->second)) ++stops_;
    voices_.erase(found);
}

bool RecordingAudioDevice::Sounding(const Voice& voice) const {
    // A clip of 2 seconds started at 10 sounds at 11.9 and is over at exactly 12.
    return voice.loop || clock_() < voice.start + voice.length;
}

bool RecordingAudioDevice::IsPlaying(VoiceId voice) const {
    const auto found = voices_.find(voice);
    return found != voices_.end() && Sounding(found->second);
}

void RecordingAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (const auto found = voices_.find(voice); found != voices_.end()) found->second.volume = volume;
}

void RecordingAudioDevice::SetClipLength(std::string clip, double seconds) {
    lengths_[std::move(clip)] = seconds;
}

int RecordingAudioDevice::PlayingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [this](const auto& entry) { return Sounding(entry.second); }));
}

void RecordingAudioDevice::ClearRecord() {
    // Voices, known lengths and the id counter stay, so sounds in progress carry on.
    plays_.clear();
    stops_ = 0;
}

}  // namespace engine
