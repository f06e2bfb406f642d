/*
 * Reads whole text files and replaces them so that the target holds either the old or the new
 * text. WriteTextAtomic fills a temporary file beside the target and renames it into place; an
 * interrupted write can leave that file behind for RemoveLeftoverTemporaries to find by its name.
 * Tests can arm one failure, which the first matching write step uses up. Failed system calls are
 * described from errno, so it has to be read before another call changes it.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::optional<FileSystem::WriteStep>& ForcedFailure() {
    static std::optional<FileSystem::WriteStep> step;
    return step;
}

// True when the forced failure is at `step`; consumes it and sets errno like a real refusal.
bool Forced(FileSystem::WriteStep step) {
    // An empty optional equals no step. A failure armed for a step that is not reached, such as
    // Sync in a write that is not durable, stays armed for a later write.
    if (ForcedFailure() != step) return false;
    ForcedFailure().reset();
    errno = EIO;
    return true;
}

// mkostemp replaces the six X with letters and digits.
constexpr const char* kTemporarySuffix = ".XXXXXX";

bool IsTemporaryOf(const std::string& name, const std::string& base) {
    // For base "a.txt" this is 5 + 7 = 12: "a.txt.Ab12Cd" fits, while "a.txt.corrupt" from
    // MoveAside has 13 characters and is left alone.
    const size_t length = base.size() + std::strlen(kTemporarySuffix);
    if (name.size() != length || name.compare(0, base.size(), base) != 0 || name[base.size()] != '.')
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(base.size()) + 1, name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string Reason() {
    return std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent path and lies in the current folder.
    return folder.empty() ? "." : folder;
}

// One write may take only part of the text, so the loop goes on from done; a call interrupted by a
// signal is repeated.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so one is supplied for the caller's message.
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is not a failed write.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> FileSystem::ReadText(const std::string& path, size_t maxBytes) {
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe; the
    // regular-file check then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        Log::Warning("cannot read " + path + ": " + Reason());
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Warning("cannot read " + path + ": not a regular file");
        ::close(fd);
        return std::nullopt;
    }
    // Read straight into the text, sized as fstat says and grown when the file grew since; one
    // byte past the bound is asked for, so a file longer than it is refused.
    const size_t asked = maxBytes + (maxBytes < std::numeric_limits<size_t>::max() ? 1 : 0);
    std::string text;
    size_t done = 0;
    // The spare byte lets the end be found without growing: a 10-byte file gets 11 bytes, the
    // first read fills 10 and the next returns 0.
    text.resize(std::min(static_cast<size_t>(std::max<off_t>(info.st_size, 0)) + 1, asked));
    while (true) {
        // A full buffer is still shorter than asked here, because reaching asked exceeds maxBytes
        // and returns below. The read therefore has room, and 0 really means end of file.
        if (done == text.size()) text.resize(std::min(text.size() * 2, asked));
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Log::Warning("cannot read " + path + ": " + Reason());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
        if (done > maxBytes) {
            Log::Warning("refused to read " + path + ": longer than " + std::to_string(maxBytes) + " bytes");
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    // Cuts off the unused tail of the buffer.
    text.resize(done);
    return text;
}

bool FileSystem::WriteTextAtomic(const std::string& path, const std::string& text, Durability durability) {
    // Same folder as the target, so the rename stays within one file system.
    std::string temp = path + kTemporarySuffix;
    // mkostemp writes the chosen name into temp, which the later unlink and rename use.
    const int fd = Forced(WriteStep::Create) ? -1 : ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("cannot write " + path + ": temporary file not created: " + Reason());
        return false;
    }
    int openFd = fd;
    const auto fail = [&](const char* step) {
        // Taken first, since close and unlink may overwrite errno.
        const std::string why = Reason();
        if (openFd >= 0) ::close(openFd);
        ::unlink(temp.c_str());
        Log::Error("cannot write " + path + ": " + step + " failed: " + why + "; the old file is kept");
        return false;
    };
    if (Forced(WriteStep::Write) || !WriteAll(fd, text)) return fail("writing");
    const bool durable = durability == Durability::Durable;
    // The data must reach the disk before the rename, or a power loss could leave the new name on
    // incomplete content.
    if (durable && (Forced(WriteStep::Sync) || ::fsync(fd) != 0)) return fail("flushing");
    // Cleared before closing, so fail does not close the descriptor a second time when close
    // reports an error.
    openFd = -1;
    if (::close(fd) != 0) return fail("closing");
    // rename replaces an existing target in one step, so a reader finds the old file or the new
    // one.
    if (Forced(WriteStep::Rename) || std::rename(temp.c_str(), path.c_str()) != 0) return fail("renaming");
    if (durable) SyncFolder(FolderOf(path));
    return true;
}

bool FileSystem::MakeDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    std::error_code notAFolder;
    // The outcome is judged by whether the folder is there, so one that already existed counts as
    // success.
    if (std::filesystem::is_directory(path, notAFolder)) return true;
    Log::Error("cannot create folder " + path + ": " + (error ? error.message() : "a file is in the way"));
    return false;
}

bool FileSystem::Exists(const std::string& path) {
    std::error_code error;
    // The link itself is examined, not its target, so a dangling symbolic link exists.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Must not run during a write to the same path, whose temporary file has a matching name.
int FileSystem::RemoveLeftoverTemporaries(const std::string& path) {
    const std::filesystem::path target(path);
    const std::string base = target.filename().string();
    std::error_code error;
    int removed = 0;
    // A folder that cannot be opened gives an empty iteration and a result of 0.
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), error)) {
        if (!entry.is_regular_file(error) || !IsTemporaryOf(entry.path().filename().string(), base)) continue;
        if (std::filesystem::remove(entry.path(), error)) ++removed;
    }
    if (removed > 0)
        Log::Info("removed " + std::to_string(removed) + " temporary file(s) of " + path +
                  " left by an interrupted write");
    return removed;
}

std::string FileSystem::MoveAside(const std::string& path) {
    const std::string aside = path + ".corrupt";
    // An earlier ".corrupt" file of the same name is replaced, so only the latest one is kept.
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error("cannot move damaged " + path + " aside to " + aside + ": " + Reason());
        return "";
    }
    Log::Warning("moved damaged " + path + " aside to " + aside);
    return aside;
}

void FileSystem::FailNextWriteForTests(std::optional<WriteStep> step) {
    // Passing nullopt disarms a failure that has not been used.
    ForcedFailure() = step;
}

}  // namespace engine
