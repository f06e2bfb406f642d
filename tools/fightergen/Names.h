#pragma once

// The game's names as the generator uses them: events keyed in animations and the state machine's
// parameters come from the game's own tables, so content and code cannot drift apart.

#include <string_view>

#include "game/core/NameTables.h"

namespace fightergen {

inline constexpr auto& kTriggers = game::Parameters::ALL;

/// The machines' one boolean, set by the animation driver.
inline constexpr std::string_view kFallBool = "IsFall";

namespace event {
// The tables' values are literals, so their data is NUL-terminated.
inline constexpr const char* kMove = game::EventNames::MOVE.data();
inline constexpr const char* kMoveEnd = game::EventNames::MOVE_END.data();
inline constexpr const char* kAttack = game::EventNames::ATTACK.data();
inline constexpr const char* kCall = game::EventNames::CALL.data();
}  // namespace event

}  // namespace fightergen
