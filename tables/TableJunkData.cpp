/*
 * Draws scrap keys at random from a junk row's drop list; each draw leaves the list as it was, so
 * one key can come up several times.
 */
#include "tables/TableJunkData.h"

#include "core/ExtentionMethod.h"

namespace Tessary::Table {

std::string TableJunkData::PickScrap() const { return ExtentionMethod::GetRandomValue(scrapDropList()); }

void TableJunkData::PickScrapInto(std::string& out) const {
    const auto& list = scrapDropList();
    // Without this return the index below would read past the end of an empty list.
    if (list.empty()) {
        out.clear();
        return;
    }
    // Assigning into the caller's string lets it reuse its buffer from one draw to the next.
    out = list[static_cast<size_t>(ExtentionMethod::_rand().Next(static_cast<int32_t>(list.size())))];
}

std::vector<std::string> TableJunkData::GenerateScraps(int count) const {
    std::vector<std::string> scraps;
    for (int i = 0; i < count; ++i) scraps.push_back(PickScrap());
    return scraps;
}

std::vector<std::string> TableJunkData::GenerateScrapsWhenDie() const { return GenerateScraps(scrapDropPerDeath()); }

}  // namespace Tessary::Table
