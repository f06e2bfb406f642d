/*
 * Resolves what happens when a strike collider touches something: whether the strike lands, what
 * it costs and how the target reacts. OnTriggerEnter2D filters the contact and passes it to
 * OnCollider2D, which closes the window, settles damage and effects, and for an unblocked strike
 * ends in SetState to pick the reaction. The move's damage rate and slash look are read from the
 * owner's AnimationDelegate, which also holds the open window, so closing it goes through that
 * driver. The outcome is left in flags on both fighters' SkillState.
 */
#include "game/combat/Attack.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/components/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/EffectPooler.h"
#include "game/combat/Entity.h"
#include "game/combat/SkillState.h"
#include "game/combat/SlowMotion.h"
#include "game/core/EventDispatcher.h"
#include "game/core/NameTables.h"

namespace game {
namespace {

/// One hit zone: its tag, the attacker's multiplier and bonus, the target's reduction and the
/// health operation that applies it.
struct Zone {
    std::string_view tag;
    float DamageCharacterDamage::*multiplier;
    float Entity::*bonus;
    float Entity::*reduction;
    void (Entity::*apply)(float);
};

// Rows must stay in HitZone order: ZoneDamage indexes the table by the enum value, and
// OnCollider2D casts the row index back to a HitZone. A swapped row would pair one zone's
// reduction with another's multiplier.
constexpr Zone kZones[] = {
    {Tags::HEAD, &DamageCharacterDamage::Damage_Head, &Entity::headDamagePlus, &Entity::headDamageAbate,
     &Entity::TakenDamageHead},
    {Tags::BODY, &DamageCharacterDamage::Damage_Body, &Entity::bodyDamagePlus, &Entity::bodyDamageAbate,
     &Entity::TakenDamageBody},
    {Tags::HAND, &DamageCharacterDamage::Damage_Hand, &Entity::handDamagePlus, &Entity::handDamageAbate,
     &Entity::TakenDamageHand},
    {Tags::LEG, &DamageCharacterDamage::Damage_Leg, &Entity::legDamagePlus, &Entity::legDamageAbate,
     &Entity::TakenDamageLeg},
};

constexpr float kBlockDivisor = 5;

// The comparison is false for NaN as well, so NaN becomes 0. A reduction above 1 makes the product
// negative and also ends here as 0.
float NotNegative(float damage) {
    return damage > 0 ? damage : 0;
}

void Place(engine::GameObject* effect, engine::Vector2 at) {
    if (effect != nullptr) effect->SetPosition(at);
}

}  // namespace

// With damage 10, zone multiplier 2, rate 1.5, bonus 0.1, reduction 0.2, no weapon bonuses and
// critical 1, the result is 10 x 2 x 1.5 x 1.1 x 0.8 = 26.4. It is not clamped here; the caller
// does that.
float ZoneDamage(const Entity& attacker, HitZone zone, float rateDamage, float reduction, float critical) {
    const Zone& z = kZones[static_cast<size_t>(zone)];
    return critical * attacker.damage * (attacker.damageCharater.*z.multiplier) * rateDamage *
           (1 + attacker.*z.bonus) * (1 - reduction) * (1 + attacker.oneWeaponPlus) *
           (1 + attacker.twoWeaponPlus);
}

// Fills only what is still null, so values set beforehand survive and a second call from the
// contact handler does no harm. A collider that is none of the driver's three right ones takes the
// left hit point.
void Attack::Start() {
    if (character == nullptr) character = gameObject().GetComponentInParent<Entity>();
    const AnimationDelegate* d = character != nullptr ? character->anim : nullptr;
    if (hitPoint == nullptr && d != nullptr) {
        const bool right = this == d->rightWP || this == d->rightHand || this == d->rightLeg;
        hitPoint = right ? d->rightHitPoint : d->leftHitPoint;
    }
}

bool Attack::IsLeg() const {
    const AnimationDelegate* d = character != nullptr ? character->anim : nullptr;
    return d != nullptr && (this == d->leftLeg || this == d->rightLeg);
}

void Attack::OnDisable() {
    // Stopping the routine ends its claim on the time scale (back to 1 unless another slow
    // motion still runs).
    StopAllCoroutines();
    SetNoAttack();
}

void Attack::OnTriggerEnter2D(const engine::Contact2D& contact) {
    if (!isCanAttack || contact.other == nullptr) return;
    // A contact can arrive before the owner has been looked up, and the same-side test below needs
    // it.
    if (character == nullptr) Start();
    Entity* target = contact.other->GetComponentInParent<Entity>();
    if (character == nullptr || target == nullptr || target->characterType == character->characterType)
        return;
    // Weapons parry weapons and fists, not feet: a kick goes on past the opponent's weapon.
    if (contact.other->CompareTag(Tags::WEAPON) && IsLeg()) return;
    const SkillState* targetState = target->skillState();
    // The strike is spent even though it deals nothing, so the same swing cannot land once the
    // target's immunity ends.
    if (targetState != nullptr && targetState->isFreeDamage) {
        SetNoAttack();
        return;
    }
    OnCollider2D(contact, *target);
}

void Attack::OnCollider2D(const engine::Contact2D& contact, Entity& e) {
    // Closed before anything else, so a swing that touches two zones at once is resolved only for
    // the first.
    SetNoAttack();
    if (contact.other->CompareTag(Tags::WEAPON)) return;  // weapons that meet deal nothing
    Entity& attacker = *character;
    SkillState* sA = attacker.skillState();
    SkillState* sT = e.skillState();
    const AnimationDelegate* dA = attacker.anim;
    // Without a driver the rate is 0: the strike deals no damage, but the target still reacts.
    const float rateDamage = dA != nullptr ? dA->rateDamage : 0;
    const bool blocking = sT != nullptr && sT->isBlock;
    if (sA != nullptr) {
        sA->isLastATHit = true;
        sA->isLastATMiss = false;
    }

    float m = 1;
    engine::Random& random = engine::Random::Shared();
    // A draw can be exactly 0: a fighter without critical chance never strikes critically.
    if (attacker.critRate > 0 && random.Value() <= attacker.critRate) {
        EventDispatcherExtension::PostEvent(*this, EventID::OnShowCritical, attacker.characterType);
        // A critDamage of 0.5 makes the multiplier 1.5.
        m = attacker.critDamage + 1;
        if (!blocking && random.Value() < 0.5f) SlowMotion(3);
    }

    // A block counts as a body hit whatever zone was touched, and leaves out zone bonuses and
    // reductions. Damage 100 with body multiplier 1 and rate 1 costs 20. Returning here skips the
    // combo count and SetState, so the target is not staggered out of its block.
    if (blocking) {
        e.TakenDamageBody(
            NotNegative(attacker.damage / kBlockDivisor * attacker.damageCharater.Damage_Body * rateDamage));
        if (sA != nullptr) sA->isLastATBlock = true;
        if (EffectPooler::ins != nullptr)
            Place(EffectPooler::ins->GetObject(EffectType::Hit), contact.other->position());
        return;
    }

    // Must precede SetState, which reads comboCount to decide between stagger and knock-down for
    // this same strike.
    if (sA != nullptr) sA->SetUpComboCount();

    if (EffectPooler::ins != nullptr && dA != nullptr) {
        engine::GameObject* slash =
            EffectPooler::ins->GetObject(dA->isSlash1 ? EffectType::Slash1 : EffectType::Slash2);
        if (slash != nullptr) {
            Place(slash, hitPoint != nullptr ? hitPoint->position() : gameObject().position());
            slash->SetLocalRotation(dA->rotate);
            // The attacker's world scale carries its mirroring: at x scale -1 and xScaler 0.8 the
            // slash gets -0.8 and is flipped with the fighter.
            slash->SetLocalScale({attacker.gameObject().lossyScale().x * dA->xScaler, 1});
        }
    }

    for (size_t i = 0; i < std::size(kZones); ++i) {
        const Zone& zone = kZones[i];
        if (!contact.other->CompareTag(zone.tag)) continue;
        (e.*zone.apply)(
            NotNegative(ZoneDamage(attacker, static_cast<HitZone>(i), rateDamage, e.*zone.reduction, m)));
        break;
    }
    SetState(e);
}

void Attack::SetState(Entity& e) {
    SkillState* sT = e.skillState();
    const SkillState* sA = character != nullptr ? character->skillState() : nullptr;
    if (sT == nullptr) {
        SetNoAttack();
        return;
    }
    sT->isLastGetHit = true;
    const auto fire = [&e](std::string_view trigger) {
        if (e.anim != nullptr) e.anim->SetTrigger(trigger);
    };
    // Tested before the combo, so a target in the air is knocked down by any unblocked strike,
    // even the first.
    if (sT->isJump || sT->isJumpKick) {
        SetNoAttack();
        sT->isJump = false;
        sT->isJumpKick = false;
        sT->isBlock = false;
        sT->KnockDown();
        fire(Parameters::IS_JUMP_HIT);
        return;
    }
    sT->isBlock = false;
    // A count of 2 still staggers and 3 knocks down. An attacker without a SkillState can only
    // stagger.
    if (sA != nullptr && sA->comboCount >= 3) {
        sT->KnockDown();
        sT->isJump = false;
        sT->isJumpKick = false;
        fire(Parameters::IS_JUMP_HIT);
    } else {
        fire(Parameters::IS_GET_HIT);
    }
    SetNoAttack();
}

// The driver's atType tells which pair of colliders is open; with None nothing is called, so
// repeated closing is harmless.
void Attack::SetNoAttack() {
    if (character == nullptr || character->anim == nullptr) return;
    AnimationDelegate& d = *character->anim;
    if (d.atType == AttackType::HandAttack)
        d.SetNoAttack();
    else if (d.atType == AttackType::Kick)
        d.SetNoKick();
}

// Runs as a coroutine of this collider, which is what lets OnDisable stop it.
void Attack::SlowMotion(float speed) {
    StartCoroutine(SlowMotionRoutine(speed));
}

}  // namespace game
