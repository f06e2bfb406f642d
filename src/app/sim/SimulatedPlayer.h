#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/Random.h"

namespace engine {
class GameObject;
}

namespace game {
class ScriptedInput;
}

namespace app {

/// What a simulated player sees of the fight each frame.
struct FightersInSight {
    const engine::GameObject* player = nullptr;
    const engine::GameObject* opponent = nullptr;
};

/// A simulated player: acts on the scripted input once a frame, from what it sees, drawing from
/// its own seeded random source (so its choices never shift the fight's own draws).
class SimulatedPlayer {
  public:
    /// Beginner (also called "scripted"), good and expert players, a button masher and one who
    /// never touches the controls.
    enum class Kind { Beginner, Good, Expert, Random, Idle };

    virtual ~SimulatedPlayer() = default;
    /// Sets this frame's input.
    virtual void Act(const FightersInSight& view, game::ScriptedInput& input) = 0;

    /// A player of `kind`, seeded with `seed`.
    static std::unique_ptr<SimulatedPlayer> Make(Kind kind, uint64_t seed);
    /// "beginner" (or "scripted"), "good", "expert", "random" or "idle".
    static bool Parse(std::string_view name, Kind& out);
    static std::string_view Name(Kind kind);
};

}  // namespace app
