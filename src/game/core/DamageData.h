#pragma once

// Damage rates and slash-effect looks of a weapon skin's eight damaging moves. A move is known by
// the suffix of the animation that opens its strike window.

namespace game {

/// One damaging move.
struct SkillStruct {
    float damage = 0;       ///< damage rate: multiplies every strike of the move
    float rotate = 0;       ///< start rotation of the slash effect, degrees
    bool isSlash1 = false;  ///< effect Slash1 when true, Slash2 when false
    float xScaler = 0;      ///< horizontal scale of the slash effect, times the attacker's facing sign
};

template <class V>
void VisitFields(SkillStruct& r, V& v) {
    v("damage", r.damage);
    v("rotate", r.rotate);
    v("isSlash1", r.isSlash1);
    v("xScaler", r.xScaler);
}

struct DamageData {
    SkillStruct normalATDamage;     ///< "_normal"
    SkillStruct forwardATDamage;    ///< "_forward1"
    SkillStruct forward2ATDamage;   ///< "_forward2"
    SkillStruct backwardATDamage;   ///< "_backward"
    SkillStruct upATDamage;         ///< "_up"
    SkillStruct normalKickDamage;   ///< "_kick_normal"
    SkillStruct forwardKickDamage;  ///< "_kick_forward"
    SkillStruct jumpKickDamage;     ///< "_kick_jump2"
};

template <class V>
void VisitFields(DamageData& r, V& v) {
    v("normalATDamage", r.normalATDamage);
    v("forwardATDamage", r.forwardATDamage);
    v("forward2ATDamage", r.forward2ATDamage);
    v("backwardATDamage", r.backwardATDamage);
    v("upATDamage", r.upATDamage);
    v("normalKickDamage", r.normalKickDamage);
    v("forwardKickDamage", r.forwardKickDamage);
    v("jumpKickDamage", r.jumpKickDamage);
}

}  // namespace game
