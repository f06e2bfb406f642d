/*
 * Turns a command sequence into an animation trigger on the fighter. Awake finds the skill state
 * and animator that OnPlayAnim uses.
 */
#include "game/input/PlayerController.h"

#include "engine/animation/components/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/combat/SkillState.h"
#include "game/input/GameHelper.h"

namespace game {

void PlayerController::Awake() {
    skillState = gameObject().GetComponent<SkillState>();
    anim = gameObject().GetComponent<engine::Animator>();
}

void PlayerController::OnPlayAnim(const Combo& data) {
    if (skillState == nullptr || comboData == nullptr) return;
    if (!skillState->isGrounded || skillState->isUsingSkill || skillState->isFallOver) return;
    const Combo& entry = GameHelper::GetCombo(data.coms, *comboData);
    // Set before the trigger fires, and it makes further calls return early until something else
    // clears it. Without an animator the state still changes.
    skillState->isUsingSkill = true;
    skillState->jumpType = entry.jumpType;
    skillState->isNext = entry.isNext;
    skillState->isSecondNext = entry.isSecondNext;
    if (anim != nullptr) anim->SetTrigger(entry.parameter);
}

}  // namespace game
