// levelgen: writes every shipped level file (campaign, survival, boss) into a folder.
//
//   levelgen <output folder>     e.g. levelgen assets
//
// The output is fully determined by this program and the weapon catalogue it reads from the content
// (tuning/GameConfig.json): a fixed seed, integer draws, no clock. Level files already in the three
// level folders of the output are removed first, so a shorter list leaves no stale file behind.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "LevelCurve.h"
#include "engine/serialization/JsonSerializer.h"
#include "game/core/LevelInfor.h"
#include "game/core/TuningDatabase.h"
#include "game/core/WeaponFamilyData.h"

namespace {

using game::GameMode;
using game::LevelInfor;
using levelgen::OpponentStats;

// splitmix64: small, fast and the same on every platform.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform-enough integer in [0, n).
    int32_t Below(int32_t n) { return static_cast<int32_t>(Next() % static_cast<uint64_t>(n)); }

  private:
    uint64_t state_;
};

// Weapon skins from plain to fearsome; a campaign stage draws from a prefix that grows with it.
constexpr std::array<const char*, 22> kSkinsByTier = {
    "fist1",  "fist2",  "dagger1", "blade1", "fist3",  "dagger2", "blade2", "sword1",
    "spear1", "blade3", "axe1",    "sword2", "mace1",  "spear2",  "blade4", "sword3",
    "axe2",   "spear3", "blade5",  "sword4", "spear4", "blade6"};
constexpr int32_t kEnemyLooks = 20;
constexpr int32_t kOptionIds = 14;

constexpr std::array<const char*, 26> kNameStarts = {
    "Ar",  "Bel", "Cor", "Dra",  "Eld", "Fen", "Gar", "Hal", "Ist", "Jor", "Kael", "Lor", "Mor",
    "Nar", "Os",  "Pel", "Quel", "Rag", "Sev", "Tor", "Ul",  "Vor", "Wen", "Yr",   "Zan", "Brak"};
constexpr std::array<const char*, 30> kNameEnds = {
    "ak",  "an", "as", "ek", "en", "ic",  "id",  "in",  "is",  "or",  "os",  "ul",  "un",  "ya", "ar",
    "eth", "ir", "om", "us", "ax", "dan", "mir", "gar", "rik", "ven", "tus", "wyn", "dor", "ka", "zel"};
constexpr std::array<const char*, 20> kWardenTitles = {
    "the Gatekeeper", "the Unbowed", "the Red Hand",  "the Patient",   "the Thorn",
    "the Stonewall",  "the Quick",   "the Grim",      "the Tempest",   "the Iron Will",
    "the Hollow",     "the Reaver",  "the Old Wolf",  "the Bleak",     "the Sunderer",
    "the Black Oath", "the Undying", "the Last Wall", "the Nightfall", "the Crownless"};

// Boss i wears look i. Hazards come in one by one and grow: a plain first boss, single hits of
// 4 to 8 % of the player's health, then the rule-changers (no jump, no block), then stronger levels.
// The beams (E3) are the hardest hazard to escape: from their second level on, their bosses strike
// at about half the curve's damage, or they stopped nine skilled players in ten.
struct BossDesign {
    const char* name;
    const char* skinName;
    const char* environment;
    int32_t enviLevel;
    double damage = 1;  ///< on top of the curve's damage
};
constexpr std::array<BossDesign, levelgen::kBosses> kBossDesigns = {{
    {"Warden of the Gate", "sword1", "E0", 0}, {"Ember Fist", "fist3", "E9", 1},
    {"Thorn Keeper", "spear1", "E1", 1},       {"Low Shadow", "dagger2", "E6", 1},
    {"Beam Caller", "blade3", "E3", 1},        {"The Headsman", "axe1", "E4", 1},
    {"Frost Lancer", "spear2", "E5", 1},       {"Shieldbreaker", "mace1", "E7", 1},
    {"Cinder Lord", "axe2", "E9", 2},          {"Storm Herald", "sword2", "E2", 1},
    {"Hexblade", "blade4", "E8", 1},           {"Spike Warden", "spear3", "E1", 2},
    {"Twin Ray", "sword3", "E3", 2, 0.55},     {"Pit Stalker", "dagger1", "E6", 1},
    {"The Executioner", "axe1", "E4", 2},      {"Glacier King", "spear4", "E5", 2},
    {"Witch of Ruin", "blade5", "E8", 2},      {"Bone Crusher", "mace1", "E7", 1},
    {"Thunder Tyrant", "sword4", "E2", 2},     {"The Last Light", "blade6", "E3", 3, 0.5},
}};

// How much harder each skin strikes than its family's plain one (its normal strike's rate over the
// plain skin's). Opponents strike at the plain skin's rates, so a level's damage is scaled by what
// its skins would have added: the mean over the skins it may be dressed in.
class SkinStrengths {
  public:
    explicit SkinStrengths(const game::WeaponData& catalogue) {
        for (const game::Weapon& skin : catalogue.weaponDatas) {
            const float plain =
                game::PlainSkinOf(catalogue.weaponDatas, skin).damageData.normalATDamage.damage;
            if (!strength_.count(skin.skinName))
                strength_[skin.skinName] = plain > 0 ? skin.damageData.normalATDamage.damage / plain : 1.0;
        }
    }
    /// Every skin of the list is in the catalogue.
    bool Covers(const char* const* skins, size_t count) const {
        return std::all_of(skins, skins + count, [&](const char* skin) { return strength_.count(skin) > 0; });
    }
    /// Mean strength of the first `count` skins of `skins`.
    double MeanOf(const char* const* skins, size_t count) const {
        double sum = 0;
        for (size_t i = 0; i < count; ++i) sum += strength_.at(skins[i]);
        return sum / static_cast<double>(count);
    }
    double Of(const char* skin) const { return strength_.at(skin); }

  private:
    std::map<std::string, double> strength_;
};

// `stats` with its damage scaled by `strength`, rounded as the curve rounds it.
OpponentStats StrikingFor(OpponentStats stats, double strength) {
    stats.damage = static_cast<int32_t>(std::lround(stats.damage * strength));
    return stats;
}

// Hands out opponent names that no other file uses.
class NameBook {
  public:
    explicit NameBook(Rng& rng) : rng_(rng) {}
    std::string Next() {
        for (;;) {
            // Two statements: the operands of one + would draw in an order each compiler picks. The
            // ending first, as the committed levels were made.
            const int32_t end = Pick(kNameEnds.size());
            const int32_t start = Pick(kNameStarts.size());
            std::string name = std::string(kNameStarts[start]) + kNameEnds[end];
            if (used_.insert(name).second) return name;
        }
    }

  private:
    int32_t Pick(size_t n) { return rng_.Below(static_cast<int32_t>(n)); }
    Rng& rng_;
    std::set<std::string> used_;
};

// A value in [0, n) other than `previous`, so that neighbouring opponents look different.
int32_t OtherThan(Rng& rng, int32_t n, int32_t previous) {
    int32_t value = rng.Below(n - 1);
    return value >= previous ? value + 1 : value;
}

std::vector<int32_t> DistinctOptions(Rng& rng, int32_t count) {
    std::vector<int32_t> ids;
    while (static_cast<int32_t>(ids.size()) < count) {
        const int32_t id = rng.Below(kOptionIds);
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

LevelInfor FromStats(const OpponentStats& stats, Rng& rng, int32_t index) {
    LevelInfor level;
    level.health = stats.health;
    level.damage = stats.damage;
    level.critRate = stats.critRate;
    level.critDamage = stats.critDamage;
    level.options = DistinctOptions(rng, stats.optionCount);
    level.optionLevel = stats.optionLevel;
    level.coinPrize = stats.coinPrize;
    level.levelIndex = index;
    return level;
}

std::vector<LevelInfor> CampaignLevels(Rng& rng, NameBook& names, const SkinStrengths& strengths) {
    std::vector<LevelInfor> levels;
    int32_t look = -1, skin = -1;
    for (int32_t i = 0; i < levelgen::kCampaignLevels; ++i) {
        const int32_t stage = i / levelgen::kLevelsPerStage;
        const bool warden = i % levelgen::kLevelsPerStage == levelgen::kLevelsPerStage - 1;
        const int32_t pool = std::min<int32_t>(7 + stage, kSkinsByTier.size());
        const OpponentStats stats =
            StrikingFor(levelgen::CampaignStats(i), strengths.MeanOf(kSkinsByTier.data(), pool));
        LevelInfor level = FromStats(stats, rng, i);
        // Wardens take turns with the three most fearsome weapons open so far.
        int32_t next = warden ? pool - 3 + stage % 3 : rng.Below(pool);
        if (next == skin) next = (next + pool - 1) % pool;
        skin = next;
        look = OtherThan(rng, kEnemyLooks, look);
        level.skinName = kSkinsByTier[skin];
        level.skeletonIndex = look;
        level.name = names.Next();
        if (warden) level.name += std::string(" ") + kWardenTitles[stage];
        levels.push_back(std::move(level));
    }
    return levels;
}

std::vector<LevelInfor> SurvivalLevels(Rng& rng, NameBook& names, const SkinStrengths& strengths) {
    std::vector<LevelInfor> levels;
    int32_t look = -1, skin = -1;
    const double strength = strengths.MeanOf(kSkinsByTier.data(), kSkinsByTier.size());
    for (int32_t i = 0; i < levelgen::kSurvivalOpponents; ++i) {
        LevelInfor level = FromStats(StrikingFor(levelgen::SurvivalStats(i), strength), rng, i);
        skin = OtherThan(rng, kSkinsByTier.size(), skin);
        look = OtherThan(rng, kEnemyLooks, look);
        level.skinName = kSkinsByTier[skin];
        level.skeletonIndex = look;
        level.name = names.Next();
        levels.push_back(std::move(level));
    }
    return levels;
}

std::vector<LevelInfor> BossLevels(Rng& rng, const SkinStrengths& strengths) {
    std::vector<LevelInfor> levels;
    for (int32_t i = 0; i < levelgen::kBosses; ++i) {
        const BossDesign& design = kBossDesigns[i];
        // A boss always wears its own skin: it strikes as hard as that skin would.
        LevelInfor level = FromStats(
            StrikingFor(levelgen::BossStats(i), strengths.Of(design.skinName) * design.damage), rng, i);
        level.name = design.name;
        level.skinName = design.skinName;
        level.skeletonIndex = i;
        level.environment = design.environment;
        level.enviLevel = design.enviLevel;
        levels.push_back(std::move(level));
    }
    return levels;
}

bool WriteMode(const std::filesystem::path& out, GameMode mode, const std::vector<LevelInfor>& levels) {
    const std::filesystem::path folder = out / std::string(*game::LevelFolder(mode));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with("Level") && file.ends_with(".json")) stale.push_back(entry.path());
    }
    for (const auto& path : stale) std::filesystem::remove(path, error);
    if (error) {
        std::fprintf(stderr, "levelgen: cannot prepare %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return false;
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string path =
            (out / (*game::LevelResourcePath(mode, static_cast<int32_t>(i)) + ".json")).string();
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << engine::json::ToJson(levels[i]).dump(2) << '\n';
        if (!file.good()) {
            std::fprintf(stderr, "levelgen: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: levelgen <output folder>\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const game::TuningLoadResult tuning = game::LoadTuningDatabase();
    if (!tuning.Ok()) {
        for (const std::string& error : tuning.errors) std::fprintf(stderr, "levelgen: %s\n", error.c_str());
        return 1;
    }
    const SkinStrengths strengths(tuning.database.gameConfig.skinData);
    std::vector<const char*> bossSkins;
    for (const BossDesign& design : kBossDesigns) bossSkins.push_back(design.skinName);
    if (!strengths.Covers(kSkinsByTier.data(), kSkinsByTier.size()) ||
        !strengths.Covers(bossSkins.data(), bossSkins.size())) {
        std::fprintf(stderr, "levelgen: a skin of the level lists is not in tuning/GameConfig.json\n");
        return 1;
    }
    // One stream per mode, so re-tuning one mode leaves the others' files as they are.
    Rng campaignRng(0xC1A5B0A7ull), survivalRng(0x5A7E11EDull), bossRng(0xB055F16Eull), nameRng(0x4A3E5ull);
    NameBook names(nameRng);
    const bool ok = WriteMode(out, GameMode::Campaign, CampaignLevels(campaignRng, names, strengths)) &&
                    WriteMode(out, GameMode::Survival, SurvivalLevels(survivalRng, names, strengths)) &&
                    WriteMode(out, GameMode::BossMode, BossLevels(bossRng, strengths));
    return ok ? 0 : 1;
}
