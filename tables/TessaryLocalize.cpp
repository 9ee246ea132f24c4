/*
 * Finds a text's row by key and returns the cell for the saved language. Localize asks AppManager
 * for the language and leaves the choice of column to the static Column, which also serves a row
 * already in hand.
 */
#include "tables/TessaryLocalize.h"

#include "flow/AppManager.h"
#include "tables/TableLocalizeData.h"
#include "tables/generated/TableAccess.h"

namespace Tessary::Table {

std::string TessaryLocalize::Localize(std::string_view key) const {
    const TableLocalizeData* row = TableAccess::GetTableLocalizeData(std::string(key));
    if (row == nullptr) return "Not Find : " + std::string(key);
    // An empty cell stays empty: an untranslated text shows nothing rather than another language.
    return Column(*row, AppManager::LoadLanguage());
}

const std::string& TessaryLocalize::Column(const TableLocalizeData& row,
                                           std::optional<platform::SystemLanguage> language) {
    // Has to come before the switch, which dereferences the optional.
    if (!language) return row.en();
    switch (*language) {
        case platform::SystemLanguage::French:
            return row.fr();
        case platform::SystemLanguage::German:
            return row.de();
        case platform::SystemLanguage::Japanese:
            return row.ja();
        case platform::SystemLanguage::Korean:
            return row.ko();
        case platform::SystemLanguage::Portuguese:
            return row.pt();
        case platform::SystemLanguage::Spanish:
            return row.es();
        // This is the one value that leads to the zh column; any other Chinese value would take
        // the default and show English.
        case platform::SystemLanguage::ChineseTraditional:
            return row.zh();
        default:
            return row.en();
    }
}

}  // namespace Tessary::Table
