#pragma once

// The attacker's combo count, copied into `OnShowCombo` on every landed strike.

#include <cstdint>

namespace game {

struct TempData {
    int32_t comboCount = 0;  ///< the attacker's current combo count
    bool isPlayer = false;   ///< true when the attacker is the player
};

template <class V>
void VisitFields(TempData& r, V& v) {
    v("comboCount", r.comboCount);
    v("isPlayer", r.isPlayer);
}

}  // namespace game
