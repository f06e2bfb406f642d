#pragma once

// Campaign progress as kept in the campaign save file: entry i describes campaign level i, and
// entries exist for the levels won so far and the next one.

#include <cstdint>
#include <vector>

#include "game/core/Enums.h"

namespace game {

struct PlayerCampaignLevelInfor {
    int32_t index = 0;                     ///< campaign level index, from 0
    LevelType lvType = LevelType::Unlock;  ///< Unlock: playable, Pass: won at least once
    int32_t star = 0;                      ///< stars earned, 0 to 3
};

template <class V>
void VisitFields(PlayerCampaignLevelInfor& r, V& v) {
    v("index", r.index);
    v("lvType", r.lvType);
    v("star", r.star);
}

struct PlayerCampaignLevelData {
    std::vector<PlayerCampaignLevelInfor> data;
};

template <class V>
void VisitFields(PlayerCampaignLevelData& r, V& v) {
    v("data", r.data);
}

}  // namespace game
