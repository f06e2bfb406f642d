#pragma once

// Plays moves on a fighter object that no fight drives: a preview fighter on the screens, or the
// fighter of a simulated video. A move is chosen from the fighter's command table by a command
// list (`ShowAnimation`) or by the trigger of a table entry (`PlayCombo`); with `isCenterMap` the
// fighter plays random moves by itself every few seconds. It needs an `Animator` and a
// `SkeletonAnimation` on its object; a `SkillState` there, if any, is freed when a move ends, so
// a command executor on the same object can play the next one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/platform/Random.h"
#include "engine/scene/Component.h"
#include "game/core/ComboData.h"
#include "game/core/Enums.h"

namespace engine {
class Animator;
}

namespace game {

class GraphicAnimationShow : public engine::ComponentOf<GraphicAnimationShow> {
  public:
    engine::Animator* animator = nullptr;  ///< receives the move triggers; the object's own when null
    const ComboData* comboData = nullptr;  ///< command table (shared tuning, not owned)
    engine::SkeletonAnimation* graphic =
        nullptr;               ///< source of the animation callbacks; the object's own when null
    bool isNext = false;       ///< the current move chains into a second one
    std::string prefix;        ///< weapon family prefix, set by the skin applier
    bool isCenterMap = false;  ///< plays random moves by itself
    float timePlayAnim = 4;    ///< mean pause between random moves, seconds
    float timeCount = 0;       ///< seconds until the next random move

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Plays the entry of `comboData` that `coms` selects (the table's first entry when none does).
    void ShowAnimation(const std::vector<Command>& coms);
    /// Plays the table entry whose trigger is `parameter` ("DoubleForwardAttack", ...); false,
    /// with a log line, when the table has none.
    bool PlayCombo(std::string_view parameter);
    /// The random move for a draw `v` in [0, 1]: attack, forward attack, back attack, forward
    /// double attack or kick.
    static std::vector<Command> RandomMove(float v);

  private:
    void OnEvent(const engine::EventKey& key, std::string_view animation);
    void OnComplete(std::string_view animation);
    void Fire(std::string_view trigger);

    engine::Random random_{0x5eed};
    engine::SkeletonAnimation::ListenerHandle listener_{};
    bool attached_ = false;
};

}  // namespace game
