#pragma once

namespace engine {

/// The clock of the running scene: scaled game time (paused at time scale 0, slowed in slow
/// motion) and unscaled real time. Written only by the scene's frame loop; read by everyone.
class Time {
  public:
    /// Seconds of scaled time the current frame covers.
    static float deltaTime() { return state_.deltaTime; }
    /// Seconds of real time the current frame covers, whatever the time scale.
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    /// Seconds of scaled time since the scene started.
    static double time() { return state_.time; }
    /// Seconds of real time since the scene started.
    static double unscaledTime() { return state_.unscaledTime; }
    /// Multiplier from real to scaled time; 0 pauses, 1 is normal speed.
    static float timeScale() { return state_.timeScale; }
    /// Sets the time scale; negative or non-finite values are refused with a log line.
    static void SetTimeScale(float scale);
    /// The fixed physics step, seconds of scaled time.
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    /// Frames run since the scene started.
    static long frameCount() { return state_.frameCount; }

    /// Starts a new frame of `realSeconds` (called by the scene's frame loop).
    static void BeginFrame(float realSeconds);
    /// Sets the scaled and real clocks (a replay starts its fight at the time it was recorded at,
    /// so every wait ends on the same frame); the time scale and frame count stay.
    static void RestoreClock(double time, double unscaledTime) {
        state_.time = time;
        state_.unscaledTime = unscaledTime;
    }
    /// Back to time 0, scale 1 (a new scene, or a test).
    static void Reset();

    static constexpr float kFixedDeltaTime = 1.0f / 60.0f;

  private:
    struct State {
        float deltaTime;
        float unscaledDeltaTime;
        double time;
        double unscaledTime;
        float timeScale;
        long frameCount;
    };
    static constexpr State kStart{0, 0, 0, 0, 1, 0};
    static inline State state_ = kStart;
};

}  // namespace engine
