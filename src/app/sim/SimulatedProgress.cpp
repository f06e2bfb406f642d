#include "app/sim/SimulatedProgress.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/Application.h"
#include "engine/storage/KeyValueStore.h"

namespace app {
namespace {

constexpr const char* kDataFolderVariable = "CLASHBORN_DATA_DIR";

std::string NewTemporaryFolder() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "clashborn-sim-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) return pattern;
    return {};
}

}  // namespace

SimulatedProgress::SimulatedProgress(const std::optional<std::string>& dataFolder) {
    if (const char* before = ::getenv(kDataFolderVariable)) previous_ = before;
    temporary_ = !dataFolder.has_value();
    folder_ = temporary_ ? NewTemporaryFolder() : *dataFolder;
    if (folder_.empty()) return;  // never the player's own folder
    // A match inside a career plays on the career's folder, already in use: its open store is
    // kept, sparing a close (with its write-back to the file) and an open per match.
    switched_ = !previous_ || *previous_ != folder_;
    if (!switched_) return;
    ::setenv(kDataFolderVariable, folder_.c_str(), 1);
    engine::Application::ResetForTests();
    engine::KeyValueStore::SetShared(nullptr);
}

SimulatedProgress::~SimulatedProgress() {
    if (folder_.empty() || !switched_) return;
    engine::KeyValueStore::SetShared(nullptr);
    if (previous_)
        ::setenv(kDataFolderVariable, previous_->c_str(), 1);
    else
        ::unsetenv(kDataFolderVariable);
    if (temporary_ && !folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

}  // namespace app
