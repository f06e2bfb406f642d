/*
 * Holds clips under unique names and poses the object from the current one. Play selects a clip
 * and applies its pose at time 0; Update then adds frame time and applies the pose for it. On
 * reaching the duration it applies the end pose, stops and reports the name.
 */
#include "engine/ui/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {
// Frame times are summed in floating point; a clip of exactly n frames must end on frame n.
constexpr float kEndEpsilon = 1e-4f;
}  // namespace

bool ClipPlayer::AddClip(UiClip clip) {
    if (!std::isfinite(clip.duration) || clip.duration <= 0) {
        Log::Warning("clip '" + clip.name + "' on '" + gameObject().name() +
                     "' refused: its duration must be above 0");
        return false;
    }
    // Stable, so keys sharing a time keep the order they were given in.
    for (UiClip::Track& track : clip.tracks)
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const UiClip::Key& a, const UiClip::Key& b) { return a.time < b.time; });
    for (UiClip& existing : clips_) {
        if (existing.name == clip.name) {
            // Replaced in its slot, so current_ stays valid; if this clip is playing, the new one
            // carries on from the same time_.
            existing = std::move(clip);
            return true;
        }
    }
    clips_.push_back(std::move(clip));
    return true;
}

bool ClipPlayer::HasClip(std::string_view name) const {
    return std::any_of(clips_.begin(), clips_.end(), [name](const UiClip& c) { return c.name == name; });
}

const std::string& ClipPlayer::clipName() const {
    static const std::string kNone;
    return current_ >= 0 ? clips_[static_cast<size_t>(current_)].name : kNone;
}

bool ClipPlayer::Play(std::string_view name) {
    const auto it =
        std::find_if(clips_.begin(), clips_.end(), [name](const UiClip& c) { return c.name == name; });
    if (it == clips_.end()) {
        Log::Warning("clip '" + std::string(name) + "' not found on '" + gameObject().name() + "'");
        return false;
    }
    // An index, unlike a pointer, survives the vector growing in AddClip.
    current_ = static_cast<int>(it - clips_.begin());
    time_ = 0;
    playing_ = true;
    it->Apply(gameObject(), 0);
    return true;
}

void ClipPlayer::Update() {
    if (!playing_) return;
    const UiClip& clip = clips_[static_cast<size_t>(current_)];
    time_ += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // With a duration of 1, a sum of 0.99995 already ends the clip, as 1.00005 is not below 1.
    if (time_ + kEndEpsilon < clip.duration) {
        clip.Apply(gameObject(), time_);
        return;
    }
    time_ = clip.duration;
    // Cleared before the listeners run, so a Play called from one of them is not undone.
    playing_ = false;
    clip.Apply(gameObject(), time_);
    // Copied: a listener may play another clip or add clips.
    const std::string ended = clip.name;
    onClipEnd.Invoke(ended);
}

}  // namespace engine
