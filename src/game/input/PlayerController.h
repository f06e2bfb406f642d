#pragma once

// The command executor on every fighter: matches a command sequence against the fighter's
// command table and fires the chosen entry's state-machine trigger. The player's command input,
// the opponents' behaviour and the preview screens' combo list all play through it.

#include "engine/scene/Component.h"
#include "game/core/ComboData.h"

namespace engine {
class Animator;
}

namespace game {

class AnimationDelegate;
class SkillState;

class PlayerController : public engine::ComponentOf<PlayerController> {
  public:
    /// The fighter's command table (shared tuning, not owned; set with the object).
    const ComboData* comboData = nullptr;
    /// The driver of the fighter an opponent's behaviour watches (set when the fight is built;
    /// read only by the behaviour).
    AnimationDelegate* animDelegate = nullptr;
    SkillState* skillState = nullptr;  ///< found at Awake on the same object
    engine::Animator* anim = nullptr;  ///< found at Awake on the same object

    void Awake() override;

    /// Plays the entry of `comboData` that `data.coms` selects: the fighter becomes busy, takes
    /// the entry's jump direction and follow-up flag, and its trigger fires. Ignored while the
    /// fighter is airborne, busy or knocked down, or when it has no table or skill state.
    void OnPlayAnim(const Combo& data);
};

}  // namespace game
