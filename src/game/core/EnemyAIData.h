#pragma once

// An opponent's behaviour set: ten weighted tables of command sequences, chosen by distance and by
// how the last exchange went.

#include <array>
#include <utility>
#include <vector>

#include "game/core/Enums.h"

namespace game {

/// One weighted command sequence.
struct ControlData {
    std::vector<Command> coms;
    float rate = 0;  ///< probability of choosing it; the rates of one list add up to 1
};

template <class V>
void VisitFields(ControlData& r, V& v) {
    v("coms", r.coms);
    v("rate", r.rate);
}

struct AiData {
    std::vector<ControlData> data;
};

template <class V>
void VisitFields(AiData& r, V& v) {
    v("data", r.data);
}

struct EnemyAIData {
    AiData comboRange1;
    AiData comboRange2;
    AiData comboRange3;
    AiData comboRange4;
    AiData comboInATMiss;
    AiData comboInATHit;
    AiData comboInATBlock;
    AiData comboInATGetHit;
    AiData comboInATNormal;
    AiData NearCombo;
};

template <class V>
void VisitFields(EnemyAIData& r, V& v) {
    v("comboRange1", r.comboRange1);
    v("comboRange2", r.comboRange2);
    v("comboRange3", r.comboRange3);
    v("comboRange4", r.comboRange4);
    v("comboInATMiss", r.comboInATMiss);
    v("comboInATHit", r.comboInATHit);
    v("comboInATBlock", r.comboInATBlock);
    v("comboInATGetHit", r.comboInATGetHit);
    v("comboInATNormal", r.comboInATNormal);
    v("NearCombo", r.NearCombo);
}

/// The ten tables with their field names, in declaration order (for checks and summaries).
inline std::array<std::pair<const char*, const AiData*>, 10> NamedTables(const EnemyAIData& ai) {
    return {{{"comboRange1", &ai.comboRange1},
             {"comboRange2", &ai.comboRange2},
             {"comboRange3", &ai.comboRange3},
             {"comboRange4", &ai.comboRange4},
             {"comboInATMiss", &ai.comboInATMiss},
             {"comboInATHit", &ai.comboInATHit},
             {"comboInATBlock", &ai.comboInATBlock},
             {"comboInATGetHit", &ai.comboInATGetHit},
             {"comboInATNormal", &ai.comboInATNormal},
             {"NearCombo", &ai.NearCombo}}};
}

}  // namespace game
