#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "Tessary/table/CsvSheetReader.h"
#include "Tessary/table/SheetHeader.h"
#include "platform/engine/Resources.h"

namespace testsupport {

// Hands a table of the test's own rows to the loader: the CSV text of a sheet (header rows first) imported into a
// container of type T and registered under its asset name, which the loader prefers to the built asset. Remove it
// with platform::Resources::Remove<T>(assetName).
template <class T>
T* AddSheetTable(std::string_view assetName, std::string_view csv) {
    std::string error;
    const auto grid = Tessary::Table::CsvSheetReader::Read(csv, error);
    EXPECT_TRUE(grid.has_value()) << error;
    if (!grid) return nullptr;
    const auto sheet = Tessary::Table::SheetHeader::BuildSchema(std::string(assetName), *grid, error);
    EXPECT_TRUE(sheet.has_value()) << error;
    if (!sheet) return nullptr;
    auto table = std::make_unique<T>();
    EXPECT_TRUE(table->Import(*sheet)) << "the rows do not fit the row schema of " << assetName;
    return platform::Resources::Add<T>(assetName, std::move(table));
}

}  // namespace testsupport
