#pragma once

// Every shipped tuning record, loaded and checked once at start-up. A problem in any file (a
// missing, ill-typed or unknown member, a value out of range, a dangling name) is reported with
// the file and the field path, and start-up stops with those messages.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/JsonSerializer.h"
#include "game/core/AiBandData.h"
#include "game/core/ClipInfor.h"
#include "game/core/ComboData.h"
#include "game/core/ContentReport.h"
#include "game/core/DamageCharacterDamage.h"
#include "game/core/DistanceData.h"
#include "game/core/EnemyAIData.h"
#include "game/core/GameConfig.h"
#include "game/core/TuningValidation.h"
#include "game/core/WeaponFamilyData.h"

namespace game {

/// Resource paths of the tuning files (under the assets folder, ".json" added).
struct TuningFiles {
    static constexpr std::string_view GAME_CONFIG = "tuning/GameConfig";
    static constexpr std::string_view PLAYER_DAMAGE = "tuning/CharacterDamage/Player";
    static constexpr std::string_view ENEMY_DAMAGE = "tuning/CharacterDamage/Enemy";
    static constexpr std::string_view BOSS_DAMAGE = "tuning/CharacterDamage/Boss";
    static constexpr std::string_view PLAYER_COMBOS = "tuning/Combos/Player";
    static constexpr std::string_view ENEMY_COMBOS = "tuning/Combos/Enemy";
    static constexpr std::string_view BOSS_COMBOS = "tuning/Combos/Boss";
    static constexpr std::string_view NEAR_DISTANCE = "tuning/Distance/Near";
    static constexpr std::string_view FAR_DISTANCE = "tuning/Distance/Far";
    static constexpr std::string_view NORMAL_DISTANCE = "tuning/Distance/Normal";
    static constexpr std::string_view NEAR_AI = "tuning/EnemyAI/Near";
    static constexpr std::string_view FAR_AI = "tuning/EnemyAI/Far";
    static constexpr std::string_view NORMAL_AI = "tuning/EnemyAI/Normal";
    static constexpr std::string_view AI_BANDS = "tuning/EnemyAI/Bands";
    static constexpr std::string_view WEAPON_FAMILIES = "tuning/EnemyAI/Families";
    static constexpr std::string_view AUDIO_CLIPS = "tuning/AudioClips";
};

/// The tuning records, read-only once loaded and shared by reference.
struct TuningDatabase {
    GameConfig gameConfig;
    DamageCharacterDamage playerDamage;  ///< the player's zone multipliers (`damageCharater`)
    DamageCharacterDamage enemyDamage;
    DamageCharacterDamage bossDamage;
    ComboData playerCombos;  ///< the player's command table (also the preview fighters')
    ComboData enemyCombos;
    ComboData bossCombos;
    DistanceData nearDistance;  ///< thresholds per weapon reach class
    DistanceData farDistance;
    DistanceData normalDistance;
    EnemyAIData nearAi;  ///< behaviour tables per weapon reach class
    EnemyAIData farAi;
    EnemyAIData normalAi;
    AiBandData aiBands;                 ///< opponents' pace per level band of each mode
    WeaponFamilyData weaponFamilies;    ///< opponents' health and damage per weapon family
    std::vector<ClipInfor> audioClips;  ///< the audio manager's clip list

    /// The behaviour tables of a reach class (an invalid value gives the Normal set).
    const EnemyAIData& AiFor(WeaponType type) const;
    /// The distance thresholds of a reach class (an invalid value gives the Normal set).
    const DistanceData& DistanceFor(WeaponType type) const;
};

/// Calls `visit(resourcePath, record)` for every tuning file and the record it fills, in load order.
template <class Database, class Visit>
void ForEachTuningFile(Database& db, Visit&& visit) {
    visit(TuningFiles::GAME_CONFIG, db.gameConfig);
    visit(TuningFiles::PLAYER_DAMAGE, db.playerDamage);
    visit(TuningFiles::ENEMY_DAMAGE, db.enemyDamage);
    visit(TuningFiles::BOSS_DAMAGE, db.bossDamage);
    visit(TuningFiles::PLAYER_COMBOS, db.playerCombos);
    visit(TuningFiles::ENEMY_COMBOS, db.enemyCombos);
    visit(TuningFiles::BOSS_COMBOS, db.bossCombos);
    visit(TuningFiles::NEAR_DISTANCE, db.nearDistance);
    visit(TuningFiles::FAR_DISTANCE, db.farDistance);
    visit(TuningFiles::NORMAL_DISTANCE, db.normalDistance);
    visit(TuningFiles::NEAR_AI, db.nearAi);
    visit(TuningFiles::FAR_AI, db.farAi);
    visit(TuningFiles::NORMAL_AI, db.normalAi);
    visit(TuningFiles::AI_BANDS, db.aiBands);
    visit(TuningFiles::WEAPON_FAMILIES, db.weaponFamilies);
    visit(TuningFiles::AUDIO_CLIPS, db.audioClips);
}

/// The outcome of loading: the records and every problem found (empty when all is sound).
struct TuningLoadResult {
    TuningDatabase database;
    std::vector<std::string> errors;
    bool Ok() const { return errors.empty(); }
};

/// The file name shown in messages for a resource path ("tuning/GameConfig.json").
std::string TuningFileName(std::string_view resourcePath);

/// Parses `text`; on failure records why (with line and column) and returns false.
bool ParseTuningText(std::string_view text, engine::json::Json& out, ContentReport& report);

/// Reads one tuning document strictly into `out` and checks its values; each problem is appended
/// to `errors` as "<file>: field '<path>' <what>". True when the document is sound.
template <class T>
bool ReadTuningText(std::string_view file, std::string_view text, T& out, std::vector<std::string>& errors) {
    const size_t before = errors.size();
    ContentReport report{std::string(file), errors};
    engine::json::Json json;
    if (!ParseTuningText(text, json, report)) return false;
    engine::json::ReadErrors readErrors;
    engine::json::ReadStrict(json, out, readErrors);
    for (const std::string& message : readErrors.messages) report.AddReadFault(message);
    Validate(out, report);
    return errors.size() == before;
}

/// Checks between files: every behaviour sequence and forced command (Block, BackWard, Idle) must
/// select an entry of the enemy and boss command tables other than by falling back.
void CheckTuningReferences(const TuningDatabase& db, std::vector<std::string>& errors);

/// Loads and checks every tuning file through `engine::Resources` (its current root). Never
/// throws; each problem is also written to the diagnostic log.
TuningLoadResult LoadTuningDatabase();

}  // namespace game
