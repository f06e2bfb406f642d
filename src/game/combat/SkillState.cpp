/*
 * Keeps a fighter's state flags, its combo count and its contact with the floor. Each strike
 * counted by SetUpComboCount restarts a timeout routine that zeroes the count when no other strike
 * follows in time. The collision callbacks end jumps on landing and choose the landing trigger
 * from the flags.
 */
#include "game/combat/SkillState.h"

#include "engine/physics/components/Collider2D.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/AnimationDelegate.h"
#include "game/core/EventDispatcher.h"
#include "game/core/NameTables.h"
#include "game/core/TempData.h"

namespace game {
namespace {

engine::Routine ComboTimeout(SkillState& state) {
    co_await engine::WaitForSeconds(state.timeInCombo);
    state.comboCount = 0;
    // Clearing the handle tells the next strike that no routine is left to stop.
    state.comboTimeout = 0;
}

// Tolerance in seconds, so that rounding in the time difference does not make a full window look
// slightly too short.
constexpr double kComboEpsilon = 1e-6;

// Only the arena floor ends a jump: tagged "Ground" and on the layer "Ground".
bool IsGround(const engine::Contact2D& contact) {
    if (contact.other == nullptr || !contact.other->CompareTag(Tags::GROUND)) return false;
    const engine::Physics2D* physics = engine::Physics2D::Find(*contact.other->scene());
    return physics != nullptr && physics->LayerToName(contact.other->layer()) == LayerNames::GROUND;
}

}  // namespace

void SkillState::Awake() {
    animDelegate = gameObject().GetComponent<AnimationDelegate>();
}

void SkillState::SetUpComboCount() {
    if (comboTimeout != 0) StopCoroutine(comboTimeout);
    // A strike that comes a whole window after the last one starts a new combo, even in the frame
    // whose routines have not yet run the timeout.
    const double now = engine::Time::time();
    // With a window of 1 second and the last strike at 10.0, a strike at 10.9 continues the combo
    // and one at 11.0 starts again at 1.
    if (now - lastComboTime + kComboEpsilon >= timeInCombo) comboCount = 0;
    lastComboTime = now;
    comboCount += 1;
    maxCombo = std::max(maxCombo, comboCount);
    EventDispatcherExtension::PostEvent(*this, EventID::OnShowCombo, TempData{comboCount, isPlayer});
    comboTimeout = StartCoroutine(ComboTimeout(*this));
}

void SkillState::SetDefaults() {
    isUsingSkill = false;
    isFallOver = false;
    isFreeDamage = false;
    comboCount = 0;
    isGrounded = true;
    isLastATBlock = false;
    isLastATHit = false;
    isLastATMiss = false;
    isLastGetHit = false;
    isNext = false;
    isSecondNext = false;
    isBlock = false;
    maxCombo = 0;
}

// Sets isFreeDamage along with the fall, so Player ignores hazard damage while the flag stays set.
void SkillState::KnockDown() {
    isUsingSkill = true;
    isFallOver = true;
    isFreeDamage = true;
}

void SkillState::OnCollisionEnter2D(const engine::Contact2D& contact) {
    if (!IsGround(contact)) return;
    const auto fire = [this](std::string_view trigger) {
        if (animDelegate != nullptr) animDelegate->SetTrigger(trigger);
    };
    // A fall takes priority over a normal landing: the jump flags are dropped without their
    // landing triggers, and the jump-hit trigger fires only if a jump animation is still current.
    if (isFallOver) {
        isJump = false;
        isJumpKick = false;
        if (animDelegate != nullptr) {
            const std::string suffix = animDelegate->CurrentSuffix();
            if (suffix == AnimationNames::KICK_JUMP || suffix == AnimationNames::JUMP)
                fire(Parameters::IS_JUMP_HIT);
        }
    } else if (isJump) {
        fire(Parameters::IS_JUMP_DOWN);
        isJump = false;
    } else if (isJumpKick) {
        fire(Parameters::IS_KICK_JUMP_DOWN);
        isJumpKick = false;
    }
    isGrounded = true;
}

void SkillState::OnCollisionExit2D(const engine::Contact2D& contact) {
    if (!IsGround(contact)) return;
    // Losing floor contact counts as leaving the ground only during a jump or jump kick, so other
    // breaks in contact keep isGrounded.
    if (isJumpKick || isJump) isGrounded = false;
}

}  // namespace game
