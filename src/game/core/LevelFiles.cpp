/*
 * Turns level JSON into `LevelInfor` records and judges them against the tuning and the expected
 * number of files. A resource path goes through `Load`, which fetches the text and logs faults,
 * into `Read`, which parses, checks member types and stays silent. `Check` then tests the values
 * of a record that has already been read, so it never sees one with an ill-typed member.
 * `ValidateAll` runs this chain over the folder of each mode, after testing the file numbering.
 * Faults are collected as messages and not thrown, so one pass can report many of them.
 */
#include "game/core/LevelFiles.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/serialization/JsonSerializer.h"

namespace game {
namespace {

namespace json = engine::json;

// Absent members keep the record's defaults, but a member that is present and ill-typed is
// reported with its field path, and so is a member the record does not name (a misspelt field
// would otherwise be silently left at its default).
struct PresentMemberReader {
    // Borrowed, like `errors`: both must outlive the reader, which `Read` ensures by keeping all
    // three as locals.
    const json::Json* object;
    json::ReadErrors* errors;
    // Views of the names `VisitFields` passes in; those are string literals, so the views stay
    // valid.
    std::vector<std::string_view> known;
    // Called by `VisitFields` once per field. The name is noted even when the member is absent.
    template <class F>
    void operator()(const char* name, F& field) {
        known.emplace_back(name);
        auto it = object->find(name);
        if (it != object->end()) json::ReadStrict(*it, field, *errors, name);
    }
    // Call after `VisitFields`: before it `known` is empty and every member would be reported.
    // With "helth": 100 in the file, `health` stays 0 and "helth" is reported here.
    void ReportUnknown() {
        for (auto it = object->begin(); it != object->end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                errors->Add(it.key(), "is not a known field");
    }
};

// Both bounds are inclusive; equal bounds demand an exact count.
struct ModeFileCount {
    GameMode mode;
    int32_t atLeast;
    int32_t atMost;
};
// Row order is also the order in which `ValidateAll` visits the modes and appends their records.
// The int32 maximum leaves Survival without an upper limit.
constexpr std::array<ModeFileCount, 3> kFileCounts = {{
    {GameMode::Campaign, LevelFiles::kCampaignLevelCount, LevelFiles::kCampaignLevelCount},
    {GameMode::Survival, LevelFiles::kSurvivalMinCount, std::numeric_limits<int32_t>::max()},
    {GameMode::BossMode, LevelFiles::kBossCount, LevelFiles::kBossCount},
}};

// Compared exactly, so "e3" and "E10" are both refused.
constexpr std::array<std::string_view, 10> kEnvironments = {"E0", "E1", "E2", "E3", "E4",
                                                            "E5", "E6", "E7", "E8", "E9"};

// Stream output drops trailing zeros: 1.5 gives "1.5", where `std::to_string` would give
// "1.500000".
std::string Text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string Range(int32_t first, int32_t last) {
    return "; must be " + std::to_string(first) + " to " + std::to_string(last);
}

// The number N of a file named "LevelN.json" (N from 1, no leading zero); nothing for other names.
std::optional<int32_t> LevelNumber(const std::string& fileName) {
    constexpr std::string_view prefix = "Level";
    constexpr std::string_view suffix = ".json";
    // Prefix and suffix take 10 characters, so "Level.json" is refused here and `digits` below is
    // never empty, which `front()` relies on.
    if (fileName.size() <= prefix.size() + suffix.size() || !fileName.starts_with(prefix) ||
        !fileName.ends_with(suffix))
        return std::nullopt;
    // "Level12.json" has 12 characters, so 12 - 5 - 5 = 2 are taken from position 5: "12".
    const std::string digits =
        fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    // Nine digits reach at most 999999999, which fits int32, so `stoi` cannot overflow. Refusing
    // leading zeros keeps "Level07.json" from counting as Level7, a name the loader would build
    // without the zero.
    if (digits.size() > 9 || digits.front() == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(digits);
}

}  // namespace

LevelLoad LevelFiles::Load(std::string_view resourcePath) {
    const std::string file = "level file " + engine::Resources::PathOf(resourcePath);
    const auto text = engine::Resources::LoadText(resourcePath);
    LevelLoad result;
    if (text)
        result = Read(file, *text);
    else
        result.errors.push_back(file + ": is missing or unreadable");
    // The single place where both a missing file and the faults found by `Read` are logged.
    for (const std::string& message : result.errors) engine::Log::Error(message);
    return result;
}

LevelLoad LevelFiles::Read(std::string_view file, std::string_view text) {
    LevelLoad result;
    auto fail = [&](const std::string& what) { result.errors.push_back(std::string(file) + ": " + what); };
    json::Json j;
    std::string parseError;
    if (!json::Parse(text, j, parseError)) {
        fail(parseError);
    } else if (!j.is_object()) {
        fail("is not a JSON object");
    } else {
        // Filled locally and handed over only when no error was collected, so a caller never gets
        // a half-read record.
        LevelInfor level;
        json::ReadErrors errors;
        PresentMemberReader reader{&j, &errors, {}};
        VisitFields(level, reader);
        reader.ReportUnknown();
        for (const std::string& message : errors.messages) fail(message);
        if (errors.Ok()) result.level = std::move(level);
    }
    return result;
}

LevelLoad LevelFiles::Load(GameMode mode, int32_t index) {
    // The overload called here logs its own faults; only the case without a path is logged below.
    if (const auto path = LevelResourcePath(mode, index)) return Load(*path);
    LevelLoad result;
    result.errors.push_back("no level file for mode " + std::to_string(static_cast<int32_t>(mode)) +
                            " index " + std::to_string(index));
    engine::Log::Error(result.errors.back());
    return result;
}

// `maxEnviLevel` is not derived from the config and keeps its default of 4.
LevelContentRules LevelContentRules::From(const GameConfig& config) {
    LevelContentRules rules;
    rules.enemySkinCount = static_cast<int32_t>(config.enemySkins.size());
    rules.optionCount = static_cast<int32_t>(config.optionData.optionInfors.size());
    // An option's type decides which list its level indexes, so a level must exist in both. Lists
    // of 5 and 3 entries give 3, allowing levels 0 to 2.
    rules.optionLevelCount = static_cast<int32_t>(
        std::min(config.optionData.optionLevelsType1.size(), config.optionData.optionLevelsType2.size()));
    for (const Weapon& weapon : config.skinData.weaponDatas) rules.weaponSkinNames.push_back(weapon.skinName);
    return rules;
}

std::vector<std::string> LevelFiles::Check(const LevelInfor& level, GameMode mode, std::string_view file,
                                           const LevelContentRules& rules) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& field, const std::string& what) {
        faults.push_back("level file " + std::string(file) + ": field '" + field + "' " + what);
    };
    // Bounds are inclusive. Callers pass count - 1, so an empty table gives 0 to -1 and every
    // value is a fault.
    auto inRange = [&](const std::string& field, int32_t value, int32_t first, int32_t last) {
        if (value < first || value > last) fault(field, "is " + std::to_string(value) + Range(first, last));
    };

    const auto& skins = rules.weaponSkinNames;
    if (std::find(skins.begin(), skins.end(), level.skinName) == skins.end())
        fault("skinName", "'" + level.skinName + "' is not a weapon skin an opponent can carry");
    // Also catches a file that omits `health`: `Read` accepts the absence and leaves 0.
    if (level.health <= 0) fault("health", "is " + std::to_string(level.health) + "; must be above 0");
    if (level.damage < 0) fault("damage", "is " + std::to_string(level.damage) + "; must be 0 or more");
    // Written as a negated range so that NaN, for which every comparison is false, is a fault too.
    if (!(level.critRate >= 0 && level.critRate <= 1))
        fault("critRate", "is " + Text(level.critRate) + "; must be 0 to 1");
    if (!(level.critDamage >= 0)) fault("critDamage", "is " + Text(level.critDamage) + "; must be 0 or more");
    for (size_t k = 0; k < level.options.size(); ++k)
        inRange("options[" + std::to_string(k) + "]", level.options[k], 0, rules.optionCount - 1);
    inRange("optionLevel", level.optionLevel, 0, rules.optionLevelCount - 1);
    if (level.coinPrize < 0)
        fault("coinPrize", "is " + std::to_string(level.coinPrize) + "; must be 0 or more");
    inRange("skeletonIndex", level.skeletonIndex, 0, rules.enemySkinCount - 1);

    // Only the boss fight reads the hazard fields.
    if (mode == GameMode::BossMode) {
        if (std::find(kEnvironments.begin(), kEnvironments.end(), level.environment) == kEnvironments.end())
            fault("environment", "'" + level.environment + "' is not one of E0 to E9");
        inRange("enviLevel", level.enviLevel, 0, rules.maxEnviLevel);
    }
    return faults;
}

std::vector<std::string> LevelFiles::ValidateAll(const LevelContentRules& rules,
                                                 std::vector<LevelInfor>* levels) {
    std::vector<std::string> faults;
    // For faults found here and by `Check`, which does not log. Errors from `Load` are already
    // logged and are added to the list directly.
    auto fault = [&](std::string message) {
        engine::Log::Error(message);
        faults.push_back(std::move(message));
    };

    for (const ModeFileCount& expected : kFileCounts) {
        // The dereference relies on every row of `kFileCounts` naming a mode `LevelFolder` knows.
        const std::string folderName(*LevelFolder(expected.mode));
        const std::filesystem::path folder = std::filesystem::path(engine::Resources::Root()) / folderName;
        std::error_code error;
        // Sorted, because directory order is unspecified and the gap test needs ascending numbers.
        std::set<int32_t> numbers;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (const auto number = LevelNumber(entry.path().filename().string())) numbers.insert(*number);
        }
        // A folder that cannot be opened yields no entries, so the count fault below is reported
        // as well.
        if (error) fault("level folder " + folder.string() + " cannot be read: " + error.message());

        int32_t previous = 0;
        // For files 1, 2 and 5, number 5 follows 2 and the message names "Level3 to Level4"; for 1
        // and 3 it names only "Level2". Starting from 0 catches a missing Level1.
        for (int32_t number : numbers) {
            if (number > previous + 1)
                fault("level folder " + folder.string() + ": Level" + std::to_string(previous + 1) +
                      (number > previous + 2 ? " to Level" + std::to_string(number - 1) : "") +
                      " missing; files must be numbered from Level1 without gaps");
            previous = number;
        }
        const auto count = static_cast<int32_t>(numbers.size());
        // Files missing at the end leave no gap: a campaign of Level1 to Level399 is caught only
        // here.
        if (count < expected.atLeast || count > expected.atMost) {
            const std::string wanted = expected.atLeast == expected.atMost
                                           ? std::to_string(expected.atLeast)
                                           : "at least " + std::to_string(expected.atLeast);
            fault("level folder " + folder.string() + " holds " + std::to_string(count) +
                  " level files; needs " + wanted);
        }

        for (int32_t number : numbers) {
            const std::string resource = folderName + "/Level" + std::to_string(number);
            LevelLoad load = Load(resource);
            faults.insert(faults.end(), load.errors.begin(), load.errors.end());
            if (!load.Ok()) continue;
            for (std::string& message :
                 Check(*load.level, expected.mode, engine::Resources::PathOf(resource), rules))
                fault(std::move(message));
            // Appended even when `Check` found faults. The move comes last because `Check` still
            // reads the record.
            if (levels != nullptr) levels->push_back(std::move(*load.level));
        }
    }
    return faults;
}

}  // namespace game
