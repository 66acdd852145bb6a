// Cost of one engine frame over a scene of 1 000 and 10 000 components that do nothing: the
// frame's own overhead. A 10 000-component frame should stay under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/BenchEngine.h"
#include "engine/runtime/Engine.h"

namespace {

struct Idle final : engine::Component {};   // no frame hooks: the frame never walks it

// Has every frame hook and does nothing in them: the cost of walking a component each frame.
struct Busy final : engine::Component {
    void Update() override { benchmark::ClobberMemory(); }
    void LateUpdate() override { benchmark::ClobberMemory(); }
};

constexpr int kPerObject = 10;   // components per scene object, as a horse or a panel carries several

template <typename C>
void EngineTick(benchmark::State& state) {
    {
        bench::BenchEngine bench("frame");
        engine::Engine& engine = *bench.engine;

        const int components = static_cast<int>(state.range(0));
        for (int i = 0; i < components / kPerObject; ++i) {
            engine::SceneObject& object = engine.CreateObject("idle " + std::to_string(i));
            for (int c = 0; c < kPerObject; ++c) object.AddComponent<C>();
        }
        bench.Frame();   // every Start runs here, outside the measurement

        for (auto _ : state) bench.Frame();
        state.counters["components"] = engine.ComponentCount();
    }
}

} // namespace

BENCHMARK_TEMPLATE(EngineTick, Idle)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(EngineTick, Busy)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
