#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================

#include "Tessary/TessaryUserContext.h"

namespace Tessary::Table {

class ITable;
class TessaryLocalize;

// The game's user context, the settings asset "TessaryUserContextClient" (menu "Tessary/TessaryUserContextClient").
// Start from here and hand the framework the game's text table and localizer.
class TessaryUserContextClient : public ::Tessary::TessaryUserContext {
public:
    static constexpr const char* AssetFileName = "TessaryUserContextClient";
    static constexpr const char* AssetMenuPath = "Tessary/TessaryUserContextClient";

    ::Tessary::Table::ITable* TableLocalize() override {
        // return ::Tessary::Table::TableAccess::GetTableLocalize();
        return nullptr;
    }

    ::Tessary::Table::TessaryLocalize* Localize() override {
        // if (!localize) localize = ::std::make_unique<::Tessary::Table::TessaryLocalize>();
        // return localize.get();
        return nullptr;
    }
};

}  // namespace Tessary::Table
