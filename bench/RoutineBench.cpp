// The routine scheduler: 10,000 routines on 100 owners stepped through 100 headless frames.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

struct BenchRunner : Component {
    int64_t ticks = 0;
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }
    Routine Timed(double seconds) {
        for (;;) {
            co_await WaitSeconds{seconds};
            ++ticks;
        }
    }
    Routine Step() {
        ++ticks;
        co_return;
    }
    Routine WithChildren() {
        for (;;) {
            co_await Step();
            co_await NextFrame{};
        }
    }
};

}  // namespace

VQZ_COMPONENT(BenchRunner, engine::Component) {}

namespace {

constexpr int kOwners = 100;
constexpr int kRoutines = 10000;
constexpr int kFrames = 100;

enum Kind { kNextFrame, kWaitSeconds, kChildren };

std::vector<BenchRunner*> MakeOwners() {
    std::vector<BenchRunner*> owners;
    for (int i = 0; i < kOwners; ++i)
        owners.push_back(SceneObject::Create("Owner")->AddComponent<BenchRunner>());
    return owners;
}

void Start(const std::vector<BenchRunner*>& owners, Kind kind) {
    for (int i = 0; i < kRoutines; ++i) {
        BenchRunner* o = owners[i % kOwners];
        switch (kind) {
            case kNextFrame:
                o->StartRoutine(o->EveryFrame());
                break;
            // Spread over 1/8 s to 1 s so most routines are waiting in any frame.
            case kWaitSeconds:
                o->StartRoutine(o->Timed(0.125 * (1 + i % 8)));
                break;
            case kChildren:
                o->StartRoutine(o->WithChildren());
                break;
        }
    }
}

// 100 frames with 10,000 live routines; the time per iteration is the 100 frames.
void BM_Routines10kOver100Frames(benchmark::State& state) {
    Kind kind = static_cast<Kind>(state.range(0));
    World world;
    auto owners = MakeOwners();
    Start(owners, kind);
    auto totalTicks = [&] {
        int64_t n = 0;
        for (BenchRunner* o : owners) n += o->ticks;
        return n;
    };
    int64_t before = totalTicks();
    for (auto _ : state)
        for (int f = 0; f < kFrames; ++f) world.Step();
    state.counters["resumes"] =
        benchmark::Counter(static_cast<double>(totalTicks() - before), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Routines10kOver100Frames)
    ->Arg(kNextFrame)
    ->Arg(kWaitSeconds)
    ->Arg(kChildren)
    ->Unit(benchmark::kMillisecond);

// Starting 10,000 routines (each runs to its first wait) and stopping them all with their owners.
void BM_Start10kAndStopWithOwners(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        auto owners = MakeOwners();
        Start(owners, kNextFrame);
        for (BenchRunner* o : owners) Destroy(o->gameObject());
        world.Step();
    }
}
BENCHMARK(BM_Start10kAndStopWithOwners)->Unit(benchmark::kMillisecond);

}  // namespace
