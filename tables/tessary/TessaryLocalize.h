#pragma once

#include <string>
#include <string_view>

namespace Tessary {

namespace Table {
class TableTessaryLocalizationData;
}

// The framework's own texts, in the column of the framework context's language. A missing key (or table) gives
// "Not Find : " + key, without a warning.
class TessaryLocalize {
public:
    std::string Localize(std::string_view key) const;

    // The cell of a row for an engine language number; English for every language without a column.
    static const std::string& Column(const Table::TableTessaryLocalizationData& row, int systemLanguage);
};

}  // namespace Tessary
