#pragma once

// Runs a live test scene at 60 frames a second: a fixed number of frames, or until a condition
// holds. What the sequencer tests step their fights with.

#include <functional>

#include "engine/scene/Scene.h"

namespace game::test {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

/// Runs `count` frames of `scene`.
inline void Frames(engine::Scene& scene, int count) {
    for (int i = 0; i < count; ++i) scene.Frame(kFrameSeconds);
}

/// Runs frames of `scene` until `done` holds, for at most `seconds` of frame time; true if it held.
inline bool RunUntil(engine::Scene& scene, const std::function<bool()>& done, float seconds = 5) {
    for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) {
        if (done()) return true;
        scene.Frame(kFrameSeconds);
    }
    return done();
}

}  // namespace game::test
