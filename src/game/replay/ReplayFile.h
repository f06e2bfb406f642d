#pragma once

// Replay files: a JSON document with the fight's start, its result and one text per step
// ("bits:hash", or "bits:hash:horizontal:vertical" while the stick is off centre; bits and hash
// in hexadecimal). Files of the older formats (no on-screen button presses; the first also no
// boss start health and no training fights) are still read. Reading checks every field and the content the
// replay was made with; a file that is cut short, from other content or edited by hand is refused with a
// message that names the file and what is wrong.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/replay/Replay.h"

namespace game {

/// The largest replay file read (about four hours of fighting).
inline constexpr size_t kMaxReplayBytes = 32u << 20;

/// The file's text.
std::string ReplayText(const Replay& replay);
/// A hash or random state as the file writes it: sixteen hexadecimal digits.
std::string HexDigits(std::uint64_t value);

/// The replay in `text` (from the file `file`, for messages), or nothing with `error` set. A
/// replay made with content other than `content` is refused: another version is named as such
/// (older or newer), the same version with other files as changed content.
std::optional<Replay> ParseReplay(std::string_view text, const std::string& file,
                                  const ContentVersion& content, std::string& error);

/// Reads and parses the file at `path` (at most `kMaxReplayBytes`).
std::optional<Replay> LoadReplay(const std::string& path, const ContentVersion& content, std::string& error);
/// Writes the file atomically; false (with a log line) when it could not be written.
bool SaveReplay(const std::string& path, const Replay& replay);

}  // namespace game
