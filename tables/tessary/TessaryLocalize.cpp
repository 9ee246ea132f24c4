/*
 * Looks up a text row by key and returns the cell for the current system language. The language is
 * read on each Localize call, so a change shows at the next call without any reset.
 */
#include "tables/tessary/TessaryLocalize.h"

#include "Tessary/TessaryContext.h"
#include "platform/engine/SystemLanguage.h"
#include "tables/TableTessaryLocalizationData.h"
#include "tables/generated/TessaryTableAccess.h"

namespace Tessary {

std::string TessaryLocalize::Localize(std::string_view key) const {
    const Table::TableTessaryLocalizationData* row =
        Table::TessaryTableAccess::GetTableTessaryLocalizationData(std::string(key));
    if (row == nullptr) return "Not Find : " + std::string(key);
    return Column(*row, TessaryContext::SystemLanguage());
}

// The result refers into the row, so it must not outlive it; Localize copies it.
const std::string& TessaryLocalize::Column(const Table::TableTessaryLocalizationData& row, int systemLanguage) {
    using platform::SystemLanguage;
    // An empty cell is returned as it is; English steps in by language number, not for a missing
    // translation.
    switch (static_cast<SystemLanguage>(systemLanguage)) {
        case SystemLanguage::French:
            return row.fr();
        case SystemLanguage::German:
            return row.de();
        case SystemLanguage::Japanese:
            return row.jp();
        case SystemLanguage::Korean:
            return row.ko();
        case SystemLanguage::Portuguese:
            return row.pt();
        case SystemLanguage::Russian:
            return row.ru();
        case SystemLanguage::Spanish:
            return row.es();
        case SystemLanguage::ChineseTraditional:
            return row.tw();
        default:
            return row.en();
    }
}

}  // namespace Tessary
