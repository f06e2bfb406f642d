#pragma once

// Definitions of the bonus options rolled for fighters: which slot an option fills and the
// value range of each option level.

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// One option: the slot of `PlayerData::options` / `EnemyData::options` it fills.
struct OptionInfor {
    std::string optionName;   ///< not read
    int32_t optionIndex = 0;  ///< option slot, 0 to 15
    bool isType1 = false;     ///< ranges from `optionLevelsType1` when true, else `optionLevelsType2`
};

template <class V>
void VisitFields(OptionInfor& r, V& v) {
    v("optionName", r.optionName);
    v("optionIndex", r.optionIndex);
    v("isType1", r.isType1);
}

/// The inclusive range of a rolled option value at one option level.
struct OptionLevel {
    int32_t levelIndex = 0;  ///< not read
    float min = 0;
    float max = 0;
};

template <class V>
void VisitFields(OptionLevel& r, V& v) {
    v("levelIndex", r.levelIndex);
    v("min", r.min);
    v("max", r.max);
}

struct OptionData {
    std::vector<OptionLevel> optionLevelsType1;  ///< indexed by option level
    std::vector<OptionLevel> optionLevelsType2;  ///< indexed by option level
    std::vector<OptionInfor> optionInfors;       ///< indexed by option id
};

template <class V>
void VisitFields(OptionData& r, V& v) {
    v("optionLevelsType1", r.optionLevelsType1);
    v("optionLevelsType2", r.optionLevelsType2);
    v("optionInfors", r.optionInfors);
}

}  // namespace game
