/*
 * Matches buffered commands against a table by prefix: CompareCombo is the basic test, GetCombo
 * uses it to pick an entry, and IsUnextendable to tell whether waiting could still change that
 * pick.
 */
#include "game/input/GameHelper.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

int GameHelper::CompareCombo(const std::vector<Command>& coms, const std::vector<Command>& data) {
    if (data.empty() || coms.size() < data.size()) return 0;
    return std::equal(data.begin(), data.end(), coms.begin()) ? static_cast<int>(data.size()) : 0;
}

const Combo& GameHelper::GetCombo(const std::vector<Command>& coms, const ComboData& table) {
    if (table.comboDatas.empty()) {
        static const Combo none;
        static bool logged = false;
        if (!logged) engine::Log::Error("command table has no entry: nothing can play");
        logged = true;
        return none;
    }
    size_t chosen = 0;
    // A later match overwrites an earlier one, and no match leaves index 0.
    for (size_t i = 0; i < table.comboDatas.size(); ++i)
        if (CompareCombo(coms, table.comboDatas[i].coms) > 0) chosen = i;
    return table.comboDatas[chosen];
}

bool GameHelper::IsUnextendable(const std::vector<Command>& coms, const ComboData& table) {
    bool matched = false;
    for (const Combo& entry : table.comboDatas) {
        // With entries {A} and {A, A}, a buffer of {A} stops here, while {A, A} gets past and
        // matches.
        if (entry.coms.size() > coms.size() && std::equal(coms.begin(), coms.end(), entry.coms.begin()))
            return false;
        matched = matched || CompareCombo(coms, entry.coms) > 0;
    }
    return matched;
}

}  // namespace game
