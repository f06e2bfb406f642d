#pragma once

// A fighter's zone multipliers: how much its strikes deal on each hit zone of the opponent.

namespace game {

struct DamageCharacterDamage {
    float Damage_Head = 0;
    float Damage_Body = 0;
    float Damage_Hand = 0;
    float Damage_Leg = 0;
};

template <class V>
void VisitFields(DamageCharacterDamage& r, V& v) {
    v("Damage_Head", r.Damage_Head);
    v("Damage_Body", r.Damage_Body);
    v("Damage_Hand", r.Damage_Hand);
    v("Damage_Leg", r.Damage_Leg);
}

}  // namespace game
