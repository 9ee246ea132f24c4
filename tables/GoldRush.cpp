/*
 * Copies junkHP from each row into a static list on first use and returns that list; the enrolled
 * reset empties it, so the next call reads the table again.
 */
#include "tables/GoldRush.h"

#include "Tessary/Singleton/SingletonRegistry.h"
#include "tables/TableGoldRushData.h"

namespace Tables::GoldRush {

namespace {

std::vector<Tessary::BigNum>& JunkHpContainer() {
    static std::vector<Tessary::BigNum> junkHpContainer;
    return junkHpContainer;
}

void ResetCaches() { JunkHpContainer().clear(); }

}  // namespace

const std::vector<Tessary::BigNum>& GetJunkHps() {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& hps = JunkHpContainer();
    if (hps.empty()) {
        for (const auto& [key, row] : datas()) hps.push_back(row.junkHP);
    }
    return hps;
}

}  // namespace Tables::GoldRush
