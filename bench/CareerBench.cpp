#include <benchmark/benchmark.h>

#include <sstream>

#include "app/sim/Career.h"
#include "engine/core/Log.h"

namespace {

// The first stage of a simulated career for the good player: twenty levels, each played until won,
// three measuring matches after each first win and the spending between matches, on a temporary
// store. A whole career is twenty stages, the later ones with more attempts.
void BM_CareerFirstStage(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        app::CareerOptions options;
        options.player = app::SimulatedPlayer::Kind::Good;
        options.lastLevel = 19;
        std::ostringstream out, err;
        if (app::RunCareer(options, out, err) != 0) state.SkipWithError("the career did not run");
        benchmark::DoNotOptimize(out.str());
    }
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_CareerFirstStage)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
