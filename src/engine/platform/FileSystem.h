#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

/// Whole-file text reading and writing for the player's files. A write is atomic: after a crash
/// or a failed write the file holds either its old text or the new one, never a mix.
class FileSystem {
  public:
    /// The steps of `WriteTextAtomic`, for tests that force one of them to fail.
    enum class WriteStep { Create, Write, Sync, Rename };

    /// The whole text of the regular file at `path`, or nothing (with a log line naming the file)
    /// when it is missing, unreadable, not a regular file or longer than `maxBytes` bytes. Never
    /// blocks on a pipe or device put in the file's place.
    static std::optional<std::string> ReadText(const std::string& path, size_t maxBytes);
    /// Whether a write must be on the disk before it counts, so a power cut cannot undo it, or may
    /// wait in the system's cache: for text that is made again, the same, should a power cut lose it.
    enum class Durability { Durable, Remade };

    /// Replaces the file at `path` with `text`: written to a temporary file in the same folder,
    /// flushed to disk (unless `Remade`), then renamed over the target. On failure returns false
    /// with a log line; the old file is untouched and the temporary file removed. Either way a
    /// crash of the program leaves the old text or the new one.
    static bool WriteTextAtomic(const std::string& path, const std::string& text,
                                Durability durability = Durability::Durable);
    /// Creates the folder and its missing parents; true when it exists afterwards.
    static bool MakeDirectories(const std::string& path);
    /// True when anything (file or folder) exists at `path`.
    static bool Exists(const std::string& path);
    /// Removes the temporary files that a `WriteTextAtomic(path, ...)` cut short by a crash left
    /// beside `path`; returns how many were removed.
    static int RemoveLeftoverTemporaries(const std::string& path);
    /// Renames a damaged file to `path + ".corrupt"` (replacing an older one) so a fresh file can
    /// take its place while the old bytes stay for inspection. Returns the new name, or the empty
    /// text with a log line when the rename fails.
    static std::string MoveAside(const std::string& path);

    /// Makes the next `WriteTextAtomic` that reaches `step` fail there as if the system had refused
    /// it (the forced failure is then used up); nullopt cancels it. Tests only.
    static void FailNextWriteForTests(std::optional<WriteStep> step);
};

}  // namespace engine
