#pragma once

// A fighter's health as reported on the event bus with every change (`OnUpdateHealth`).

#include "game/core/Enums.h"

namespace game {

struct HealthInfor {
    float maxHealth = 0;
    float curHealth = 0;
    CharacterType type = CharacterType::Player;
};

template <class V>
void VisitFields(HealthInfor& r, V& v) {
    v("maxHealth", r.maxHealth);
    v("curHealth", r.curHealth);
    v("type", r.type);
}

}  // namespace game
