#include <benchmark/benchmark.h>

#include "platform/globalization/CultureInfo.h"

namespace {

// The walk over every culture that finds the one of a currency: why the store keeps each product's price text
// before a discount once it has made it. A currency late in the walk, and one that no region uses (the whole walk).
void BM_CultureForCurrency(benchmark::State& state, const char* code) {
    for (auto _ : state) benchmark::DoNotOptimize(platform::CultureInfo::ForCurrency(code));
}
BENCHMARK_CAPTURE(BM_CultureForCurrency, KRW, "KRW");
BENCHMARK_CAPTURE(BM_CultureForCurrency, unused, "XQZ");

void BM_CurrencyFormat(benchmark::State& state) {
    const auto culture = platform::CultureInfo::ForCurrency("KRW");
    for (auto _ : state) benchmark::DoNotOptimize(culture->FormatCurrency(5000.0));
}
BENCHMARK(BM_CurrencyFormat);

}  // namespace
