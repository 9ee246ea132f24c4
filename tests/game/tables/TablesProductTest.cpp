/*
 * Checks how products of one type form a line: stepping from a key to the next grade, and listing
 * a type's keys. The fixture builds ten Fan grades and a single Cola.
 */
#include <gtest/gtest.h>

#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/Product.h"
#include "tables/TableProductData.h"

namespace {

using namespace Tessary::Table;

class TablesProductTest : public testsupport::FreshEngineTest {
protected:
    testsupport::SheetTables sheets;

    void SetUp() override {
        FreshEngineTest::SetUp();
        std::string sheet =
            "DB_FIELD_NAMES,nameKey,productType,typeLocalKey,grade,spriteName,findGemReward,shadowSize,shadowOffset\n"
            "DB_FIELD_TYPES,string,enum_ProductType,string,int,string,int,vector2,vector2\n";
        // Ten grades are needed to reach a two-digit key, where stepping by text alone goes wrong.
        for (int grade = 1; grade <= 10; ++grade) {
            sheet += "Product_Fan_" + std::to_string(grade) + ",,Fan,Lo_Fans," + std::to_string(grade) + ",,1,,\n";
        }
        // A row of another type: a Fan list that ignored the type would hold 11 keys, not 10.
        sheet += "Product_Cola_1,,Cola,Lo_Cola,1,,1,,\n";
        sheets.Use<TableProduct>("Product", sheet);
    }
};

TEST_F(TablesProductTest, TheNextGradeComesFromTheLineAndTheGrade) {
    EXPECT_EQ(Tables::Product::GetNextProductKey("Product_Fan_1"), "Product_Fan_2");
    // Two-digit grades: cutting one character from the key would give "Product_Fan_10" -> "Product_Fan_110".
    EXPECT_EQ(Tables::Product::GetNextProductKey("Product_Fan_9"), "Product_Fan_10");
    // The next key is put together without checking that its row exists. At the top grade it names
    // Product_Fan_11, so a caller must test Get for null, as the next line shows.
    EXPECT_EQ(Tables::Product::GetNextProductKey("Product_Fan_10"), "Product_Fan_11");
    EXPECT_EQ(Tables::Product::Get("Product_Fan_11"), nullptr);
}

TEST_F(TablesProductTest, LinesListTheirKeysInTableOrderOnce) {
    const auto& fans = Tables::Product::GetProducts(ProductType::Fan);
    ASSERT_EQ(fans.size(), 10u);
    EXPECT_EQ(fans.front(), "Product_Fan_1");
    EXPECT_EQ(fans.back(), "Product_Fan_10");
    EXPECT_EQ(&Tables::Product::GetProducts(ProductType::Fan), &fans);
    // A type with no rows gives an empty list and an empty name, not an exception.
    EXPECT_TRUE(Tables::Product::GetProducts(ProductType::Robot).empty());
    EXPECT_EQ(Tables::Product::GetTypeName(ProductType::Robot), "");
}

}  // namespace
