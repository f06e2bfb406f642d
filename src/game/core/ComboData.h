#pragma once

// A fighter's command table: command sequences and the state-machine trigger each fires. The
// first entry is the fallback that plays when no entry matches.

#include <string>
#include <vector>

#include "game/core/Enums.h"

namespace game {

struct Combo {
    std::vector<Command> coms;  ///< the command sequence that selects this entry
    std::string parameter;      ///< trigger to fire (a `Parameters` value)
    bool isNext = false;        ///< allows the follow-up move (double move forward, double forward attack)
    bool isSecondNext = false;  ///< a plain strike chains into the forward strike (then on, with `isNext`)
    JumpType jumpType = JumpType::None;  ///< direction of a jump this entry starts
};

template <class V>
void VisitFields(Combo& r, V& v) {
    v("coms", r.coms);
    v("parameter", r.parameter);
    v("isNext", r.isNext);
    v("isSecondNext", r.isSecondNext);
    v("jumpType", r.jumpType);
}

struct ComboData {
    std::vector<Combo> comboDatas;
};

template <class V>
void VisitFields(ComboData& r, V& v) {
    v("comboDatas", r.comboDatas);
}

}  // namespace game
