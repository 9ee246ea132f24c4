#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Tessary/Collections/ListExtensions.h"
#include "Tessary/Collections/OrderedMap.h"

namespace {

// Row keys as the tables carry them.
std::vector<std::string> RowKeys(int n) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        keys.push_back("World_" + std::to_string(i / 10 + 1) + "_" + std::to_string(i % 10 + 1));
    return keys;
}

// Loading a table: every row added in stored order.
void BM_OrderedMapFill(benchmark::State& state) {
    const auto keys = RowKeys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Tessary::OrderedMap<std::string, int> map;
        map.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) map.insert_or_assign(keys[i], static_cast<int>(i));
        benchmark::DoNotOptimize(map);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OrderedMapFill)->Arg(100)->Arg(1000);

// Looking rows up by key, the common case at run time.
void BM_OrderedMapLookup(benchmark::State& state) {
    const auto keys = RowKeys(static_cast<int>(state.range(0)));
    Tessary::OrderedMap<std::string, int> map;
    for (size_t i = 0; i < keys.size(); ++i) map.insert_or_assign(keys[i], static_cast<int>(i));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.Get(keys[i % keys.size()]));
        ++i;
    }
}
BENCHMARK(BM_OrderedMapLookup)->Arg(100)->Arg(1000);

// Walking every row in order, as the table listings do.
void BM_OrderedMapWalk(benchmark::State& state) {
    const auto keys = RowKeys(static_cast<int>(state.range(0)));
    Tessary::OrderedMap<std::string, int> map;
    for (size_t i = 0; i < keys.size(); ++i) map.insert_or_assign(keys[i], static_cast<int>(i));
    for (auto _ : state) {
        int sum = 0;
        for (const auto& [k, v] : map) sum += v;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OrderedMapWalk)->Arg(1000);

// The filtered random pick reuses its work list: no allocation once warmed up.
void BM_ListFilteredRandomPick(benchmark::State& state) {
    std::vector<int> list(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < list.size(); ++i) list[i] = static_cast<int>(i);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tessary::ListExtensions::Random(list, [](int v) { return v % 7 == 3; }));
    }
}
BENCHMARK(BM_ListFilteredRandomPick)->Arg(50);

}  // namespace
