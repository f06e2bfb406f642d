/*
 * Advances the shared clock state by one frame at a time, keeping scaled and real time side by
 * side.
 */
#include "engine/scene/Time.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Time::SetTimeScale(float scale) {
    // NaN needs the isfinite test, since it would pass a plain comparison with zero.
    if (!std::isfinite(scale) || scale < 0) {
        Log::Warning("time scale " + std::to_string(scale) + " refused; it stays " +
                     std::to_string(state_.timeScale));
        return;
    }
    state_.timeScale = scale;
}

void Time::BeginFrame(float realSeconds) {
    if (!std::isfinite(realSeconds) || realSeconds < 0) realSeconds = 0;
    state_.unscaledDeltaTime = realSeconds;
    state_.deltaTime = realSeconds * state_.timeScale;
    state_.unscaledTime += realSeconds;
    state_.time += state_.deltaTime;
    // Counted even when no time passes, so frame-based waits still end at scale 0.
    ++state_.frameCount;
}

void Time::Reset() {
    state_ = kStart;
}

}  // namespace engine
