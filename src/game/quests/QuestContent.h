#pragma once

// The shipped rewards of the daily quests and the free rewards ("quests/DailyQuests.json",
// "quests/FreeRewards.json"): what each row pays and says, and the free rewards' wait table.
// Checked at start; every problem names the file and the field.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Enums.h"

namespace game {

/// One daily quest row: what it asks for (shown on the row) and what it pays before `heSo`.
struct DailyQuestRow {
    std::string description;
    MoneyType type = MoneyType::Gold;
    int32_t value = 0;
};

template <class V>
void VisitFields(DailyQuestRow& r, V& v) {
    v("description", r.description);
    v("type", r.type);
    v("value", r.value);
}

/// One free reward: what it pays before `heSo`.
struct FreeRewardRow {
    MoneyType type = MoneyType::Gold;
    int32_t value = 0;
};

template <class V>
void VisitFields(FreeRewardRow& r, V& v) {
    v("type", r.type);
    v("value", r.value);
}

struct DailyQuestData {
    std::vector<DailyQuestRow> quests;  ///< exactly ten, in quest order
};

template <class V>
void VisitFields(DailyQuestData& r, V& v) {
    v("quests", r.quests);
}

struct FreeRewardData {
    std::vector<int32_t> t;              ///< the wait before each reward, seconds of play; t[0] is 0
    std::vector<FreeRewardRow> rewards;  ///< exactly five, in claiming order
};

template <class V>
void VisitFields(FreeRewardData& r, V& v) {
    v("t", r.t);
    v("rewards", r.rewards);
}

struct QuestContent {
    static constexpr std::string_view QUESTS_RESOURCE = "quests/DailyQuests";
    static constexpr std::string_view REWARDS_RESOURCE = "quests/FreeRewards";
    /// Most a single row may pay (before `heSo`).
    static constexpr int32_t MAX_VALUE = 100000;
    /// The longest single wait, seconds (a day).
    static constexpr int32_t MAX_WAIT = 86400;

    DailyQuestData quests;
    FreeRewardData rewards;
    std::vector<std::string> errors;
    bool Ok() const { return errors.empty(); }

    /// Reads both files through `engine::Resources`; each problem is also logged.
    static QuestContent Load();
    /// Reads and checks the texts; the names are used in messages.
    static void ReadQuests(std::string_view file, std::string_view text, QuestContent& out);
    static void ReadRewards(std::string_view file, std::string_view text, QuestContent& out);
};

}  // namespace game
