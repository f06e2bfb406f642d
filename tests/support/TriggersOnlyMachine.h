#pragma once

// A state machine for tests of the command executor and its callers: one "idle" state and every
// trigger the command tables name, so a test sees which trigger a fighter fired.

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/StateMachineAsset.h"
#include "game/core/NameTables.h"

namespace testsupport {

inline std::shared_ptr<const engine::StateMachineAsset> TriggersOnlyMachine() {
    std::string params;
    for (std::string_view p : game::Parameters::ALL)
        params += std::string(params.empty() ? "" : ",") + "{\"name\":\"" + std::string(p) +
                  "\",\"type\":\"trigger\"}";
    return engine::StateMachineAsset::Load(
        "{\"parameters\":[" + params +
            "],\"defaultState\":\"idle\",\"states\":[{\"name\":\"idle\",\"animation\":\"x\"}],"
            "\"transitions\":[]}",
        "test");
}

}  // namespace testsupport
