#pragma once

// Semantic checks of the tuning records, run after strict reading: ranges, orderings, names that
// must be in the name tables, enumeration values that must name a member. Each problem goes to the
// report with its field path.

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/serialization/JsonSerializer.h"
#include "game/core/AiBandData.h"
#include "game/core/ClipInfor.h"
#include "game/core/ComboData.h"
#include "game/core/ContentReport.h"
#include "game/core/DamageCharacterDamage.h"
#include "game/core/DistanceData.h"
#include "game/core/EnemyAIData.h"
#include "game/core/Enums.h"
#include "game/core/GameConfig.h"
#include "game/core/WeaponFamilyData.h"

namespace game {

/// Entries of `GameConfig::enemySkins`: bosses 0 to 19 use entry i, levels entry i mod 20.
inline constexpr size_t kEnemySkinCount = 20;
/// Highest `Weapon::levelCondition` (campaign levels passed; the campaign has 400 levels).
inline constexpr int32_t kMaxLevelCondition = 399;
/// How far the rates of one behaviour table may stray from 1.
inline constexpr double kRateSumTolerance = 1e-4;
/// Shortest pause between an opponent's decisions, seconds: quicker than any person.
inline constexpr float kFastestDecision = 0.1f;
/// Highest block chance of a behaviour band: the close band's step back (0.2) is drawn above it.
inline constexpr float kMostBlockChance = 0.8f;

void Validate(const GameConfig& config, ContentReport& report);
void Validate(const DamageCharacterDamage& damage, ContentReport& report);
void Validate(const ComboData& combos, ContentReport& report);
void Validate(const DistanceData& distance, ContentReport& report);
void Validate(const EnemyAIData& ai, ContentReport& report);
void Validate(const std::vector<ClipInfor>& clips, ContentReport& report);
void Validate(const AiBandData& bands, ContentReport& report);
void Validate(const WeaponFamilyData& families, ContentReport& report);

/// True when `sequence` starts with the non-empty `entry` (the command table's matching rule).
bool StartsWith(const std::vector<Command>& sequence, const std::vector<Command>& entry);

/// Walks every field of a record: floats must be finite and enumeration values members.
template <class T>
void CheckValues(const T& value, const std::string& path, ContentReport& report);

namespace detail {
struct ValueWalker {
    const std::string* path;
    ContentReport* report;
    template <class F>
    void operator()(const char* name, F& field) {
        CheckValues(field, FieldPath(*path, name), *report);
    }
};
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
}  // namespace detail

template <class T>
void CheckValues(const T& value, const std::string& path, ContentReport& report) {
    if constexpr (std::is_enum_v<T>) {
        if (!IsEnumMember(value))
            report.Error(path, "is " + std::to_string(static_cast<int32_t>(value)) +
                                   ", not a member of its enumeration");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) report.Error(path, "must be a finite number");
    } else if constexpr (detail::IsList<T>::value) {
        for (size_t i = 0; i < value.size(); ++i) CheckValues(value[i], ElementPath(path, i), report);
    } else if constexpr (engine::json::Reflected<T>) {
        detail::ValueWalker walker{&path, &report};
        VisitFields(const_cast<T&>(value), walker);
    }
}

}  // namespace game
