/*
 * Extends a campaign record list that is too short for the highest passed level, and answers
 * lookups outside the list as locked. Callers run Complete first and hand the list it returns to
 * Of. The store is written only when records were lacking, so a second call with the same maxPass
 * changes nothing.
 */
#include "game/modes/CampaignRecords.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/progress/GameManager.h"

namespace game {

PlayerCampaignLevelData CampaignRecords::Complete(GameManager& progress, int32_t maxPass) {
    PlayerCampaignLevelData records = progress.GetCampaignLevel();
    // With maxPass 4 the list needs 6 records, levels 0 to 5; with -1, nothing passed, it needs
    // only level 0.
    const auto needed = static_cast<size_t>(std::clamp(maxPass + 2, 1, GameManager::CAMPAIGN_LEVEL_COUNT));
    if (records.data.size() >= needed) return records;
    engine::Log::Warning("campaign: " + std::string(GameManager::CAMPAIGN_FILE) + " has no record of level " +
                         std::to_string(records.data.size()) + " (highest passed " + std::to_string(maxPass) +
                         "); levels " + std::to_string(records.data.size()) + " to " +
                         std::to_string(needed - 1) + " rebuilt from \"" +
                         std::string(GameManager::MAX_LEVEL_PASS_CP) + "\"");
    // The record that was the open one is now passed.
    if (!records.data.empty() && static_cast<int32_t>(records.data.size()) - 1 <= maxPass &&
        records.data.back().lvType != LevelType::Pass)
        records.data.back() = {records.data.back().index, LevelType::Pass,
                               std::max(records.data.back().star, 1)};
    // With 3 records and maxPass 4, levels 3 and 4 are added as passed with one star, and level 5
    // as open with none.
    for (auto i = static_cast<int32_t>(records.data.size()); i < static_cast<int32_t>(needed); ++i)
        records.data.push_back({i, i <= maxPass ? LevelType::Pass : LevelType::Unlock, i <= maxPass ? 1 : 0});
    progress.SetCampaignLevel(records);
    progress.campaignLevelData = records;
    return records;
}

PlayerCampaignLevelInfor CampaignRecords::Of(const PlayerCampaignLevelData& records, int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < records.data.size())
        return records.data[static_cast<size_t>(index)];
    return {index, LevelType::Lock, 0};
}

}  // namespace game
