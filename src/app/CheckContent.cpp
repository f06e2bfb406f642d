#include "app/CheckContent.h"

#include <string>

#include "app/ArenaLooks.h"
#include "engine/platform/Resources.h"
#include "game/ads/ApiData.h"
#include "game/core/LevelFiles.h"
#include "game/core/TuningDatabase.h"
#include "game/modes/StageRewardData.h"
#include "game/quests/QuestContent.h"

namespace app {
namespace {

using game::TuningFileName;

std::string Count(size_t n, const char* what) {
    return std::to_string(n) + " " + what;
}

std::string Describe(const game::GameConfig& config) {
    return Count(config.enemySkins.size(), "enemy skins") + ", " +
           Count(config.skinData.weaponDatas.size(), "weapon skins") + ", " +
           Count(config.optionData.optionInfors.size(), "options") + ", " +
           Count(config.optionData.optionLevelsType1.size(), "type-1 levels") + ", " +
           Count(config.optionData.optionLevelsType2.size(), "type-2 levels");
}
std::string Describe(const game::DamageCharacterDamage&) {
    return "4 zone multipliers";
}
std::string Describe(const game::ComboData& combos) {
    return Count(combos.comboDatas.size(), "combos");
}
std::string Describe(const game::DistanceData&) {
    return "5 distance thresholds";
}
std::string Describe(const game::EnemyAIData& ai) {
    size_t sequences = 0;
    for (const auto& [name, table] : game::NamedTables(ai)) sequences += table->data.size();
    return Count(game::NamedTables(ai).size(), "AI tables") + ", " + Count(sequences, "sequences");
}
std::string Describe(const game::AiBandData& bands) {
    return Count(bands.campaign.size() + bands.survival.size() + bands.boss.size(), "pace bands");
}
std::string Describe(const std::vector<game::ClipInfor>& clips) {
    return Count(clips.size(), "audio clips");
}

}  // namespace

int RunCheckContent(std::ostream& out, std::ostream& err) {
    out << "checking content in " << engine::Resources::Root() << "\n";
    const game::TuningLoadResult tuning = game::LoadTuningDatabase();
    game::ForEachTuningFile(tuning.database, [&](std::string_view path, const auto& record) {
        out << "  " << TuningFileName(path) << ": " << Describe(record) << "\n";
    });
    std::vector<std::string> errors = tuning.errors;
    if (tuning.Ok()) {
        const std::vector<std::string> levels =
            game::LevelFiles::ValidateAll(game::LevelContentRules::From(tuning.database.gameConfig));
        errors.insert(errors.end(), levels.begin(), levels.end());
        out << "  level files: " << game::LevelFiles::kCampaignLevelCount << " campaign, "
            << game::LevelFiles::kSurvivalMinCount << "+ survival, " << game::LevelFiles::kBossCount
            << " boss checked\n";
    }
    const game::StageRewardData stageRewards = game::StageRewardData::Load(&errors);
    out << "  " << TuningFileName(game::StageRewardData::kResource) << ": " << stageRewards.data.size()
        << " stage rewards\n";
    const game::QuestContent quests = game::QuestContent::Load();
    errors.insert(errors.end(), quests.errors.begin(), quests.errors.end());
    out << "  quests: " << Count(quests.quests.quests.size(), "daily quests") << ", "
        << Count(quests.rewards.rewards.size(), "free rewards") << "\n";
    const game::ApiData ads = game::ApiData::Load(errors);
    out << "  ads settings: " << Count(ads.Local.tips.size(), "tips") << "\n";
    const ArenaLooks arenas = ArenaLooks::Load(errors);
    out << "  arenas: " << Count(arenas.arenas.size(), "arena backdrops") << "\n";
    for (const std::string& message : errors) err << "error: " << message << "\n";
    if (!errors.empty()) {
        out << "content check failed: " << errors.size() << " problem(s)\n";
        return 1;
    }
    out << "content is sound\n";
    return 0;
}

}  // namespace app
