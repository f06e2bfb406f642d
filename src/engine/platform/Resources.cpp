/*
 * Turns a resource path into a file path under the assets folder and reads that file whole into a
 * string. PathOf asks Root again on each call and nothing is cached, so a folder given to SetRoot
 * applies from the next load on. The override is one process-wide string without a lock, so
 * SetRoot must not run while another thread loads.
 */
#include "engine/platform/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

// No shipped resource comes near this; a larger file is damaged or not ours.
constexpr std::uintmax_t kMaxResourceBytes = 16u * 1024u * 1024u;

std::string& OverrideRoot() {
    static std::string root;
    return root;
}

}  // namespace

std::string Resources::Root() {
    if (!OverrideRoot().empty()) return OverrideRoot();
    if (const char* env = std::getenv("CLASHBORN_ASSETS"); env != nullptr && *env != '\0') return env;
    return CLASHBORN_SOURCE_ASSETS;
}

void Resources::SetRoot(std::string root) {
    OverrideRoot() = std::move(root);
}

std::string Resources::PathOf(std::string_view resourcePath) {
    std::filesystem::path path = std::filesystem::path(Root()) / std::filesystem::path(resourcePath);
    // A dot in the last part of the path counts as an extension: "Level1" becomes "Level1.json",
    // but "Level1.5" stays as it is.
    if (!path.has_extension()) path += ".json";
    return path.string();
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    const std::string path = PathOf(resourcePath);
    // One open, one size and one read straight into the text: start-up reads some 900 files.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    // Opening a folder read-only succeeds, so the file type has to be checked as well.
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0) ::close(fd);
        Log::Error("resource '" + std::string(resourcePath) + "' not found at " + path);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxResourceBytes) {
        ::close(fd);
        Log::Error("resource " + path + " is larger than 16 MiB; refused");
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        // A signal came before any byte was read; try again at the same offset.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            Log::Error("resource " + path + " could not be read");
            return std::nullopt;
        }
        // The file shrank after fstat; the resize below cuts off the zero bytes that were not
        // filled.
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(done);
    return text;
}

}  // namespace engine
