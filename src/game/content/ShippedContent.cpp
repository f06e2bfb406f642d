/*
 * Runs the whole content check and gathers its errors and a readable summary in one ContentCheck.
 * CheckShippedContent works in two stages: it loads each data file on its own, then, if the tuning
 * loaded, checks the names the files give each other through the level, fighter, picture and sound
 * checks. The Describe overloads turn each tuning record into its summary text, and
 * ContentFolderFiles gives the other checks their folder listings.
 */
#include "game/content/ShippedContent.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/Resources.h"
#include "game/ads/ApiData.h"
#include "game/content/FighterContent.h"
#include "game/content/PictureAndSoundContent.h"
#include "game/core/LevelFiles.h"
#include "game/core/TuningDatabase.h"
#include "game/equipment/ItemCatalogue.h"
#include "game/equipment/ShopOffers.h"
#include "game/modes/StageRewardData.h"
#include "game/quests/QuestContent.h"
#include "game/replay/ReplaySettings.h"

namespace game {
namespace {

std::string Count(size_t n, const char* what) {
    return std::to_string(n) + " " + what;
}

// One of a set of overloads chosen by record type in the generic lambda of CheckShippedContent. A
// tuning record of a new type needs its own overload, or that call does not compile.
std::string Describe(const GameConfig& config) {
    return Count(config.enemySkins.size(), "enemy looks") + ", " +
           Count(config.skinData.weaponDatas.size(), "weapon skins") + ", " +
           Count(config.optionData.optionInfors.size(), "options") + ", " +
           Count(config.optionData.optionLevelsType1.size(), "type-1 levels") + ", " +
           Count(config.optionData.optionLevelsType2.size(), "type-2 levels");
}
// The parameter only selects the overload. The number is fixed text and must be changed by hand if
// the record gains or loses a multiplier.
std::string Describe(const DamageCharacterDamage&) {
    return "4 zone multipliers";
}
std::string Describe(const ComboData& combos) {
    return Count(combos.comboDatas.size(), "combos");
}
std::string Describe(const DistanceData&) {
    return "5 distance thresholds";
}
// Sums over all tables: two tables with 3 and 4 sequences give "2 AI tables, 7 sequences".
std::string Describe(const EnemyAIData& ai) {
    size_t sequences = 0;
    for (const auto& [name, table] : NamedTables(ai)) sequences += table->data.size();
    return Count(NamedTables(ai).size(), "AI tables") + ", " + Count(sequences, "sequences");
}
std::string Describe(const AiBandData& bands) {
    return Count(bands.campaign.size() + bands.survival.size() + bands.boss.size(), "pace bands");
}
std::string Describe(const WeaponFamilyData& data) {
    return Count(data.families.size(), "weapon families evened out");
}
std::string Describe(const std::vector<ClipInfor>& clips) {
    return Count(clips.size(), "audio clips");
}

void Take(std::vector<std::string>& into, const std::vector<std::string>& errors) {
    into.insert(into.end(), errors.begin(), errors.end());
}

}  // namespace

// Lists one folder without its subfolders. A folder that cannot be opened gives an empty list,
// because the error code overload then yields the end iterator instead of throwing.
std::vector<std::string> ContentFolderFiles(const std::string& folder, const std::string& extension) {
    std::vector<std::string> paths;
    std::error_code error;
    const std::filesystem::path root = std::filesystem::path(engine::Resources::Root()) / folder;
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
        if (entry.path().extension() != extension) continue;
        // Shapes and skeletons are named without ".json"; sounds with their ".wav".
        const std::filesystem::path name =
            extension == ".json" ? entry.path().stem() : entry.path().filename();
        // "hero.json" in "Skeletons" becomes "Skeletons/hero", while "hit.wav" in "sounds" stays
        // "sounds/hit.wav". Callers compare these with the paths in the data files, so the form
        // has to match.
        paths.push_back(folder + "/" + name.string());
    }
    // The order of a directory iterator is unspecified; sorting keeps reports the same between
    // machines.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Keeps going after a failed file, so one run reports the faults of all the files loaded in the
// first stage.
ContentCheck CheckShippedContent() {
    ContentCheck check;
    // Each file on its own first, so a name is looked up only in files that were read.
    const TuningLoadResult tuning = LoadTuningDatabase();
    Take(check.errors, tuning.errors);
    // Runs even when loading reported errors, so the counts then describe whatever the database
    // holds.
    ForEachTuningFile(tuning.database, [&](std::string_view path, const auto& record) {
        check.summary.push_back(TuningFileName(path) + ": " + Describe(record));
    });
    const ItemCatalogue::Result items = ItemCatalogue::Load();
    Take(check.errors, items.errors);
    check.summary.push_back(std::string(ItemCatalogue::RESOURCE) +
                            ".json: " + Count(items.data.data.size(), "catalogue entries"));
    const ShopOffers::Result offers = ShopOffers::Load();
    Take(check.errors, offers.errors);
    check.summary.push_back(
        std::string(ShopOffers::RESOURCE) +
        ".json: " + Count(offers.offers.gemOffers.size() + offers.offers.packOffers.size(), "offers"));
    // This loader and the one for ApiData append straight to the error list, so there is no
    // separate result to pass to Take.
    const StageRewardData stageRewards = StageRewardData::Load(&check.errors);
    check.summary.push_back(TuningFileName(StageRewardData::kResource) + ": " +
                            Count(stageRewards.data.size(), "stage rewards"));
    const QuestContent quests = QuestContent::Load();
    Take(check.errors, quests.errors);
    check.summary.push_back("quests: " + Count(quests.quests.quests.size(), "daily quests") + ", " +
                            Count(quests.rewards.rewards.size(), "free rewards"));
    const ApiData ads = ApiData::Load(check.errors);
    check.summary.push_back(std::string(ApiData::RESOURCE) +
                            ".json: " + Count(ads.Local.tips.size(), "tips"));
    const ReplaySettingsResult replay = LoadReplaySettings();
    Take(check.errors, replay.errors);
    check.summary.push_back("replay settings: content version " +
                            std::to_string(replay.settings.contentVersion));
    // The second stage looks names up in the tuning database; with part of it unread, sound files
    // would be blamed for names that are merely not loaded. The summary then ends here, without
    // the level, fighter, picture and sound lines.
    if (!tuning.Ok()) return check;

    // Then every name the files give each other.
    const GameConfig& config = tuning.database.gameConfig;
    std::vector<LevelInfor> levels;
    // Also fills `levels`, which CheckFighterContent needs to know which weapon skins each enemy
    // look wears, so this has to come first.
    Take(check.errors, LevelFiles::ValidateAll(LevelContentRules::From(config), &levels));
    check.summary.push_back("level files: " + Count(levels.size(), "read") + " (" +
                            std::to_string(LevelFiles::kCampaignLevelCount) + " campaign, " +
                            std::to_string(LevelFiles::kSurvivalMinCount) + "+ survival, " +
                            std::to_string(LevelFiles::kBossCount) + " boss)");
    CheckFighterContent(config, levels, check);
    // Needs the item catalogue for its icons, so it is skipped when that failed to load. The sound
    // check depends only on the tuning and runs either way.
    if (items.Ok()) CheckPictureContent(config, items.data, check);
    CheckSoundContent(tuning.database.audioClips, check);
    return check;
}

}  // namespace game
