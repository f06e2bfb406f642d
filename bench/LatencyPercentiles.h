#pragma once

// Per-iteration latency of a benchmark loop: each timed call is recorded, and the 50th and 99th
// percentiles and the maximum are reported as the counters "p50_us", "p99_us" and "max_us".

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench {

class LatencyPercentiles {
  public:
    /// Room for `expected` samples up front, so recording does not allocate inside the loop.
    explicit LatencyPercentiles(size_t expected = size_t{1} << 20) { nanos_.reserve(expected); }

    /// Runs `body` once and records how long it took.
    template <class Body>
    void Time(Body&& body) {
        const auto start = std::chrono::steady_clock::now();
        body();
        nanos_.push_back(
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    }

    /// Sets "p50_us", "p99_us" and "max_us" (microseconds) on `state`; 0 when nothing was recorded.
    void Report(benchmark::State& state) {
        state.counters["p50_us"] = Micros(0.50);
        state.counters["p99_us"] = Micros(0.99);
        state.counters["max_us"] = Micros(1.0);
    }

  private:
    // The sample at `fraction` of the sorted order (nearest rank below), in microseconds.
    double Micros(double fraction) {
        if (nanos_.empty()) return 0;
        const auto index = static_cast<size_t>(fraction * static_cast<double>(nanos_.size() - 1));
        std::nth_element(nanos_.begin(), nanos_.begin() + static_cast<std::ptrdiff_t>(index), nanos_.end());
        return nanos_[index] / 1000.0;
    }

    std::vector<double> nanos_;
};

}  // namespace bench
