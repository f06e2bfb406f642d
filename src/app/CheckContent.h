#pragma once

// The content check behind `clashborn --headless --check-content`: loads every shipped content
// file, checks it, and prints what it found.

#include <ostream>

namespace app {

/// Loads and checks the shipped content from the current assets folder. Writes one summary line
/// per file to `out` and every problem to `err`. Returns the exit code: 0 when all is sound, 1
/// otherwise.
int RunCheckContent(std::ostream& out, std::ostream& err);

}  // namespace app
