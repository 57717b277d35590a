// How this machine treats work that follows a wait. A drawn frame follows the rasteriser's several milliseconds; on a
// machine whose cores and caches are shared with other work, what ran meanwhile leaves the frame's memory cold. The
// same fixed piece of work (reads spread over half a mebibyte and a walk of a tree) is timed on this thread's clock
// back to back, after a sleep and after a spin of a drawn frame's length: where `after_sleep_us` is far above
// `back_to_back_us`, a frame timed after a wait reads high by about the difference, whatever the engine does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "driver_threads.hpp"
#include "timing.hpp"

namespace {

using Mirrowen::Bench::ThreadSeconds;

struct FixedWork {
    FixedWork() : reads(8192), values(1 << 16, 1.0) {
        std::mt19937 random(1);
        for (int& at : reads)
            at = static_cast<int>(random() % values.size());
        for (int i = 0; i < 2000; ++i)
            tree[static_cast<int>(random())] = i;
    }
    std::vector<int> reads;
    std::vector<double> values;
    std::map<int, int> tree;

    double Run() const {
        double sum = 0;
        for (const int at : reads)
            sum += values[static_cast<std::size_t>(at)];
        for (const auto& [key, value] : tree)
            sum += value;
        return sum;
    }
};

void AfterWait(benchmark::State& state) {
    const FixedWork work;
    const Mirrowen::Bench::GameThreadOnItsOwnCore apart;
    constexpr auto wait = std::chrono::milliseconds(9);
    const auto timed = [&work] {
        const double start = ThreadSeconds();
        benchmark::DoNotOptimize(work.Run());
        return ThreadSeconds() - start;
    };
    double backToBack = 0, afterSleep = 0, afterSpin = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(work.Run());
        const double warm = timed();
        std::this_thread::sleep_for(wait);
        const double slept = timed();
        for (const auto from = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - from < wait;) {}
        const double spun = timed();
        backToBack += warm;
        afterSleep += slept;
        afterSpin += spun;
        state.SetIterationTime(warm + slept + spun);
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["back_to_back_us"] = backToBack / rounds * 1e6;
    state.counters["after_sleep_us"] = afterSleep / rounds * 1e6;
    state.counters["after_spin_us"] = afterSpin / rounds * 1e6;
}
BENCHMARK(AfterWait)->Name("machine/after_wait")->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(200);

} // namespace
