/*
 * Reads the stage reward table from its resource, checks it and looks up single stages. Load
 * gathers problems as text rather than stopping, so callers still get a usable table, possibly an
 * empty one. For then answers a stage with no entry with a zero reward.
 */
#include "game/modes/StageRewardData.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/core/ContentReport.h"
#include "game/core/TuningDatabase.h"
#include "game/progress/GameManager.h"

namespace game {

// The two checks are independent: a table of the wrong length still has its amounts checked, each
// bad one reported under its own element path.
void Validate(const StageRewardData& table, ContentReport& report) {
    if (table.data.size() != static_cast<size_t>(GameManager::STAGE_COUNT))
        report.Error("data",
                     "has " + std::to_string(table.data.size()) + " entries; one per stage (20) is needed");
    for (size_t i = 0; i < table.data.size(); ++i)
        for (auto [name, amount] :
             {std::pair{"coin", table.data[i].coin}, std::pair{"gem", table.data[i].gem}})
            if (amount < 0) report.Error(ElementPath("data", i) + "." + name, "is below 0");
}

// One negative amount clears the whole entry, so coin 100 with gem -5 becomes 0 and 0. The entry
// stays in place, since removing it would shift later stages onto the wrong rewards.
StageRewardData StageRewardData::Load(std::vector<std::string>* problems) {
    StageRewardData table;
    const std::string file = TuningFileName(kResource);
    const auto text = engine::Resources::LoadText(kResource);
    std::vector<std::string> errors;
    if (!text)
        errors.push_back(file + ": missing or unreadable; stage rewards pay nothing");
    else
        ReadTuningText(file, *text, table, errors);
    // A negative amount would take money: such an entry pays nothing.
    for (StageRewardInfor& reward : table.data)
        if (reward.coin < 0 || reward.gem < 0) reward = {};
    for (const std::string& error : errors) engine::Log::Error(error);
    if (problems != nullptr) problems->insert(problems->end(), errors.begin(), errors.end());
    return table;
}

// With 20 entries, stages 0 to 19 are found; -1 and 20 both take the logged path.
StageRewardInfor StageRewardData::For(int32_t stage) const {
    if (stage >= 0 && static_cast<size_t>(stage) < data.size()) return data[static_cast<size_t>(stage)];
    engine::Log::Error(TuningFileName(kResource) + ": no entry data[" + std::to_string(stage) + "] (" +
                       std::to_string(data.size()) + " stages listed); the stage reward pays nothing");
    return {};
}

}  // namespace game
