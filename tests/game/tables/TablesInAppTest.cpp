/*
 * Feeds small InApp sheets to the table and checks the store products made from them, the errors
 * logged on the way and the ids that reach the title. The fixture's sheets object supplies the
 * rows and a LogCapture collects the messages. The second test goes one step further and registers
 * the table side with the title before asking it for its ids.
 */
#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "flow/TitleNeighbours.h"
#include "tables/InApp.h"
#include "tables/TableNeighbours.h"
#include "tables/TableInAppData.h"
#include "tables/generated/TableInApp.h"

namespace {

using namespace Tessary::Table;

class TablesInAppTest : public testsupport::FreshEngineTest {
protected:
    testsupport::SheetTables sheets;
};

TEST_F(TablesInAppTest, StoreProductsInSheetOrderLeavingOutRowsWithoutAnId) {
    // Opened before the sheet is set and read, so errors from either step are heard.
    platform::LogCapture log;
    // Four rows give two products. inapp_noid has an apple id but no google id and is dropped,
    // while inapp_a lacks the apple id and is kept, so in this run the google id decides. The
    // unknown kind Durable costs inapp_kind its place as well.
    sheets.Use<TableInApp>("InApp",
                           "DB_FIELD_NAMES,shopKey,productType,google_id,apple_id\n"
                           "DB_FIELD_TYPES,string,string,string,string\n"
                           "inapp_b,Shop_B,NonConsumable,g.b,a.b\n"
                           "inapp_noid,Shop_C,Consumable,,a.c\n"
                           "inapp_kind,Shop_D,Durable,g.d,a.d\n"
                           "inapp_a,Shop_A,Consumable,g.a,\n");
    const auto products = Tables::InApp::GetStoreProducts();
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].key, "inapp_b");
    EXPECT_EQ(products[0].type, StoreProductType::NonConsumable);
    EXPECT_EQ(products[0].googleId, "g.b");
    EXPECT_EQ(products[0].appleId, "a.b");
    // A row without an id is reported and the ones after it still registered.
    EXPECT_EQ(products[1].key, "inapp_a");
    EXPECT_EQ(products[1].type, StoreProductType::Consumable);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "inapp_noid has no store id"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "inapp_kind has the unknown product kind \"Durable\""));

    // Drops the row errors, so the last check can be met by the failed lookup alone.
    log.Clear();
    EXPECT_EQ(Tables::InApp::Get("inapp_none"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Table] Table Key Error Or Data was not Bind inapp_none"));
}

// The title sets the store up with every listed product, by its row key.
TEST_F(TablesInAppTest, TheTitleRegistersEveryStoreProductByItsRowKey) {
    platform::LogCapture log;
    // With no ids before Register(), the two found afterwards must come from that call.
    EXPECT_TRUE(TitleNeighbours::InAppProductIds().empty());
    sheets.Use<TableInApp>("InApp",
                           "DB_FIELD_NAMES,shopKey,productType,google_id,apple_id\n"
                           "DB_FIELD_TYPES,string,string,string,string\n"
                           "inapp_b,Shop_B,NonConsumable,g.b,a.b\n"
                           "inapp_noid,Shop_C,Consumable,,a.c\n"
                           "inapp_a,Shop_A,Consumable,g.a,\n");
    TableNeighbours::Register();
    EXPECT_EQ(TitleNeighbours::InAppProductIds(), (std::vector<std::string>{"inapp_b", "inapp_a"}));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "inapp_noid has no store id"));
}

}  // namespace
