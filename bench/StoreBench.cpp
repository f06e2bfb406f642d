// Latency of one progress setter written through to disk, then read back, as the game does on
// every coin or counter change. The goal is a 99th percentile under 100 microseconds.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "LatencyPercentiles.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// The folder follows TMPDIR, so the figure can be taken on the disk the game writes to.
void BM_StoreSetter(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "clashborn-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        engine::KeyValueStore store;
        if (!store.Open(folder + "/progress.db")) {
            state.SkipWithError("store did not open");
            return;
        }
        bench::LatencyPercentiles latency;
        int coins = 0;
        for (auto _ : state) {
            latency.Time([&] {
                store.SetInt("Coin", ++coins);
                benchmark::DoNotOptimize(store.GetInt("Coin"));
            });
        }
        latency.Report(state);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreSetter)->Unit(benchmark::kMicrosecond);

}  // namespace
