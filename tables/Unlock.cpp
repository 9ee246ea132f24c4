/*
 * Finds the row of a content type by scanning the table and keeps a pointer to the match. The
 * pointers lead into the table's own rows, so ResetCaches is enrolled to let the registry have
 * them forgotten.
 */
#include "tables/Unlock.h"

#include <unordered_map>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Util/EnumTraits.h"
#include "tables/TableUnlockData.h"

namespace Tables::Unlock {

namespace {

std::unordered_map<UnlockType, const ::Tessary::Table::TableUnlockData*>& Found() {
    static std::unordered_map<UnlockType, const ::Tessary::Table::TableUnlockData*> found;
    return found;
}

void ResetCaches() { Found().clear(); }

}  // namespace

const ::Tessary::Table::TableUnlockData* Get(UnlockType type) {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& found = Found();
    if (auto it = found.find(type); it != found.end()) return it->second;
    for (const auto& [key, row] : datas()) {
        // The row must stay bound by reference: the address of a loop copy would dangle in the
        // cache.
        if (row.unlockType() == type) return found.emplace(type, &row).first->second;
    }
    LogEx::E(Log::to, "{0} 이 일치하는 데이터가 없습니다.", Tessary::EnumToString(type));
    return nullptr;
}

}  // namespace Tables::Unlock
