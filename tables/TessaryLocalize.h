#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/SystemLanguage.h"

namespace Tessary::Table {

class TableLocalizeData;

// The game's texts: the column of the player's saved language, read afresh on every lookup so a new choice
// shows at the next one. A missing key gives the visible marker "Not Find : " + key.
class TessaryLocalize {
public:
    std::string Localize(std::string_view key) const;

    // The cell of a row for a language; English for none saved and for every language without a column.
    static const std::string& Column(const TableLocalizeData& row, std::optional<platform::SystemLanguage> language);
};

}  // namespace Tessary::Table
