#pragma once

// A fighter's flags, read by input, behaviour and the orchestrator: busy, knocked down,
// invulnerable, blocking, grounded, jumping, the outcome of its last strike; its combo counter;
// and the ground contacts that end jumps.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"
#include "game/core/Enums.h"

namespace game {

class AnimationDelegate;

class SkillState : public engine::ComponentOf<SkillState> {
  public:
    bool isPlayer = false;               ///< set with the object: the player's fighter
    bool isGrounded = true;              ///< stands on the ground; commands wait while false
    bool isUsingSkill = false;           ///< busy with a move
    bool isNext = false;                 ///< the combo being played allows its follow-up
    bool isSecondNext = false;           ///< the plain strike of the combo chains into a forward strike
    bool isFallOver = false;             ///< knocked down
    bool isLastATHit = false;            ///< the last strike landed (blocked ones too)
    bool isLastATBlock = false;          ///< a strike was blocked since the last reset
    bool isLastATMiss = false;           ///< the last strike window opened and has not landed
    bool isFreeDamage = false;           ///< cannot be struck or damaged by hazards
    bool isBlock = false;                ///< blocking
    bool isLastGetHit = false;           ///< struck since the behaviour last looked
    JumpType jumpType = JumpType::None;  ///< direction of the next jump
    bool isJump = false;
    bool isJumpKick = false;
    WeaponType weaponType = WeaponType::Near;   ///< reach class of the worn weapon skin
    AnimationDelegate* animDelegate = nullptr;  ///< found at Awake on the same object
    int32_t comboCount = 0;                     ///< strikes landed in the current combo
    float timeInCombo = 0.8f;                   ///< combo window, seconds of game time
    int32_t maxCombo = 0;                       ///< highest comboCount since the last reset
    engine::ScheduleId comboTimeout = 0;        ///< the running combo timeout routine, 0 when none
    double lastComboTime = -1e9;                ///< game time of the last landed strike, seconds

    void Awake() override;

    /// One more landed strike: restarts the combo window, posts `OnShowCombo`.
    void SetUpComboCount();
    /// Back to standing, unhurt, no combo (the jump flags stay).
    void SetDefaults();

    /// Ground contacts: only a collider tagged and layered "Ground" counts.
    void OnCollisionEnter2D(const engine::Contact2D& contact) override;
    void OnCollisionExit2D(const engine::Contact2D& contact) override;

    /// Knocks the fighter down: busy, fallen and invulnerable until the get-up routine ends.
    void KnockDown();
};

}  // namespace game
