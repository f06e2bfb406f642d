#pragma once

// The pieces the desktop fight needs that the fight's builder does not make yet: the pool of hit
// effects, the combo and critical labels, the fight screen's pause button and the pause panel's
// resume and leave buttons. Each is added only when the built scene has none of its own.

namespace engine {
class Scene;
}

namespace game {
struct FightScene;
}

namespace app {

/// Names of the added buttons (the tests press them).
struct FightScreenNames {
    static constexpr const char* kPauseButton = "PauseButton";
    static constexpr const char* kResumeButton = "ResumeButton";
    static constexpr const char* kLeaveButton = "LeaveButton";
};

/// Seconds a pooled hit effect stays up.
inline constexpr float kHitEffectSeconds = 0.3f;

/// Adds the missing pieces to `live` (effect templates into `templates`), after `BuildFightScene`
/// and before the first frame. The buttons call the fight screen's `Pause`, `Resume` and `Home`.
void AddFightScreenExtras(engine::Scene& live, engine::Scene& templates, game::FightScene& fight);

}  // namespace app
