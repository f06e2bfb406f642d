#pragma once

// Rolling a fighter's bonus options: each option id names a slot and a value range per option
// level; the rolled value lands in that slot. Shared by the player's and the opponents' set-ups.

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/OptionData.h"

namespace game {

/// For each id of `optionIds` in order, draws a uniform value in the range of `optionLevel` and
/// writes it to its slot of `slots` (a later id on the same slot overwrites). An id, level or slot
/// outside the lists is logged naming `where` and skipped.
void RollOptions(const std::vector<int32_t>& optionIds, int32_t optionLevel, const OptionData& optionData,
                 std::vector<float>& slots, std::string_view where);

}  // namespace game
