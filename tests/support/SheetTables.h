#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/table/CsvSheetReader.h"
#include "Tessary/table/SheetHeader.h"
#include "platform/engine/Resources.h"

namespace testsupport {

// Small tables written as CSV sheets in a test, put where the table loader looks first (the engine's resources,
// under "Table" + name), so the game's own access code loads them in place of the shipped rows. Each is taken
// away again when this goes; keep it as a member of the test fixture.
class SheetTables {
public:
    SheetTables() = default;
    SheetTables(const SheetTables&) = delete;
    SheetTables& operator=(const SheetTables&) = delete;
    ~SheetTables() {
        for (auto& remove : removers) remove();
    }

    // The container, imported from the sheet; a sheet that does not read or import fails the test.
    template <class T>
    T* Use(const std::string& name, std::string_view csv) {
        std::string error;
        const auto grid = Tessary::Table::CsvSheetReader::Read(csv, error);
        EXPECT_TRUE(grid.has_value()) << name << ": " << error;
        if (!grid) return nullptr;
        const auto schema = Tessary::Table::SheetHeader::BuildSchema(name, *grid, error);
        EXPECT_TRUE(schema.has_value()) << name << ": " << error;
        if (!schema) return nullptr;
        auto table = std::make_unique<T>();
        table->sheetName = name;
        EXPECT_TRUE(table->Import(*schema)) << name << ": the sheet does not fit its row schema";
        const std::string asset = "Table" + name;
        removers.push_back([asset] { platform::Resources::Remove<T>(asset); });
        return platform::Resources::Add<T>(asset, std::move(table));
    }

private:
    std::vector<std::function<void()>> removers;
};

}  // namespace testsupport
