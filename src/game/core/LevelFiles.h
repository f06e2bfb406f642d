#pragma once

// Reading the shipped level files, and the start-up check that every one of them is usable: each
// fault names the file and the field, so broken content is found before a fight needs it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameConfig.h"
#include "game/core/LevelInfor.h"

namespace game {

/// What a usable level must satisfy: the counts and names of the tuning it refers to (enemy looks,
/// option definitions, option levels, the weapon skins an opponent may carry).
struct LevelContentRules {
    int32_t enemySkinCount = 0;    ///< Entries of `GameConfig.enemySkins`.
    int32_t optionCount = 0;       ///< Entries of `OptionData.optionInfors`.
    int32_t optionLevelCount = 0;  ///< Entries of the shorter option range list.
    int32_t maxEnviLevel = 4;      ///< Past this a hazard hit or the weakening zone takes too much.
    std::vector<std::string> weaponSkinNames;  ///< `skinName` of every weapon skin in the catalogue.

    /// The rules of the shipped tuning.
    static LevelContentRules From(const GameConfig& config);
};

/// One level file read: the record when the file was found and every member had its type; else
/// the faults, each naming the file (resource path and full path) and the field.
struct LevelLoad {
    std::optional<LevelInfor> level;
    std::vector<std::string> errors;
    bool Ok() const { return level.has_value(); }
};

/// Loader and checker of the level files under assets/ (CampaignLevel/, SurvivalLevel/, BossLevel/).
class LevelFiles {
  public:
    static constexpr int32_t kCampaignLevelCount = 400;  ///< 20 stages of 20 levels.
    static constexpr int32_t kSurvivalMinCount = 120;    ///< A run may start at opponent 60.
    static constexpr int32_t kBossCount = 20;

    /// Reads the level file at `resourcePath` ("BossLevel/Level3"). Members that are absent keep the
    /// record's defaults; a missing file, a text that is not a JSON object, a member of the wrong
    /// type or one the record does not name is a content error, logged.
    static LevelLoad Load(std::string_view resourcePath);
    /// Reads level text as `Load` does; `file` starts each message. Logs nothing.
    static LevelLoad Read(std::string_view file, std::string_view text);
    /// Reads level `index` (0-based) of `mode`; an index or mode with no path is a content error.
    static LevelLoad Load(GameMode mode, int32_t index);

    /// Faults of a record read from `file` (a resource path, used in the messages) for `mode`.
    /// Empty when every field is within `rules`. Logs nothing.
    static std::vector<std::string> Check(const LevelInfor& level, GameMode mode, std::string_view file,
                                          const LevelContentRules& rules);

    /// Reads and checks every shipped level file of every mode and the number of files per mode
    /// (no gap in the numbering). Empty when all is well; every fault is also logged. Each record
    /// read soundly is appended to `levels` when given.
    static std::vector<std::string> ValidateAll(const LevelContentRules& rules,
                                                std::vector<LevelInfor>* levels = nullptr);
};

}  // namespace game
