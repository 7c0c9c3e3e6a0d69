#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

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

// Tearing down a runtime of N objects (one tag and one name, boxes standing in
// a row so that each touches the next): the time an object should not grow
// with N.
static void BM_RuntimeTeardown(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<Runtime>();
        for (int i = 0; i < objects; ++i) {
            GameObject& o = runtime->createObject("o");
            o.transform().setPosition({0.0f, 0.0f, static_cast<float>(i) * 0.9f});
            o.addComponent<BoxCollider>().isTrigger = true;
            if (i % 2 == 0) o.addComponent<Rigidbody>().isKinematic = true;
        }
        runtime->tick(Runtime::physicsStep);
        benchmark::DoNotOptimize(runtime->physics().contactCount());
        state.ResumeTiming();
        runtime.reset();
    }
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_RuntimeTeardown)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
