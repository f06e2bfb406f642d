#pragma once

// The replay settings shipped in "replay/ReplaySettings": the content version (raised whenever a
// change of content or fight logic makes old replays play differently) and how many of the last
// fights the window keeps as replays.

#include <cstdint>
#include <string>
#include <vector>

#include "game/replay/Replay.h"

namespace game {

struct ReplaySettings {
    int32_t contentVersion = 1;
    int32_t keptFights = 20;  ///< replays kept in the data folder, 1 to 1000
};

struct ReplaySettingsResult {
    ReplaySettings settings;
    std::vector<std::string> errors;  ///< each names the file and the field
};

/// Reads and checks the shipped settings.
ReplaySettingsResult LoadReplaySettings();

/// The shipped content's version and the fingerprint of every file under the assets folder
/// (their paths and bytes). Worked out once per assets folder and process.
ContentVersion ShippedContentVersion(const ReplaySettings& settings);

}  // namespace game
