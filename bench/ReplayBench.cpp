#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "app/GameSession.h"
#include "app/SimRide.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/replay/ReplayRecorder.h"

using namespace motolane;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A phone in the hand: a new tilt every frame, on the grid the phone's readings are snapped to.
float handTilt(long long frame) {
    const double t = static_cast<double>(frame) / 60.0;
    return std::round(static_cast<float>(0.6 * std::sin(t * 0.9) + 0.05 * std::sin(t * 7.0)) * 1024.0f) / 1024.0f;
}

// A second of the hand's inputs (a press and release every 5 s are left
// out: finding the control costs the same with and without a recorder).
void feedHand(Input& input, long long second) {
    for (long long frame = second * 60; frame < second * 60 + 60; ++frame) input.setAccelerationX(handTilt(frame));
}

}  // namespace

// What recording adds to a heavy headless frame (a free ride at full
// density): a new tilt every frame, fed through the input service with a
// recorder attached and without, each in one timed run of ten minutes of
// tilts, against the frames themselves. Counters: nanoseconds a
// frame of each and the recording's share of a frame in percent.
static void BM_ReplayRecording(benchmark::State& state) {
    RunOptions options;
    options.command = RunOptions::Command::Sim;
    options.mode = "freeride";
    options.density = 100.0f;
    options.seed = 7;
    options.json = true;
    constexpr long long warmUp = 600;
    constexpr long long frames = 6000;
    double recordingNs = 0.0;
    double frameNs = 0.0;
    for (auto _ : state) {
        GameSession session(options, std::make_unique<MemoryPreferenceStore>());
        SimRide ride(session, options, InputScript{});
        Input& input = session.input();
        for (long long i = 0; i < warmUp; ++i) ride.frame();
        const auto ticks = Clock::now();
        for (long long i = 0; i < frames; ++i) ride.frame();
        frameNs = secondsSince(ticks) / frames * 1e9;

        constexpr long long seconds = 600;
        const auto bare = Clock::now();
        for (long long i = 0; i < seconds; ++i) feedHand(input, i);
        const double bareSeconds = secondsSince(bare);
        ReplayRecorder recorder({});
        input.setRecorder(&recorder);
        const auto recorded = Clock::now();
        for (long long i = 0; i < seconds; ++i) feedHand(input, i);
        const double recordedSeconds = secondsSince(recorded);
        input.setRecorder(nullptr);
        recordingNs = std::max(0.0, recordedSeconds - bareSeconds) / (seconds * 60) * 1e9;
        benchmark::DoNotOptimize(recorder.bytes());
    }
    state.counters["recording_ns_per_frame"] = recordingNs;
    state.counters["frame_ns"] = frameNs;
    state.counters["recording_percent"] = 100.0 * recordingNs / frameNs;
}
BENCHMARK(BM_ReplayRecording)->Unit(benchmark::kMillisecond)->Iterations(3);
