/*
 * Looks up a currency row by type with a linear scan, then answers repeats from a map of row
 * pointers. The pointers refer to the table's own rows, so they hold only while those stay in
 * place, and Reset drops them.
 */
#include "tables/Currency.h"

#include <map>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Util/EnumTraits.h"
#include "tables/TableCurrencyData.h"

namespace Tables::Currency {

using ::Tessary::Table::TableCurrencyData;

namespace {

std::map<CurrencyType, TableCurrencyData*>& Found() {
    static std::map<CurrencyType, TableCurrencyData*> found;
    return found;
}

void Reset() { Found().clear(); }

}  // namespace

TableCurrencyData* Get(CurrencyType type) {
    ::Tessary::SingletonRegistry::Enrol(&Reset);
    auto& found = Found();
    if (const auto it = found.find(type); it != found.end()) return it->second;
    for (auto& [key, row] : datas()) {
        if (row.currencyType() == type) {
            // Binding by reference matters: the address kept is that of the table's row, not of a
            // loop copy.
            found.emplace(type, &row);
            return &row;
        }
    }
    LogEx::E(Log::to, "잘못된 Type {0}", std::string(::Tessary::EnumTraits<CurrencyType>::Name(type)));
    return nullptr;
}

}  // namespace Tables::Currency
