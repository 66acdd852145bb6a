// Cost of one client event dispatch to 1, 10 and 100 listeners, against the plain loop of
// virtual calls it stands in for. The bus should stay within twice the plain loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/process/ProcessState.h"
#include "game/foundation/EventManager.h"

namespace {

constexpr game::ClientEventType kType = game::ClientEventType::RefeshCoin;

// The same small body for both ways of calling: enough work that the call is not elided.
struct Sink final : game::IClientEventListener {
    void OnClientEventHandler(game::ClientEventType type, const game::EventParams& param) override {
        total += static_cast<std::int64_t>(type) + static_cast<std::int64_t>(param.size());
        benchmark::DoNotOptimize(total);
    }
    std::int64_t total = 0;
};

struct Listeners {
    explicit Listeners(int count) {
        engine::ProcessState::ResetAll();
        for (int i = 0; i < count; ++i) {
            owned.push_back(std::make_unique<Sink>());
            plain.push_back(owned.back().get());
            game::EventManager::Instance().RegisterClientEventListener(kType, owned.back().get());
        }
    }
    ~Listeners() { engine::ProcessState::ResetAll(); }

    void PlainLoop(const game::EventParams& param) const {
        for (std::size_t i = plain.size(); i-- > 0;) plain[i]->OnClientEventHandler(kType, param);
    }

    std::vector<std::unique_ptr<Sink>> owned;
    std::vector<game::IClientEventListener*> plain;
};

const game::EventParams kParam{1};

void PlainVirtualLoop(benchmark::State& state) {
    const Listeners listeners(static_cast<int>(state.range(0)));
    for (auto _ : state) listeners.PlainLoop(kParam);
}

void DispatchClientEvent(benchmark::State& state) {
    const Listeners listeners(static_cast<int>(state.range(0)));
    for (auto _ : state) game::EventManager::Instance().DispatchClientEvent(kType, kParam);
}

// Both ways in alternating blocks, so the ratio is taken under the same conditions; the
// counters give each call's cost in nanoseconds.
void DispatchOverPlainLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int block = 1000;
    const Listeners listeners(static_cast<int>(state.range(0)));
    double dispatchSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < block; ++i) game::EventManager::Instance().DispatchClientEvent(kType, kParam);
        const auto t1 = Clock::now();
        for (int i = 0; i < block; ++i) listeners.PlainLoop(kParam);
        const auto t2 = Clock::now();
        const double d = std::chrono::duration<double>(t1 - t0).count();
        dispatchSeconds += d;
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(d);   // one iteration is one block
    }
    const double calls = static_cast<double>(state.iterations()) * block;
    state.counters["dispatch_ns"] = dispatchSeconds / calls * 1e9;
    state.counters["plain_ns"] = plainSeconds / calls * 1e9;
    state.counters["ratio"] = plainSeconds > 0 ? dispatchSeconds / plainSeconds : 0;
}

} // namespace

BENCHMARK(PlainVirtualLoop)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(DispatchClientEvent)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(DispatchOverPlainLoop)->Arg(1)->Arg(10)->Arg(100)->UseManualTime();

BENCHMARK_MAIN();
