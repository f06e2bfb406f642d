#pragma once

// Boss progress as kept in the boss save file: exactly one entry per boss, entry i for boss i.

#include <cstdint>
#include <vector>

#include "game/core/Enums.h"

namespace game {

struct BossLevelInfor {
    int32_t index = 0;                   ///< boss index, from 0
    LevelType lvType = LevelType::Lock;  ///< Lock, Unlock (can be fought) or Pass (beaten)
    float percent = 1.0f;                ///< boss health left, fraction of full health
    bool isMaxHealth = true;             ///< the boss still starts at full health
};

template <class V>
void VisitFields(BossLevelInfor& r, V& v) {
    v("index", r.index);
    v("lvType", r.lvType);
    v("percent", r.percent);
    v("isMaxHealth", r.isMaxHealth);
}

struct PlayerBossLevelData {
    std::vector<BossLevelInfor> data;
};

template <class V>
void VisitFields(PlayerBossLevelData& r, V& v) {
    v("data", r.data);
}

}  // namespace game
