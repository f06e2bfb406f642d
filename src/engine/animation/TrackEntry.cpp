#include "engine/animation/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Far beyond any move's speed-up; keeps one update from spanning an absurd number of loops.
constexpr float kMaxTimeScale = 100;

}  // namespace

void TrackEntry::SetTimeScale(float timeScale) {
    if (!(timeScale >= 0 && timeScale <= kMaxTimeScale)) {
        Log::Warning("animation " + animation_->name + ": refused time scale " + std::to_string(timeScale) +
                     " (allowed 0 to 100)");
        return;
    }
    timeScale_ = timeScale;
}

float TrackEntry::AnimationTime() const {
    const double duration = animation_->duration;
    if (!loop_) return static_cast<float>(std::min(trackTime_, duration));
    return static_cast<float>(std::fmod(trackTime_, duration));
}

}  // namespace engine
