#include "game/combat/Entity.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/FightServices.h"
#include "game/combat/SkillState.h"
#include "game/combat/SlowMotion.h"
#include "game/core/EventDispatcher.h"
#include "game/core/NameTables.h"

namespace game {

FightServices FightServices::ins;

void Entity::Awake() {
    anim = gameObject().GetComponent<AnimationDelegate>();
    healthInfor.maxHealth = maxHealth;
    healthInfor.curHealth = std::min(std::max(curHealth, 0.f), std::max(maxHealth, 0.f));
    healthInfor.type = characterType;
}

void Entity::TakenDamageBody(float amount) {
    ApplyDamage(amount);
}
void Entity::TakenDamageHead(float amount) {
    ApplyDamage(amount);
}
void Entity::TakenDamageHand(float amount) {
    ApplyDamage(amount);
}
void Entity::TakenDamageLeg(float amount) {
    ApplyDamage(amount);
}

void Entity::Dead() {
    if (FightServices::ins.PlayAudio) FightServices::ins.PlayAudio(AudioType::Died);
    FireTrigger(Parameters::IS_FALL_OVER_DIE);
    SlowMotion(3);
}

void Entity::SlowMotion(float speed) {
    StartCoroutine(SlowMotionRoutine(speed));
}

SkillState* Entity::skillState() const {
    return gameObject().GetComponent<SkillState>();
}

void Entity::ReportHealth() {
    healthInfor.maxHealth = maxHealth;
    // Bars and results read the reported record: never below 0 nor above the maximum, while
    // `curHealth` itself keeps how far below 0 the last strike went.
    healthInfor.curHealth = std::min(std::max(curHealth, 0.f), std::max(maxHealth, 0.f));
    healthInfor.type = characterType;
    EventDispatcherExtension::PostEvent(*this, EventID::OnUpdateHealth, &healthInfor);
}

void Entity::RestoreHealth() {
    curHealth = maxHealth;
    ReportHealth();
}

void Entity::ApplyDamage(float amount) {
    if (!(amount > 0)) amount = 0;  // also NaN: a strike never heals
    const bool wasAlive = curHealth > 0;
    curHealth -= amount;
    ReportHealth();
    // One death per life: further strikes on a fallen fighter replay neither sound nor slow motion.
    if (curHealth <= 0 && wasAlive) Dead();
}

void Entity::FireTrigger(std::string_view trigger) const {
    if (anim != nullptr) anim->SetTrigger(trigger);
}

}  // namespace game
