#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/GameSession.h"
#include "app/SimRide.h"
#include "bench/AllocationCounter.h"
#include "engine/core/Runtime.h"

using namespace motolane;

namespace {

// The heaviest headless ride: a free ride (no crash ends it) at full density.
RunOptions heavyRide() {
    RunOptions options;
    options.command = RunOptions::Command::Sim;
    options.mode = "freeride";
    options.density = 100.0f;
    options.seed = 7;
    options.json = true;
    options.prefsPath = (std::filesystem::temp_directory_path() / "motolane-ride-bench.sqlite").string();
    return options;
}

void removePrefs(const RunOptions& options) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(*options.prefsPath + suffix);
}

constexpr long long rideFrames = 600 * 60;
// Frames before the steady state: the road, the first vehicles and the pools have settled.
constexpr long long warmUpFrames = 10 * 60;

}  // namespace

// 600 s of game time at 60 frames a second. Counters: frames a second of
// simulation on this core, and in the steady state (after the first 10 s)
// heap allocations per frame, the share of frames that allocate at all, and
// the allocations per frame of the frames that neither make nor remove an
// object (spawns and removals allocate; the rest of a frame should not).
static void BM_HeavyFreeRide(benchmark::State& state) {
    const RunOptions options = heavyRide();
    double framesPerSecond = 0.0;
    double allocationsPerFrame = 0.0;
    double allocatingFrames = 0.0;
    double quietFrameAllocations = 0.0;
    for (auto _ : state) {
        removePrefs(options);
        GameSession session(options);
        SimRide ride(session, options, InputScript{});
        for (long long i = 0; i < warmUpFrames; ++i) ride.frame();
        const auto started = std::chrono::steady_clock::now();
        const std::uint64_t allocatedBefore = bench::allocationsSoFar();
        long long framesThatAllocate = 0;
        long long quietFrames = 0;
        std::uint64_t quietAllocations = 0;
        const Runtime& runtime = session.runtime();
        for (long long i = warmUpFrames; i < rideFrames; ++i) {
            const std::uint64_t before = bench::allocationsSoFar();
            const std::uint64_t madeBefore = runtime.objectsMade();
            const std::size_t countBefore = runtime.objectCount();
            ride.frame();
            const std::uint64_t allocated = bench::allocationsSoFar() - before;
            if (allocated != 0) ++framesThatAllocate;
            if (runtime.objectsMade() == madeBefore && runtime.objectCount() == countBefore) {
                ++quietFrames;
                quietAllocations += allocated;
            }
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        const double steadyFrames = static_cast<double>(rideFrames - warmUpFrames);
        framesPerSecond = steadyFrames / took.count();
        allocationsPerFrame = static_cast<double>(bench::allocationsSoFar() - allocatedBefore) / steadyFrames;
        allocatingFrames = static_cast<double>(framesThatAllocate) / steadyFrames;
        quietFrameAllocations =
            quietFrames > 0 ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0.0;
        benchmark::DoNotOptimize(session.runtime().frameCount());
    }
    removePrefs(options);
    state.counters["frames_per_s"] = framesPerSecond;
    state.counters["allocs_per_frame"] = allocationsPerFrame;
    state.counters["allocating_frames"] = allocatingFrames;
    state.counters["allocs_per_quiet_frame"] = quietFrameAllocations;
    state.SetLabel("target: allocs_per_frame < 1, allocs_per_quiet_frame 0");
}
BENCHMARK(BM_HeavyFreeRide)->Unit(benchmark::kMillisecond)->Iterations(1);
