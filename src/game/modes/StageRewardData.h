#pragma once

// The coins and gems each campaign stage pays once its stars reach the stage reward's count
// (`assets/tuning/StageReward.json`), one entry per stage.

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct StageRewardInfor {
    int32_t coin = 0;
    int32_t gem = 0;
};

template <class V>
void VisitFields(StageRewardInfor& r, V& v) {
    v("coin", r.coin);
    v("gem", r.gem);
}

struct StageRewardData {
    /// Resource path of the shipped table.
    static constexpr const char* kResource = "tuning/StageReward";
    std::vector<StageRewardInfor> data;  ///< entry s for stage s (0-based), 20 entries

    /// Loads the shipped table; a missing or damaged file is logged (and each problem appended to
    /// `problems` when given) and the stages it lacks pay nothing.
    static StageRewardData Load(std::vector<std::string>* problems = nullptr);
    /// The reward of `stage`; a stage past the table is logged (naming the file and the stage)
    /// and pays nothing.
    StageRewardInfor For(int32_t stage) const;
};

template <class V>
void VisitFields(StageRewardData& r, V& v) {
    v("data", r.data);
}

class ContentReport;
/// Every amount 0 or more, and one entry per stage.
void Validate(const StageRewardData& table, ContentReport& report);

}  // namespace game
