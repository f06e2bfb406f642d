#pragma once

// The one check of everything the game ships, run at start-up (window and simulator) and by
// `--check-content`: each file is read and checked on its own, then every name one file gives
// another (an enemy look's skeleton, a weapon skin's skin, state machine and icon, a level's
// look and weapon, a catalogue entry's icon, a sound clip) is looked up. Each problem names the
// file and the field.

#include <string>
#include <vector>

namespace game {

struct ContentCheck {
    std::vector<std::string> errors;   ///< each names the file and the field; empty when all is sound
    std::vector<std::string> summary;  ///< what was read, one line per kind of file
    bool Ok() const { return errors.empty(); }
};

/// Reads and checks the content under the current `engine::Resources` root. The skeletons and
/// state machines it reads stay in their caches, so the fights that follow do not read them
/// again. Never throws; the readers log each problem too.
ContentCheck CheckShippedContent();

/// The resource paths of the files with `extension` (".json", ".wav") in the content folder
/// `folder`, sorted, so that files nothing names are checked too. Shapes, skeletons and state
/// machines are named without ".json", sounds with their ".wav".
std::vector<std::string> ContentFolderFiles(const std::string& folder, const std::string& extension);

}  // namespace game
