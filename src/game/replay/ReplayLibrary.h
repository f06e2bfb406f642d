#pragma once

// The last fights' replays in the data folder: "replays/fight-000001.replay", numbered in the
// order they were played; keeping a new one removes the oldest beyond the kept count.

#include <string>
#include <vector>

#include "game/replay/Replay.h"

namespace game {

class ReplayLibrary {
  public:
    /// The folder under the data folder ("<data>/replays").
    static std::string Folder();
    /// The kept replay files, oldest first.
    static std::vector<std::string> Files();
    /// Writes `replay` as the newest file and removes the oldest ones beyond `kept`; the new
    /// file's path, or the empty text (with a log line) when it could not be written.
    static std::string Keep(const Replay& replay, int kept);
};

}  // namespace game
