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

// Small tables written inline as CSV sheets, registered under their asset names so that the table layer loads
// them in place of the shipped data. Every table added is taken out again when the holder goes.
class TableFixtures {
public:
    TableFixtures() = default;
    TableFixtures(const TableFixtures&) = delete;
    TableFixtures& operator=(const TableFixtures&) = delete;
    ~TableFixtures() {
        for (auto& remove : removals) remove();
    }

    // name is the table name ("WorldInfo"); the sheet holds the two header rows and the data rows.
    template <typename Container>
    Container& Add(const std::string& name, std::string_view csv) {
        std::string error;
        auto grid = Tessary::Table::CsvSheetReader::Read(csv, error);
        EXPECT_TRUE(grid) << error;
        auto schema = Tessary::Table::SheetHeader::BuildSchema(name, grid ? *grid : Tessary::Table::SheetGrid{}, error);
        EXPECT_TRUE(schema) << error;
        auto table = std::make_unique<Container>();
        if (schema) {
            EXPECT_TRUE(table->Import(*schema)) << name;
        }
        const std::string path = "Table" + name;
        Container* added = platform::Resources::Add<Container>(path, std::move(table));
        removals.push_back([path] { platform::Resources::Remove<Container>(path); });
        return *added;
    }

private:
    std::vector<std::function<void()>> removals;
};

}  // namespace testsupport
