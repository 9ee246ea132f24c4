/*
 * Resolves a currency type to its sprite through the currency's row, stopping before the resource
 * manager when no name is available.
 */
#include "tables/CurrencyEx.h"

#include "flow/ResourceManager.h"
#include "tables/Currency.h"
#include "tables/TableCurrencyData.h"

namespace Tables {

const ISprite* CurrencyEx::GetIcon(CurrencyType type) {
    const auto* row = Currency::Get(type);
    if (row == nullptr || row->spriteName().empty()) return nullptr;
    return ResourceManager::In()->GetSprite(row->spriteName());
}

}  // namespace Tables
