/*
 * Checks the values of tuning records that have already been read, one Validate overload per
 * record type. Each overload first runs CheckValues, the generic walk for non-finite floats and
 * invalid enumeration values, and then applies the record's own rules. Nothing is corrected and
 * nothing is thrown here for a bad value: a problem becomes a message with its field path in the
 * ContentReport, and checking goes on, so one run shows as many problems as possible. Helpers
 * therefore guard their own indexing instead of relying on earlier checks having passed.
 */
#include "game/core/TuningValidation.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"
#include "game/core/NameTables.h"

namespace game {
namespace {

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// Both ends are allowed. The condition is a negated "inside" test because NaN fails both
// comparisons; written as value < low || value > high, it would let NaN through. A NaN thus gets
// this message besides the one from CheckValues.
void CheckRange(float value, float low, float high, const std::string& path, ContentReport& report) {
    if (!(value >= low && value <= high))
        report.Error(path, "is " + FormatNumber(value) + ", outside [" + FormatNumber(low) + ", " +
                               FormatNumber(high) + "]");
}

void CheckNotEmpty(const std::string& text, const std::string& path, ContentReport& report) {
    if (text.empty()) report.Error(path, "must not be empty");
}

// An empty sequence is an error here, so a caller that permits one, as the command table does for
// its fallback, must skip the call.
void CheckSequence(const std::vector<Command>& coms, const std::string& path, ContentReport& report) {
    if (coms.empty()) report.Error(path, "must hold at least one command");
    for (size_t i = 0; i < coms.size(); ++i)
        if (coms[i] == Command::None)
            report.Error(ElementPath(path, i), "is None, which never enters a sequence");
}

// A wrong count is reported without ending the check, so the entries that are present are still
// examined.
void ValidateEnemySkins(const std::vector<EnemySkin>& skins, ContentReport& report) {
    if (skins.size() != kEnemySkinCount)
        report.Error("enemySkins", "holds " + std::to_string(skins.size()) +
                                       " entries; the game needs exactly " + std::to_string(kEnemySkinCount));
    std::set<std::string> names;
    for (size_t i = 0; i < skins.size(); ++i) {
        const std::string path = ElementPath("enemySkins", i);
        CheckNotEmpty(skins[i].skeleton, FieldPath(path, "skeleton"), report);
        CheckNotEmpty(skins[i].icon, FieldPath(path, "icon"), report);
        CheckNotEmpty(skins[i].enemyName, FieldPath(path, "enemyName"), report);
        // insert gives false in second when the name is already in the set, so the first user of a
        // name passes and later ones are reported. Empty names are kept out, or several blank
        // entries would also be reported as duplicates of each other.
        if (!skins[i].enemyName.empty() && !names.insert(skins[i].enemyName).second)
            report.Error(FieldPath(path, "enemyName"),
                         Quoted(skins[i].enemyName) + " is used by an earlier entry");
    }
}

// Checks the eight moves of one skin under the path of its damageData.
void ValidateDamageData(const DamageData& data, const std::string& path, ContentReport& report) {
    struct Move {
        const char* name;
        const SkillStruct& skill;
    };
    // Pairs each field with its name so that the report path matches the document. A move without
    // a row here gets no range or scale check. The rows hold references, so they must not outlive
    // data.
    const Move moves[] = {{"normalATDamage", data.normalATDamage},
                          {"forwardATDamage", data.forwardATDamage},
                          {"forward2ATDamage", data.forward2ATDamage},
                          {"backwardATDamage", data.backwardATDamage},
                          {"upATDamage", data.upATDamage},
                          {"normalKickDamage", data.normalKickDamage},
                          {"forwardKickDamage", data.forwardKickDamage},
                          {"jumpKickDamage", data.jumpKickDamage}};
    for (const Move& move : moves) {
        const std::string movePath = FieldPath(path, move.name);
        // A rate multiplies every strike of the move; beyond 5 one strike would end most fights.
        CheckRange(move.skill.damage, 0.f, 5.f, FieldPath(movePath, "damage"), report);
        // Only exactly 0 is refused; a negative scale passes.
        if (move.skill.xScaler == 0.f)
            report.Error(FieldPath(movePath, "xScaler"), "is 0, which hides the effect");
    }
}

// Checks a skin's option ids against the catalogue, and its optionLevel against the level list
// that each of those options uses.
void ValidateOptionIds(const Weapon& weapon, const OptionData& options, const std::string& path,
                       ContentReport& report) {
    for (size_t k = 0; k < weapon.options.size(); ++k) {
        const int32_t id = weapon.options[k];
        if (id < 0 || static_cast<size_t>(id) >= options.optionInfors.size()) {
            report.Error(ElementPath(FieldPath(path, "options"), k),
                         "is option id " + std::to_string(id) + "; ids run from 0 to " +
                             std::to_string(static_cast<int>(options.optionInfors.size()) - 1));
            // The id is used as an index just below, so an invalid one has to leave the loop turn
            // here.
            continue;
        }
        // The list depends on the option, so the same optionLevel can be right for one option and
        // wrong for another. With optionLevel 3, a list of four levels accepts it and a list of
        // three reports it. Two failing options give two messages on the same path.
        const auto& levels = options.optionInfors[static_cast<size_t>(id)].isType1
                                 ? options.optionLevelsType1
                                 : options.optionLevelsType2;
        if (weapon.optionLevel < 0 || static_cast<size_t>(weapon.optionLevel) >= levels.size())
            report.Error(FieldPath(path, "optionLevel"),
                         "is " + std::to_string(weapon.optionLevel) + "; option id " + std::to_string(id) +
                             " has levels 0 to " + std::to_string(static_cast<int>(levels.size()) - 1));
    }
}

// Takes the option data as well, because a skin's option ids and level are positions in its lists.
void ValidateWeapons(const WeaponData& data, const OptionData& options, ContentReport& report) {
    if (data.weaponDatas.empty()) report.Error("skinData.weaponDatas", "must hold at least one skin");
    std::set<std::string> skins;
    for (size_t i = 0; i < data.weaponDatas.size(); ++i) {
        const Weapon& weapon = data.weaponDatas[i];
        const std::string path = ElementPath("skinData.weaponDatas", i);
        CheckNotEmpty(weapon.name, FieldPath(path, "name"), report);
        // An unknown name is reported as such and never enters the set, so repeating it gives the
        // same message again and not one about duplicates.
        if (!IsNameIn<SkinNames>(weapon.skinName))
            report.Error(FieldPath(path, "skinName"), Quoted(weapon.skinName) + " is not a skin name");
        else if (!skins.insert(weapon.skinName).second)
            report.Error(
                FieldPath(path, "skinName"),
                Quoted(weapon.skinName) + " is used by an earlier skin; level files find skins by it");
        if (!IsNameIn<Prefix>(weapon.prefix))
            report.Error(FieldPath(path, "prefix"), Quoted(weapon.prefix) + " is not a weapon prefix");
        CheckNotEmpty(weapon.controller, FieldPath(path, "controller"), report);
        CheckNotEmpty(weapon.icon, FieldPath(path, "icon"), report);
        ValidateDamageData(weapon.damageData, FieldPath(path, "damageData"), report);
        if (weapon.star < 1 || weapon.star > 5)
            report.Error(FieldPath(path, "star"),
                         "is " + std::to_string(weapon.star) + "; stars run from 1 to 5");
        // Negated like the range test, so NaN is refused along with 0 and negative scales.
        if (!(weapon.scaler > 0.f)) report.Error(FieldPath(path, "scaler"), "must be above 0");
        ValidateOptionIds(weapon, options, path, report);
        if (weapon.buyCost < 0) report.Error(FieldPath(path, "buyCost"), "must not be negative");
        // Both ends are valid: 0 asks for no passed level, and kMaxLevelCondition itself is
        // accepted.
        if (weapon.levelCondition < 0 || weapon.levelCondition > kMaxLevelCondition)
            report.Error(FieldPath(path, "levelCondition"), "is " + std::to_string(weapon.levelCondition) +
                                                                "; it runs from 0 to " +
                                                                std::to_string(kMaxLevelCondition));
    }
}

// Health must be strictly positive, while damage and critDamage may be 0. The negated comparisons
// also catch NaN.
void ValidateBaseStats(const PlayerData& data, ContentReport& report) {
    if (!(data.health > 0.f)) report.Error("basePlayerData.health", "must be above 0");
    if (!(data.damage >= 0.f)) report.Error("basePlayerData.damage", "must not be negative");
    CheckRange(data.critRate, 0.f, 1.f, "basePlayerData.critRate", report);
    if (!(data.critDamage >= 0.f)) report.Error("basePlayerData.critDamage", "must not be negative");
    // The list needs one entry for each slot, since ValidateOptions lets an optionIndex be
    // anything from 0 to kOptionSlotCount - 1.
    if (data.options.size() != static_cast<size_t>(kOptionSlotCount))
        report.Error("basePlayerData.options", "holds " + std::to_string(data.options.size()) +
                                                   " slots; a fighter has exactly " +
                                                   std::to_string(kOptionSlotCount));
}

// Both bounds are fractions from 0 to 1. Equal bounds are accepted; a pair such as min 0.3 and max
// 0.2 is reported on min, even though each value is in range by itself.
void ValidateOptionLevels(const std::vector<OptionLevel>& levels, const std::string& path,
                          ContentReport& report) {
    if (levels.empty()) report.Error(path, "must hold at least one level");
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string levelPath = ElementPath(path, i);
        CheckRange(levels[i].min, 0.f, 1.f, FieldPath(levelPath, "min"), report);
        CheckRange(levels[i].max, 0.f, 1.f, FieldPath(levelPath, "max"), report);
        if (levels[i].min > levels[i].max) report.Error(FieldPath(levelPath, "min"), "is above max");
    }
}

// The two level lists are checked separately, and each must have at least one level whether or not
// an option uses it.
void ValidateOptions(const OptionData& options, ContentReport& report) {
    ValidateOptionLevels(options.optionLevelsType1, "optionData.optionLevelsType1", report);
    ValidateOptionLevels(options.optionLevelsType2, "optionData.optionLevelsType2", report);
    for (size_t i = 0; i < options.optionInfors.size(); ++i) {
        const int32_t slot = options.optionInfors[i].optionIndex;
        if (slot < 0 || slot >= kOptionSlotCount)
            report.Error(FieldPath(ElementPath("optionData.optionInfors", i), "optionIndex"),
                         "is " + std::to_string(slot) + "; option slots run from 0 to " +
                             std::to_string(kOptionSlotCount - 1));
    }
}

}  // namespace

// The size test must come before std::equal, which reads entry.size() elements from sequence and
// would run past a shorter one. For example, {Block, Idle} starts with {Block}, but {Block} does
// not start with {Block, Idle}. An empty entry matches nothing, which keeps a fallback without
// commands from matching every sequence.
bool StartsWith(const std::vector<Command>& sequence, const std::vector<Command>& entry) {
    return !entry.empty() && entry.size() <= sequence.size() &&
           std::equal(entry.begin(), entry.end(), sequence.begin());
}

// The empty path makes field paths start at the document root. ValidateWeapons uses optionData
// before ValidateOptions has checked it, which works because it tests each index itself.
void Validate(const GameConfig& config, ContentReport& report) {
    CheckValues(config, "", report);
    ValidateEnemySkins(config.enemySkins, report);
    ValidateWeapons(config.skinData, config.optionData, report);
    ValidateBaseStats(config.basePlayerData, report);
    ValidateOptions(config.optionData, report);
}

// Each zone multiplier may run from 0, which cancels the damage, to 5.
void Validate(const DamageCharacterDamage& damage, ContentReport& report) {
    CheckValues(damage, "", report);
    CheckRange(damage.Damage_Head, 0.f, 5.f, "Damage_Head", report);
    CheckRange(damage.Damage_Body, 0.f, 5.f, "Damage_Body", report);
    CheckRange(damage.Damage_Hand, 0.f, 5.f, "Damage_Hand", report);
    CheckRange(damage.Damage_Leg, 0.f, 5.f, "Damage_Leg", report);
}

// Checks each entry by itself and then against the entries after it, since order decides which one
// plays.
void Validate(const ComboData& combos, ContentReport& report) {
    CheckValues(combos, "", report);
    const auto& entries = combos.comboDatas;
    if (entries.empty()) report.Error("comboDatas", "must hold at least the fallback entry");
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string path = ElementPath("comboDatas", i);
        if (!IsNameIn<Parameters>(entries[i].parameter))
            report.Error(FieldPath(path, "parameter"),
                         Quoted(entries[i].parameter) + " is not a state-machine trigger");
        // The fallback (entry 0) may have no sequence; any other entry without one never plays.
        if (i > 0 || !entries[i].coms.empty())
            CheckSequence(entries[i].coms, FieldPath(path, "coms"), report);
        // The last matching entry wins, so a later entry that matches the same commands hides this one.
        for (size_t j = i + 1; i > 0 && j < entries.size(); ++j) {
            // An entry is hidden when a later one equals it or is a prefix of it. If entry 1 is
            // {Block, Idle} and entry 2 is {Block}, whatever matches entry 1 also matches entry 2,
            // and the later one wins. In the opposite order both can play, because {Block} alone
            // does not match the longer entry. The i > 0 in the loop condition exempts the
            // fallback.
            if (StartsWith(entries[i].coms, entries[j].coms)) {
                report.Error(FieldPath(path, "coms"), "never plays: " + ElementPath("comboDatas", j) +
                                                          " comes later and matches the same commands");
                // One later entry is enough to hide this one, so only the first is named.
                break;
            }
        }
    }
}

// Neighbours are compared in pairs and must strictly decrease: 5, 4, 4, 2, 1 is reported at
// range3. Given that order, testing range5 against 0 is enough to keep all five from being
// negative.
void Validate(const DistanceData& distance, ContentReport& report) {
    CheckValues(distance, "", report);
    const DistanceInfor& d = distance.distance;
    const float ranges[] = {d.range1, d.range2, d.range3, d.range4, d.range5};
    for (int i = 0; i + 1 < 5; ++i)
        if (!(ranges[i] > ranges[i + 1]))
            report.Error(
                "distance.range" + std::to_string(i + 2),
                "must be below range" + std::to_string(i + 1) + " (thresholds run from far to near)");
    if (!(d.range5 >= 0.f)) report.Error("distance.range5", "must not be negative");
}

// Applies the same rules to each table that NamedTables lists: valid sequences, rates from 0 to 1,
// and a total of 1.
void Validate(const EnemyAIData& ai, ContentReport& report) {
    CheckValues(ai, "", report);
    for (const auto& [name, table] : NamedTables(ai)) {
        const std::string path = FieldPath(name, "data");
        if (table->data.empty()) report.Error(path, "must hold at least one entry");
        // Summed in double so that rounding while adding float rates stays far below the
        // tolerance.
        double sum = 0;
        for (size_t i = 0; i < table->data.size(); ++i) {
            const std::string entry = ElementPath(path, i);
            CheckSequence(table->data[i].coms, FieldPath(entry, "coms"), report);
            CheckRange(table->data[i].rate, 0.f, 1.f, FieldPath(entry, "rate"), report);
            sum += table->data[i].rate;
        }
        // Rates of 0.5, 0.3 and 0.1 add up to 0.9 and are reported, while three rates of 0.33333
        // miss 1 by about 0.00001 and pass. An empty table is left out because it already has its
        // own message, and its sum of 0 would add a second one.
        if (!table->data.empty() && std::abs(sum - 1.0) > kRateSumTolerance)
            report.Error(path, "rates add up to " + FormatNumber(sum) + ", not 1");
    }
}

// This document is a bare list, so the paths start with an element index instead of a field name.
// An empty list is accepted.
void Validate(const std::vector<ClipInfor>& clips, ContentReport& report) {
    CheckValues(clips, "", report);
    for (size_t i = 0; i < clips.size(); ++i) {
        const std::string path = ElementPath("", i);
        CheckNotEmpty(clips[i].clip, FieldPath(path, "clip"), report);
        // A name too long for the system is no shipped sound either: asked without throwing.
        if (!clips[i].clip.empty() && !engine::FileSystem::Exists(engine::Resources::PathOf(clips[i].clip)))
            report.Error(FieldPath(path, "clip"),
                         "names '" + engine::Log::Excerpt(clips[i].clip) + "', which is not a shipped sound");
        // Volume is checked even when the clip name was refused, so both problems show up in one
        // run.
        CheckRange(clips[i].volume, 0.f, 1.f, FieldPath(path, "volume"), report);
    }
}

// The three modes follow the same rules, so one loop covers them, and the mode name starts the
// field path.
void Validate(const AiBandData& bands, ContentReport& report) {
    CheckValues(bands, "", report);
    const std::pair<const char*, const std::vector<AiBand>*> modes[] = {
        {"campaign", &bands.campaign}, {"survival", &bands.survival}, {"boss", &bands.boss}};
    for (const auto& [name, list] : modes) {
        if (list->empty()) report.Error(name, "must hold at least one band");
        for (size_t i = 0; i < list->size(); ++i) {
            const AiBand& band = (*list)[i];
            const std::string path = ElementPath(name, i);
            // Together with the next test this makes the starting levels begin at 0 and strictly
            // rise. Levels 0, 10, 10 are reported at the third band, because only direct
            // neighbours are compared.
            if (i == 0 && band.fromLevel != 0)
                report.Error(FieldPath(path, "fromLevel"), "must be 0: the first band starts the mode");
            if (i > 0 && band.fromLevel <= (*list)[i - 1].fromLevel)
                report.Error(FieldPath(path, "fromLevel"),
                             "must be above the band before (bands run in level order)");
            // Both limits are allowed, so a pause of exactly kFastestDecision passes.
            CheckRange(band.timeWaitCombo, kFastestDecision, 5.f, FieldPath(path, "timeWaitCombo"), report);
            // The step back when the watched fighter strikes nearby is drawn above the block.
            CheckRange(band.blockChance, 0.f, kMostBlockChance, FieldPath(path, "blockChance"), report);
        }
    }
}

// Each prefix may appear once; the set remembers those already met, and the first entry with a
// prefix is the one accepted.
void Validate(const WeaponFamilyData& data, ContentReport& report) {
    CheckValues(data, "", report);
    std::set<std::string> seen;
    for (size_t i = 0; i < data.families.size(); ++i) {
        const WeaponFamilyBalance& family = data.families[i];
        const std::string path = ElementPath("families", i);
        if (!IsNameIn<Prefix>(family.prefix))
            report.Error(FieldPath(path, "prefix"), Quoted(family.prefix) + " is not a weapon family");
        else if (!seen.insert(family.prefix).second)
            report.Error(FieldPath(path, "prefix"), Quoted(family.prefix) + " is listed by an earlier entry");
        // Beyond half or double a family would be another fight, not the same level evened out.
        CheckRange(family.health, 0.5f, 2.f, FieldPath(path, "health"), report);
        // Health and damage have separate limits, so a family may have 2 for one and 0.5 for the
        // other.
        CheckRange(family.damage, 0.5f, 2.f, FieldPath(path, "damage"), report);
    }
}

}  // namespace game
