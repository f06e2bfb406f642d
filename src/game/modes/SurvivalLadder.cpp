/*
 * Index arithmetic without state: a caller takes FileCount once and hands the result to the other
 * two functions.
 */
#include "game/modes/SurvivalLadder.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/Resources.h"
#include "game/core/LevelInfor.h"

namespace game {

int32_t SurvivalLadder::FileCount() {
    int32_t count = 0;
    std::error_code error;
    while (const auto path = LevelResourcePath(GameMode::Survival, count)) {
        // The error_code overload does not throw; a path that cannot be examined ends the count
        // like a gap.
        if (!std::filesystem::is_regular_file(engine::Resources::PathOf(*path), error)) break;
        ++count;
    }
    return count;
}

int32_t SurvivalLadder::StartIndex(int32_t bestIndex, int32_t fileCount) {
    const int32_t highest = std::clamp(fileCount - 1, 0, kMaxStartIndex);
    // Widened so that a damaged best index near the integer limits cannot overflow.
    const auto start = static_cast<int64_t>(bestIndex) - kStartBelowBest;
    return static_cast<int32_t>(std::clamp<int64_t>(start, 0, highest));
}

SurvivalOpponent SurvivalLadder::OpponentAt(int32_t index, int32_t fileCount) {
    if (fileCount <= 0 || index < fileCount) return {index, 1};
    // A ladder shorter than ten files cycles through all of them. With 50 files, index 73 is 23
    // beyond: lap 3, file index 43, factor 1.3.
    const int32_t cycle = std::min(kCycleLength, fileCount);
    const int32_t beyond = index - fileCount;
    const int32_t lap = beyond / cycle + 1;
    return {fileCount - cycle + beyond % cycle, 1 + kLapStatGain * static_cast<float>(lap)};
}

}  // namespace game
