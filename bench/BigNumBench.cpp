/*
 * Times BigNum arithmetic, comparison, powers and text formatting. The binary operators share one
 * loop, RunBinary, over a fixed table from MixedValues, so their figures come from the same
 * operand pairs and can be compared. Pow cycles through its own bases and levels, while ToString
 * walks the same table one value at a time.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "Tessary/BigNum/BigNum.h"

namespace {

using Tessary::BigNum;

// Amounts as a frame meets them: wallets, costs and rewards a few units apart, some at unit 0.
constexpr size_t COUNT = 64;

std::array<BigNum, COUNT> MixedValues() {
    std::array<BigNum, COUNT> values;
    for (size_t i = 0; i < COUNT; ++i) {
        // Mantissas stay within 1 to 997, so no operand is zero and the division benchmark never
        // divides by zero. For i = 5 this gives 186 with unit 35 % 13 = 9.
        const double mantissa = 1.0 + static_cast<double>((i * 37) % 997);
        const auto unit = static_cast<uint32_t>((i * 7) % 13);
        values[i] = BigNum(mantissa, unit);
    }
    return values;
}

template <typename Op>
void RunBinary(benchmark::State& state, Op op) {
    const auto values = MixedValues();
    size_t i = 0;
    for (auto _ : state) {
        const BigNum& a = values[i % COUNT];
        // The partner sits five entries on, wrapping at the end, so units differ within a pair:
        // entry 0 has unit 0, entry 5 unit 9.
        const BigNum& b = values[(i + 5) % COUNT];
        benchmark::DoNotOptimize(op(a, b));
        ++i;
    }
}

void BM_BigNumAdd(benchmark::State& state) {
    RunBinary(state, [](const BigNum& a, const BigNum& b) { return a + b; });
}
BENCHMARK(BM_BigNumAdd);

void BM_BigNumSubtract(benchmark::State& state) {
    RunBinary(state, [](const BigNum& a, const BigNum& b) { return a - b; });
}
BENCHMARK(BM_BigNumSubtract);

void BM_BigNumMultiply(benchmark::State& state) {
    RunBinary(state, [](const BigNum& a, const BigNum& b) { return a * b; });
}
BENCHMARK(BM_BigNumMultiply);

void BM_BigNumDivide(benchmark::State& state) {
    RunBinary(state, [](const BigNum& a, const BigNum& b) { return a / b; });
}
BENCHMARK(BM_BigNumDivide);

void BM_BigNumCompare(benchmark::State& state) {
    RunBinary(state, [](const BigNum& a, const BigNum& b) { return a < b; });
}
BENCHMARK(BM_BigNumCompare);

void BM_BigNumPow(benchmark::State& state) {
    // Growth multipliers of the tables over the levels a player reaches, the long levels going through chunks.
    const double bases[] = {1.07, 1.15, 1.5, 2.0};
    const double levels[] = {10, 100, 400, 2500};
    size_t i = 0;
    for (auto _ : state) {
        // The base changes every pass and the level every fourth, covering all 16 pairs; i = 6
        // gives 1.5 to the power 100.
        benchmark::DoNotOptimize(BigNum::Pow(bases[i % 4], levels[(i / 4) % 4]));
        ++i;
    }
}
BENCHMARK(BM_BigNumPow);

void BM_BigNumToString(benchmark::State& state) {
    const auto values = MixedValues();
    (void)values[0].ToString();  // the settings asset loads outside the timed loop
    size_t i = 0;
    for (auto _ : state) {
        std::string text = values[i % COUNT].ToString();
        benchmark::DoNotOptimize(text.data());
        ++i;
    }
}
BENCHMARK(BM_BigNumToString);

}  // namespace
