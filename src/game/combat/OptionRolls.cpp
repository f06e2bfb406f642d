/*
 * Draws random bonus values for a list of option ids and stores each in the slot its definition
 * names. The caller sizes the slot list beforehand, since it is never grown here, and a bad id
 * costs only its own roll.
 */
#include "game/combat/OptionRolls.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"

namespace game {
namespace {

// Bounds-checked lookup that answers null for a negative or too large index, so callers test one
// pointer.
template <class T>
const T* At(const std::vector<T>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

}  // namespace

void RollOptions(const std::vector<int32_t>& optionIds, int32_t optionLevel, const OptionData& optionData,
                 std::vector<float>& slots, std::string_view where) {
    for (int32_t id : optionIds) {
        const OptionInfor* info = At(optionData.optionInfors, id);
        if (info == nullptr) {
            engine::Log::Error(std::string(where) + ": option id " + std::to_string(id) +
                               " names no option definition; skipped");
            continue;
        }
        const auto& ranges = info->isType1 ? optionData.optionLevelsType1 : optionData.optionLevelsType2;
        const OptionLevel* range = At(ranges, optionLevel);
        if (range == nullptr || info->optionIndex < 0 ||
            static_cast<size_t>(info->optionIndex) >= slots.size()) {
            engine::Log::Error(std::string(where) + ": option id " + std::to_string(id) +
                               " at option level " + std::to_string(optionLevel) +
                               " has no range or slot; skipped");
            continue;
        }
        // The roll is assigned, not added: two ids on one slot rolling 0.1 and then 0.2 leave 0.2.
        slots[static_cast<size_t>(info->optionIndex)] =
            engine::Random::Shared().Range(range->min, range->max);
    }
}

}  // namespace game
