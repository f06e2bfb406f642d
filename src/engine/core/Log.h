#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The diagnostic log: each line goes to stderr and into a bounded in-memory record that tests read.
/// `Info`, `Warning` and `Error` may be called from any thread; the rest is main thread only, at a
/// time no other thread writes.
class Log {
  public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    /// Lines recorded since the last Clear, oldest first, each prefixed "info: ", "warning: " or "error: ".
    static const std::vector<std::string>& Lines();
    /// True when a recorded line contains `fragment`.
    static bool Contains(std::string_view fragment);
    static void Clear();
    /// Whether lines are also written to stderr (on by default; tests may silence it).
    static void SetEcho(bool echo);

    /// `text` as a message may quote it: at most `maxBytes` bytes (cut at a character boundary,
    /// then "..."), control bytes shown as '?', so a bad input cannot flood or steer the terminal.
    /// Every line written is passed through this with a bound of `kMaxLineBytes`.
    static std::string Excerpt(std::string_view text, size_t maxBytes = 80);
    static constexpr size_t kMaxLineBytes = 2000;

  private:
    static void Write(std::string_view prefix, std::string_view message);
};

}  // namespace engine
