#pragma once

#include <iosfwd>
#include <string>

namespace app {

/// `clashborn --headless --replay FILE`: plays the replay with no window on fresh temporary
/// progress and checks the state hash after every step against the recorded one, then the rounds
/// won and lost. Prints what it played on `out`; a file that cannot be played (cut short, other
/// content, edited) or a step whose hash differs goes to `err` with the file named. Returns the
/// exit code: 0 when everything matched, 1 otherwise.
int RunReplayCheck(const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace app
