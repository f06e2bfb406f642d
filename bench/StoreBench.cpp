// Latency of one progress setter written through to disk, then read back, as the game does on
// every coin or counter change. The goal is a 99th percentile under 100 microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"

namespace {

double PercentileMicros(std::vector<double> nanos, double fraction) {
    if (nanos.empty()) return 0;
    const auto index = static_cast<size_t>(fraction * static_cast<double>(nanos.size() - 1));
    std::nth_element(nanos.begin(), nanos.begin() + static_cast<std::ptrdiff_t>(index), nanos.end());
    return nanos[index] / 1000.0;
}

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
        std::vector<double> nanos;
        nanos.reserve(1 << 20);
        int coins = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            store.SetInt("Coin", ++coins);
            benchmark::DoNotOptimize(store.GetInt("Coin"));
            nanos.push_back(
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
        }
        state.counters["p50_us"] = PercentileMicros(nanos, 0.50);
        state.counters["p99_us"] = PercentileMicros(nanos, 0.99);
        state.counters["max_us"] = PercentileMicros(nanos, 1.0);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreSetter)->Unit(benchmark::kMicrosecond);

}  // namespace
