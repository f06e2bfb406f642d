#include "game/combat/SlowMotion.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

float Smoothstep(float from, float to, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return from + (to - from) * (t * t * (3 - 2 * t));
}

// One running routine's claim on the time scale. The claim lives in the routine's frame, so it
// ends however the routine ends: finished, stopped with its owner's object, or destroyed with it.
class TimeScaleClaim {
  public:
    TimeScaleClaim() { Claims().push_back(this); }
    TimeScaleClaim(const TimeScaleClaim&) = delete;
    TimeScaleClaim& operator=(const TimeScaleClaim&) = delete;
    ~TimeScaleClaim() {
        std::erase(Claims(), this);
        if (Claims().empty()) engine::Time::SetTimeScale(1);
    }

    /// Asks for `scale`; the slowest claim decides. A game paused meanwhile (time scale 0 that no
    /// claim asked for) stays paused.
    void Request(float scale) {
        scale_ = scale;
        if (engine::Time::timeScale() == 0) return;
        float slowest = 1;
        for (const TimeScaleClaim* claim : Claims()) slowest = std::min(slowest, claim->scale_);
        engine::Time::SetTimeScale(slowest);
    }

    static std::vector<TimeScaleClaim*>& Claims() {
        static std::vector<TimeScaleClaim*> claims;
        return claims;
    }

  private:
    float scale_ = 1;
};

constexpr float kSlowest = 0.2f;

}  // namespace

engine::Routine SlowMotionRoutine(float speed) {
    if (!(speed > 0) || !std::isfinite(speed)) {
        engine::Log::Warning("slow motion: speed " + std::to_string(speed) + " is not above 0; none played");
        co_return;
    }
    TimeScaleClaim claim;
    float i = 0;
    while (true) {
        i += engine::Time::deltaTime() * speed * 3;
        claim.Request(Smoothstep(1, kSlowest, i));
        if (i >= 1) break;
        co_await engine::NextFrame();
    }
    float j = 0;
    while (true) {
        j += engine::Time::deltaTime() * speed;
        claim.Request(Smoothstep(kSlowest, 1, j));
        if (j >= 1) break;
        co_await engine::NextFrame();
    }
}

int ActiveSlowMotions() {
    return static_cast<int>(TimeScaleClaim::Claims().size());
}

}  // namespace game
