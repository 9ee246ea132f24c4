#include <benchmark/benchmark.h>

#include "Tessary/BigNum/BigNum.h"

namespace {

using Tessary::BigNum;

// The purchase loop of an idle game, the same steps on BigNum and on plain doubles: income arrives every step,
// the next purchase is bought as soon as the wallet exceeds its cost (which then grows by the rate), and every
// 1000th step the wallet is divided by 3. Each run starts fresh, so both types meet the same amounts.
constexpr int STEPS = 10000;

template <typename Number>
Number PurchaseLoop() {
    Number money = 0.0;
    Number income = 1500000.0;
    Number cost = 10000000.0;
    const Number rate = 1.07;
    for (int step = 1; step <= STEPS; ++step) {
        money += income * rate;
        if (money > cost) {
            money -= cost;
            cost *= rate;
        }
        if (step % 1000 == 0) money /= Number(3.0);
    }
    return money + cost;
}

template <typename Number>
void BM_PurchaseLoop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PurchaseLoop<Number>());
    // Time per step, the figure the two types are compared by.
    state.counters["per_step"] =
        benchmark::Counter(STEPS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PurchaseLoopDouble(benchmark::State& state) { BM_PurchaseLoop<double>(state); }
BENCHMARK(BM_PurchaseLoopDouble);

void BM_PurchaseLoopBigNum(benchmark::State& state) { BM_PurchaseLoop<BigNum>(state); }
BENCHMARK(BM_PurchaseLoopBigNum);

}  // namespace
