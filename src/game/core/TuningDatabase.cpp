/*
 * Loads each tuning document into one database and collects problems as messages instead of
 * stopping at the first. LoadTuningDatabase visits the files in the fixed order of
 * ForEachTuningFile and passes each text through ReadTuningText, which parses it, reads it
 * strictly and checks its values. Checks that span files run last, because they compare behaviour
 * tables with command tables and need both to be sound. Callers then pick a record by reach class
 * through AiFor and DistanceFor.
 */
#include "game/core/TuningDatabase.h"

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace game {
namespace {

// Checks one behaviour set against one command table. Messages are filed under the behaviour file,
// and the command table appears only in their text.
void CheckSequencesPlay(const EnemyAIData& ai, std::string_view aiFile, const ComboData& combos,
                        std::string_view comboFile, std::vector<std::string>& errors) {
    ContentReport report{TuningFileName(aiFile), errors};
    const std::string tableName = TuningFileName(comboFile);
    auto plays = [&](const std::vector<Command>& coms) {
        // Entry 0 takes part as well, but with an empty sequence StartsWith rejects it, so a pure
        // fallback never counts as a match.
        for (size_t i = 0; i < combos.comboDatas.size(); ++i)
            if (StartsWith(coms, combos.comboDatas[i].coms)) return true;
        return false;
    };
    // The behaviour forces these single commands besides its tables.
    const std::pair<Command, const char*> forcedCommands[] = {
        {Command::Block, "Block"}, {Command::BackWard, "BackWard"}, {Command::Idle, "Idle"}};
    // Each is tested as a one-command sequence, so only an entry made of exactly that command
    // matches; a longer entry beginning with Block does not.
    for (const auto& [command, name] : forcedCommands)
        if (!plays({command}))
            report.FileError(std::string("the forced command ") + name + " selects no entry of " + tableName);
    for (const auto& [name, table] : NamedTables(ai))
        for (size_t i = 0; i < table->data.size(); ++i)
            if (!plays(table->data[i].coms))
                report.Error(FieldPath(ElementPath(FieldPath(name, "data"), i), "coms"),
                             "selects no entry of " + tableName + " (the fallback would play)");
}

}  // namespace

// The reference points into this database and is valid only as long as the database lives.
const EnemyAIData& TuningDatabase::AiFor(WeaponType type) const {
    switch (type) {
        case WeaponType::Near:
            return nearAi;
        case WeaponType::Far:
            return farAi;
        default:
            return normalAi;
    }
}

const DistanceData& TuningDatabase::DistanceFor(WeaponType type) const {
    switch (type) {
        case WeaponType::Near:
            return nearDistance;
        case WeaponType::Far:
            return farDistance;
        default:
            return normalDistance;
    }
}

std::string TuningFileName(std::string_view resourcePath) {
    return std::string(resourcePath) + ".json";
}

bool ParseTuningText(std::string_view text, engine::json::Json& out, ContentReport& report) {
    std::string error;
    if (engine::json::Parse(text, out, error)) return true;
    report.FileError("is " + error);
    return false;
}

void CheckTuningReferences(const TuningDatabase& db, std::vector<std::string>& errors) {
    const std::pair<std::string_view, const EnemyAIData*> sets[] = {{TuningFiles::NEAR_AI, &db.nearAi},
                                                                    {TuningFiles::FAR_AI, &db.farAi},
                                                                    {TuningFiles::NORMAL_AI, &db.normalAi}};
    // Both tables are tested for each set, so a sequence that matches in neither gives two
    // messages.
    for (const auto& [file, ai] : sets) {
        CheckSequencesPlay(*ai, file, db.enemyCombos, TuningFiles::ENEMY_COMBOS, errors);
        CheckSequencesPlay(*ai, file, db.bossCombos, TuningFiles::BOSS_COMBOS, errors);
    }
}

TuningLoadResult LoadTuningDatabase() {
    TuningLoadResult result;
    bool allRead = true;
    ForEachTuningFile(result.database, [&](std::string_view path, auto& record) {
        const std::string file = TuningFileName(path);
        const auto text = engine::Resources::LoadText(path);
        if (!text) {
            result.errors.push_back(file + ": missing or unreadable (looked in " +
                                    engine::Resources::PathOf(path) + ")");
            // This path returns before ReadTuningText, so the flag has to be cleared here.
            allRead = false;
            return;
        }
        // The read stands left of && so that it still runs after an earlier failure; swapped, the
        // first bad file would hide the problems of later ones.
        allRead = ReadTuningText(file, *text, record, result.errors) && allRead;
    });
    // References between files mean something only when every file read soundly.
    if (allRead) CheckTuningReferences(result.database, result.errors);
    for (const std::string& message : result.errors) engine::Log::Error(message);
    return result;
}

}  // namespace game
