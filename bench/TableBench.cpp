#include <benchmark/benchmark.h>

#include <string>

#include "Tessary/table/TableAssetFormat.h"
#include "Tessary/table/TableAssetLoader.h"
#include "tables/TableTestData.h"
#include "tables/generated/TableAccess.h"
#include "tables/generated/TableTest.h"

namespace {

using Tessary::Table::TableAccess;

// A row lookup once the table is loaded: the cached-field check and one hash lookup.
void BM_TableRowLookup(benchmark::State& state) {
    if (TableAccess::GetTableTest() == nullptr) {
        state.SkipWithError("the Test table asset is missing");
        return;
    }
    const std::string key = "TEST_TEXT";
    for (auto _ : state) benchmark::DoNotOptimize(TableAccess::GetTableTestData(key));
}
BENCHMARK(BM_TableRowLookup);

// Reading a table asset of N rows and importing it, the cost a table pays once at its first lookup.
void BM_TableAssetLoad(benchmark::State& state) {
    Tessary::Table::SerializeTableSchema sheet;
    sheet.sheetName = "Test";
    sheet.fieldInfos = {{"key", Tessary::Table::BasicFieldType::String, "", false, false, false, false},
                        {"value", Tessary::Table::BasicFieldType::Float, "", false, false, false, false},
                        {"valueStr", Tessary::Table::BasicFieldType::String, "", false, false, false, false}};
    for (int i = 0; i < state.range(0); ++i) {
        sheet.rows.push_back({{"KEY_" + std::to_string(i), std::to_string(i) + ".5", "text " + std::to_string(i)}});
    }
    const std::string asset = Tessary::Table::TableAssetFormat::Write(sheet);
    for (auto _ : state) {
        auto read = Tessary::Table::TableAssetLoader::ReadAssetText("TableTest", asset);
        Tessary::Table::TableTest table;
        benchmark::DoNotOptimize(table.Import(*read));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TableAssetLoad)->Arg(100)->Arg(4000);

}  // namespace
