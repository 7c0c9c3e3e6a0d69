#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

using namespace motolane;

namespace {

struct Spinner : Behaviour {
    float angle = 0.0f;
    void update() override { angle += 1.0f; }
};

struct Host : Behaviour {
    Routine waitOnce() { co_await wait(0.0f); }
};

}  // namespace

// One frame with 10,000 behaviours that each have an update (no physics step falls in it).
static void BM_FrameWith10000Behaviours(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < 10000; ++i) runtime.createObject("o").addComponent<Spinner>();
    runtime.tick(0.001);
    for (auto _ : state) {
        runtime.tick(0.0);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10000Behaviours)->Unit(benchmark::kMicrosecond);

// Starting one timer and firing one, with 100,000 others pending far in the future.
static void BM_TimerStartAndFireWith100000Pending(benchmark::State& state) {
    Runtime runtime;
    Host& host = runtime.createObject("host").addComponent<Host>();
    for (int i = 0; i < 100000; ++i) host.invoke([] {}, 1e6f + static_cast<float>(i));
    int fired = 0;
    for (auto _ : state) {
        host.invoke([&fired] { ++fired; }, 0.0f);
        runtime.timers().fireDue(runtime.preciseTime());
    }
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_TimerStartAndFireWith100000Pending)->Unit(benchmark::kNanosecond);

// Starting a routine that waits once, and resuming it to its end.
static void BM_RoutineStartAndResume(benchmark::State& state) {
    Runtime runtime;
    Host& host = runtime.createObject("host").addComponent<Host>();
    for (auto _ : state) {
        host.startRoutine("r", host.waitOnce());
        runtime.timers().fireDue(runtime.preciseTime());
        runtime.timers().fireDue(runtime.preciseTime());
    }
}
BENCHMARK(BM_RoutineStartAndResume)->Unit(benchmark::kNanosecond);
