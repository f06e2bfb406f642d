#pragma once

#include <string>

namespace game {
struct FightScene;
}

namespace app {

/// The opponent's name plate over its health bar: "RIVAL  LV 3", "RIVAL  #2", "BOSS 4" or, in
/// training, "DUMMY  LV 3", from the fight under way.
std::string RivalName(const game::FightScene& fight);

}  // namespace app
