#pragma once

// Ownership of one weapon skin. The skin list holds one record per skin of the weapon skin list,
// at the position equal to its `skinIndex`; exactly one record is worn.

#include <cstdint>

#include "game/core/Enums.h"

namespace game {

struct SkinInfor {
    int32_t skinIndex = 0;                        ///< position in `WeaponData::weaponDatas`
    EquipmentState state = EquipmentState::Lock;  ///< Lock: not owned; UnLock: owned; Equip: worn
};

template <class V>
void VisitFields(SkinInfor& r, V& v) {
    v("skinIndex", r.skinIndex);
    v("state", r.state);
}

}  // namespace game
