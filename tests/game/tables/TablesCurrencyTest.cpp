/*
 * Looks up currency rows by type rather than by key, and checks what a duplicate type, a blank
 * sprite name and a missing row lead to. The log is part of the result: a type without a row
 * reports an error on each call, while a missing package row stays silent.
 */
#include <gtest/gtest.h>

#include "game/tables/ShopSheets.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/Currency.h"
#include "tables/CurrencyEx.h"
#include "tables/TableCurrencyData.h"
#include "tables/generated/TableCurrency.h"
#include "tables/generated/TablePackage.h"
#include "tables/generated/TableAccess.h"

namespace {

using namespace Tessary::Table;

class TablesCurrencyTest : public testsupport::FreshEngineTest {
protected:
    testsupport::SheetTables sheets;
};

TEST_F(TablesCurrencyTest, RowOfATypeIsTheFirstInSheetOrder) {
    sheets.Use<TableCurrency>("Currency",
                              "DB_FIELD_NAMES,currencyType,category,topBarType,spriteName,nameKey\n"
                              "DB_FIELD_TYPES,enum_CurrencyType,enum_CurrencyCategory,enum_TopBarType,string,string\n"
                              "Currency_Gem,Gem,Asset,Gem,,Lo_Currency_Gem\n"
                              "Currency_Gem_Again,Gem,Bigset,Gem,Icon_Gem,Lo_Currency_Gem\n");
    const TableCurrencyData* gem = Tables::Currency::Get(CurrencyType::Gem);
    ASSERT_NE(gem, nullptr);
    // Both rows are of type Gem; the earlier one wins, so the sprite name Icon_Gem of the later
    // row plays no part in GetIcon.
    EXPECT_EQ(gem->Key(), "Currency_Gem");
    EXPECT_EQ(Tables::Currency::Get(CurrencyType::Gem), gem);
    // No sprite name: no icon, and no sprite is asked for.
    platform::LogCapture log;
    EXPECT_EQ(Tables::CurrencyEx::GetIcon(CurrencyType::Gem), nullptr);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(TablesCurrencyTest, TypeWithoutARowIsAnErrorOnEveryCall) {
    sheets.Use<TableCurrency>("Currency", shopsheets::Currency());
    platform::LogCapture log;
    EXPECT_EQ(Tables::Currency::Get(CurrencyType::Scrap), nullptr);
    EXPECT_EQ(Tables::Currency::Get(CurrencyType::Scrap), nullptr);
    // Two calls give two errors, so a failed lookup is not remembered as already reported.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "잘못된 Type Scrap"));
}

TEST_F(TablesCurrencyTest, PackageLookupIsSilent) {
    platform::LogCapture log;
    EXPECT_EQ(TableAccess::GetTablePackageData("Anything"), nullptr);
    // The whole log is checked, not just its errors, although no Package sheet was supplied here.
    EXPECT_EQ(log.Lines().size(), 0u);
}

}  // namespace
