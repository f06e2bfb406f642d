#pragma once

// A data folder under TMPDIR (so a figure can be taken on the disk the game writes to), with the
// process-wide store opened in it; removed at the end.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "engine/storage/KeyValueStore.h"

namespace bench {

class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "clashborn-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        path_ = pattern;
        ::setenv("CLASHBORN_DATA_DIR", path_.c_str(), 1);
        engine::Application::ResetForTests();
        auto store = std::make_unique<engine::KeyValueStore>();
        if (!store->Open(path_ + "/progress.db")) path_.clear();
        engine::KeyValueStore::SetShared(std::move(store));
    }
    ~BenchFolder() {
        engine::KeyValueStore::SetShared(nullptr);
        ::unsetenv("CLASHBORN_DATA_DIR");
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    bool Ok() const { return !path_.empty(); }
    /// True when the folder is there; otherwise the benchmark is skipped with a message.
    bool Ready(benchmark::State& state) const {
        if (!Ok()) state.SkipWithError("no data folder");
        return Ok();
    }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace bench
