#pragma once

// The content check behind `clashborn --headless --check-content` and every start-up: loads
// every shipped content file, checks it and every name the files give each other.

#include <ostream>

namespace app {

/// Loads and checks the shipped content from the current assets folder. Writes one summary line
/// per file to `out` and every problem to `err`. Returns the exit code: 0 when all is sound, 1
/// otherwise.
int RunCheckContent(std::ostream& out, std::ostream& err);

/// The check every other mode runs before it starts: true when the content is sound; else the
/// first problem (naming the file and the field) and the count of the others go to `err`.
bool ContentSoundAtStartUp(std::ostream& err);

}  // namespace app
