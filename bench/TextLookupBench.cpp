#include <benchmark/benchmark.h>

#include <string>

#include "Tessary/Text/StringEx.h"
#include "flow/AppInit.h"
#include "platform/storage/Preferences.h"
#include "tables/Sound.h"
#include "tables/TableNeighbours.h"
#include "tables/generated/TableAccess.h"

namespace {

using Tessary::Table::TableAccess;

// A game text by key: the context call, one row lookup and the saved-language read that every lookup makes.
void BM_TextLookup(benchmark::State& state) {
    TableNeighbours::Register();
    if (TableAccess::GetTableLocalize() == nullptr) {
        state.SkipWithError("the Localize table asset is missing");
        return;
    }
    // Set, not saved: the preference file stays as it was.
    platform::Preferences::Shared().SetInt(AppInit::LANG_PREF, 23);
    for (auto _ : state) benchmark::DoNotOptimize(StringEx::ToLang("Lo_Toast_MoneyLack"));
}
BENCHMARK(BM_TextLookup);

// A random sound of a group once the group is built: a cached list and one draw.
void BM_SoundGroupDraw(benchmark::State& state) {
    if (Tables::Sound::GetGroups(Tables::Sound::GROUP_JUNK_HIT).empty()) {
        state.SkipWithError("the Sound table has no JunkHit rows");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Tables::Sound::GetRandInGroup(Tables::Sound::GROUP_JUNK_HIT));
}
BENCHMARK(BM_SoundGroupDraw);

}  // namespace
