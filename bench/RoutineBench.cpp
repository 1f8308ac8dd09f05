// The routine scheduler: 10,000 routines on 100 owners stepped through 100 headless frames, and the same
// at 100,000 routines on 1,000 owners (100 routines per owner in both) to show how the cost grows.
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

constexpr int kRoutinesPerOwner = 100;
constexpr int kFrames = 100;

enum Kind { kNextFrame, kWaitSeconds, kChildren };

std::vector<BenchRunner*> MakeOwners(int routines) {
    std::vector<BenchRunner*> owners;
    for (int i = 0; i < routines / kRoutinesPerOwner; ++i)
        owners.push_back(SceneObject::Create("Owner")->AddComponent<BenchRunner>());
    return owners;
}

void Start(const std::vector<BenchRunner*>& owners, Kind kind, int routines) {
    for (int i = 0; i < routines; ++i) {
        BenchRunner* o = owners[size_t(i) % owners.size()];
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

// 100 frames with the given number of live routines; the time per iteration is the 100 frames.
void RoutinesOver100Frames(benchmark::State& state, int routines) {
    Kind kind = static_cast<Kind>(state.range(0));
    World world;
    auto owners = MakeOwners(routines);
    Start(owners, kind, routines);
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
void BM_Routines10kOver100Frames(benchmark::State& state) {
    RoutinesOver100Frames(state, 10000);
}
BENCHMARK(BM_Routines10kOver100Frames)
    ->Arg(kNextFrame)
    ->Arg(kWaitSeconds)
    ->Arg(kChildren)
    ->Unit(benchmark::kMillisecond);
void BM_Routines100kOver100Frames(benchmark::State& state) {
    RoutinesOver100Frames(state, 100000);
}
BENCHMARK(BM_Routines100kOver100Frames)
    ->Arg(kNextFrame)
    ->Arg(kWaitSeconds)
    ->Arg(kChildren)
    ->Unit(benchmark::kMillisecond);

// Starting routines (each runs to its first wait) and stopping them all with their owners.
void StartAndStopWithOwners(benchmark::State& state, int routines) {
    World world;
    for (auto _ : state) {
        auto owners = MakeOwners(routines);
        Start(owners, kNextFrame, routines);
        for (BenchRunner* o : owners) Destroy(o->gameObject());
        world.Step();
    }
}
void BM_Start10kAndStopWithOwners(benchmark::State& state) {
    StartAndStopWithOwners(state, 10000);
}
BENCHMARK(BM_Start10kAndStopWithOwners)->Unit(benchmark::kMillisecond);
void BM_Start100kAndStopWithOwners(benchmark::State& state) {
    StartAndStopWithOwners(state, 100000);
}
BENCHMARK(BM_Start100kAndStopWithOwners)->Unit(benchmark::kMillisecond);

}  // namespace
