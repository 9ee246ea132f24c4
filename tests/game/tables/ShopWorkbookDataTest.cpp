// The shipped shop-side rows keep the rules the game relies on, and every key they name has its row.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "Tessary/Util/EnumTraits.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "tables/ADS.h"
#include "tables/Currency.h"
#include "tables/DailyShop.h"
#include "tables/EventPass.h"
#include "tables/InApp.h"
#include "tables/LevelPass.h"
#include "tables/Managers.h"
#include "tables/Shop.h"
#include "tables/TableADSData.h"
#include "tables/TableCurrencyData.h"
#include "tables/TableDailyShopData.h"
#include "tables/TableEventPassData.h"
#include "tables/TableGachaData.h"
#include "tables/TableInAppData.h"
#include "tables/TableLevelPassData.h"
#include "tables/TableLogEventData.h"
#include "tables/TableLogParameterData.h"
#include "tables/TableManagersData.h"
#include "tables/TableRewardData.h"
#include "tables/TableShopData.h"
#include "tables/generated/TableAccess.h"
#include "tables/generated/TablesGacha.h"
#include "tables/generated/TablesLogEvent.h"
#include "tables/generated/TablesLogParameter.h"
#include "tables/generated/TablesReward.h"
#include "kinds/FactoryType.h"

namespace {

using namespace Tessary::Table;

// Another workbook's table by asset name, loaded; null while this build has no such sheet.
ITable* OtherTable(const char* asset) {
    // Names are C strings, so they are compared by content. Only the getter of the matching entry
    // is called; the other tables are left alone.
    for (const auto& [name, get] : TableAccess::GetAllTables()) {
        if (std::strcmp(name, asset) == 0) return get();
    }
    return nullptr;
}

// Whether the key has a row in that table; true while the table is not part of this build.
bool HasRowIfBuilt(const char* asset, const std::string& key) {
    ITable* table = OtherTable(asset);
    // The null check comes first, so the lookup runs only on a table that exists.
    return table == nullptr || table->GetITableData(key) != nullptr;
}

// Reads the reward table directly, so unlike HasRowIfBuilt it makes no allowance for an absent
// table.
bool HasReward(const std::string& key) { return TableAccess::GetTableRewardData(key) != nullptr; }

// Installs no sheets of its own, so the tests read the tables as they ship.
class ShopWorkbookDataTest : public testsupport::FreshEngineTest {};

TEST_F(ShopWorkbookDataTest, EveryTableLoadsWithoutAnError) {
    // Capturing starts before the first table is touched, so that messages logged during loading
    // are counted at the end.
    platform::LogCapture log;
    EXPECT_FALSE(Tables::Currency::datas().empty());
    EXPECT_FALSE(Tables::Reward::datas().empty());
    EXPECT_NE(TableAccess::GetTablePackage(), nullptr);
    EXPECT_FALSE(Tables::Shop::datas().empty());
    EXPECT_FALSE(Tables::Gacha::datas().empty());
    EXPECT_FALSE(Tables::DailyShop::datas().empty());
    EXPECT_FALSE(Tables::ADS::datas().empty());
    EXPECT_FALSE(Tables::InApp::datas().empty());
    // The two log tables are held to exact row counts; adding or removing a row there means
    // changing the number here.
    EXPECT_EQ(Tables::LogEvent::datas().size(), 66u);
    EXPECT_EQ(Tables::LogParameter::datas().size(), 45u);
    EXPECT_FALSE(Tables::EventPass::datas().empty());
    EXPECT_FALSE(Tables::LevelPass::datas().empty());
    // A table that is not empty can still hold a row that fails its own validity check, so each
    // row is asked.
    for (const auto& [key, row] : Tables::Shop::datas()) EXPECT_TRUE(row.IsValid()) << key;
    // Equal sizes mean that no in-app row is dropped from the store product list and none adds an
    // extra product.
    EXPECT_EQ(Tables::InApp::GetStoreProducts().size(), Tables::InApp::datas().size());
    // These counts stay last so that they cover the loads above, and even a warning fails the
    // test.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u);
}

// The row count equals the number of currency kinds and each kind must find a row under its own
// key, which leaves no room for a second row of the same kind.
TEST_F(ShopWorkbookDataTest, OneCurrencyRowPerKind) {
    EXPECT_EQ(Tables::Currency::datas().size(), static_cast<std::size_t>(Tessary::EnumTraits<CurrencyType>::Count()));
    for (const CurrencyType type : Tessary::EnumTraits<CurrencyType>::Values()) {
        const TableCurrencyData* row = Tables::Currency::Get(type);
        // The assertion below ends the test on a missing row, before the key is read through the
        // pointer.
        ASSERT_NE(row, nullptr) << Tessary::EnumTraits<CurrencyType>::Name(type);
        const std::string name(Tessary::EnumTraits<CurrencyType>::Name(type));
        // Row keys are the prefix plus the enumerator name, as in Currency_Gem for Gem. ADS is the
        // one exception: its row is Currency_Ads.
        EXPECT_EQ(row->Key(), "Currency_" + (type == CurrencyType::ADS ? std::string("Ads") : name));
    }
}

// First a fixed list of keys must have rows, then every row's target is checked against whatever
// its reward type points at.
TEST_F(ShopWorkbookDataTest, RewardsFeedAnEntryOfTheirKind) {
    const char* named[] = {"Reward_Bigset_Money",
                           "Reward_Bigset_Gold",
                           "Reward_Bigset_Star",
                           "Reward_Bigset_Diamond",
                           "Reward_Bigset_SecondMoney",
                           "Reward_Bigset_SecondGold",
                           "Reward_Bigset_SecondStar",
                           "Reward_Bigset_SecondDia",
                           "Reward_Asset_SecondPickAxe",
                           "Reward_Asset_SecondCube",
                           "Reward_Asset_SecondDrill",
                           "Reward_Asset_GoldHammer",
                           "Reward_Asset_PickAxe",
                           "Reward_Asset_Gem",
                           "Reward_Asset_GoldNut",
                           "Reward_Asset_LabPoint",
                           "Reward_Asset_PachinkoBall",
                           "Reward_Asset_GachaTicket",
                           "Reward_Asset_PremiumGachaTicket",
                           "Reward_Asset_SpecialGachaTicket",
                           "Reward_Asset_EventGachaTicket",
                           "Reward_Asset_EventPremiumGachaTicket",
                           "Reward_Asset_EventSpecialGachaTicket",
                           "Reward_Asset_RushCard",
                           "Reward_Asset_PetCoin",
                           "Reward_Asset_Drill",
                           "Reward_Asset_Cube",
                           "Reward_ETC_EventPassReward",
                           "Reward_ETC_EventQuestBallBonus",
                           "Reward_ETC_MainOfflieTimeSecond",
                           "Reward_ETC_EventOfflieTimeSecond",
                           "Reward_ETC_NoADS",
                           "Reward_ETC_LabPointMax",
                           "Reward_ETC_LabPointProduce",
                           "Reward_ETC_LabExpend",
                           "Reward_ETC_LabAutoAssign",
                           "Reward_ETC_RushManagerSlot",
                           "Reward_ETC_FactoryEffectX2",
                           "Reward_ETC_FactoryEffectX3",
                           "Reward_Pet_DinamicPet"};
    for (const char* key : named) EXPECT_TRUE(HasReward(key)) << key;

    for (const auto& [key, row] : Tables::Reward::datas()) {
        SCOPED_TRACE(key);
        const std::string& target = row.targetKey();
        // The type decides what the target means: a row key for managers, pets and boxes, a
        // currency name for Bigset and Asset. There is no default branch, so a new reward type
        // needs its own case to have its target checked.
        switch (row.rewardType()) {
            case RewardType::Manager:
                // Managers and pets go through the tolerant lookup, so these checks pass when the
                // build has no such table; the gacha lookup below has no such allowance.
                EXPECT_TRUE(HasRowIfBuilt("TableManagers", target)) << target;
                break;
            case RewardType::Pet:
                EXPECT_TRUE(HasRowIfBuilt("TablePet", target)) << target;
                break;
            case RewardType::Gacha:
                EXPECT_NE(TableAccess::GetTableGachaData(target), nullptr) << target;
                break;
            case RewardType::Bigset: {
                const auto type = Tessary::EnumTraits<CurrencyType>::FromName(target);
                // The name must parse before it is dereferenced. A failed assertion ends the whole
                // test, so the rows after it are not checked.
                ASSERT_TRUE(type.has_value()) << target;
                // The currency's category has to agree with the reward type: a Bigset reward may
                // not name a currency such as Gem, whose category is Asset.
                EXPECT_EQ(Tables::Currency::Get(*type)->category(), CurrencyCategory::Bigset);
                break;
            }
            case RewardType::Asset: {
                // The break leaves only the switch, so the name check after it still runs for this
                // row.
                if (target == "RushCard") break;  // counted, but never a price
                const auto type = Tessary::EnumTraits<CurrencyType>::FromName(target);
                ASSERT_TRUE(type.has_value()) << target;
                EXPECT_EQ(Tables::Currency::Get(*type)->category(), CurrencyCategory::Asset);
                break;
            }
            case RewardType::ETC:
                // These targets are neither looked up in a table nor parsed as a currency here;
                // they only have to be present.
                EXPECT_FALSE(target.empty());
                break;
            // These two types place no demand on the target.
            case RewardType::DinamicPet:
            case RewardType::Dynamic:
                break;
        }
        // Placed after the switch so that it applies to rows of every reward type.
        EXPECT_TRUE(HasRowIfBuilt("TableLocalize", row.nameKey())) << row.nameKey();
    }
}

// Checks a fixed list of product keys, then a minimum offer for each world, then the links from
// shop rows to other tables. The last loop follows the in-app link back from the other side.
TEST_F(ShopWorkbookDataTest, ProductsNameRowsThatExist) {
    const char* named[] = {"Shop_Main_ADS_MissingGoldNut_1",
                           "Shop_Main_Rush_RushCard",
                           "Shop_Main_Package_LevelPass",
                           "Shop_Main_Package_GoldRushPass",
                           "Shop_Main_Package_AdRemove",
                           "Shop_Main_Package_Lab",
                           "Shop_Main_Package_Experiment",
                           "Shop_Main_Package_RushManager",
                           "Shop_Main_Package_FactoryX2",
                           "Shop_Main_Package_FactoryX3",
                           "Shop_Main_Package_OfflineExpandTime",
                           "Shop_Main_Package_Dis_OfflineExpandTime",
                           "Shop_Main_Package_Dis_Experiment",
                           "Shop_Main_Package_Dis_Lab",
                           "Shop_Main_Package_Dis_RushManager",
                           "Shop_Main_Package_Dis_FactoryX2",
                           "Shop_Main_Package_Dis_FactoryX3",
                           "Shop_Event_Package_Free",
                           "Shop_Galaxy_Package_Free",
                           "Shop_DiamondMine_Package_Free",
                           "Shop_Event_Package_ADFree",
                           "Shop_Galaxy_Package_ADFree",
                           "Shop_DiamondMine_Package_ADFree",
                           "Shop_Main_Gacha_Tutorial_Free",
                           "Shop_Event_Pass_GoldMine_Premium",
                           "Shop_Event_Pass_Galaxy",
                           "Shop_Event_Pass_Diamond"};
    for (const char* key : named) EXPECT_NE(TableAccess::GetTableShopData(key), nullptr) << key;
    for (const WorldType w : Tessary::EnumTraits<WorldType>::Values()) {
        // Each world must have a product for ticket slots 1 and 2, whose keys are worked out from
        // the world and the slot.
        for (int slot = 1; slot <= 2; ++slot)
            EXPECT_NE(TableAccess::GetTableShopData(Tables::Shop::GetGachaTicketKey(w, slot)), nullptr);
        EXPECT_GT(Tables::Shop::GetOfflineBonusTimeSec(w), 0);
        EXPECT_FALSE(Tables::Shop::GetProducts(w, ShopCategory::Gem).empty());
    }

    for (const auto& [key, row] : Tables::Shop::datas()) {
        SCOPED_TRACE(key);
        for (const std::string& reward : row.rewardKeys()) EXPECT_TRUE(HasReward(reward)) << reward;
        // Asserted first because the next line dereferences the same lookup.
        ASSERT_NE(Tables::Currency::Get(row.currencyType()), nullptr);
        // What counts as a cash price is decided by the currency's category, not by comparing
        // currency types.
        const bool cash = Tables::Currency::Get(row.currencyType())->category() == CurrencyCategory::Cash;
        // A cash product must name an in-app row that names it back, and any other product must
        // leave the in-app key empty. Setting a key on a gem-priced product would therefore fail.
        if (cash) {
            const TableInAppData* inapp = TableAccess::GetTableInAppData(row.inappKey());
            ASSERT_NE(inapp, nullptr) << row.inappKey();
            EXPECT_EQ(inapp->shopKey(), key);
        } else {
            EXPECT_TRUE(row.inappKey().empty());
        }
        // An empty sub item key means there is no linked product. A filled one must name a shop
        // row, whatever the category of the product that holds it.
        if (!row.subItemKey().empty()) {
            const TableShopData* sub = TableAccess::GetTableShopData(row.subItemKey());
            ASSERT_NE(sub, nullptr) << row.subItemKey();
            // A package and its discount twin name each other.
            if (row.category() == ShopCategory::PackageDiscount) {
                // Only the discount side asks for the link back: if discount A names B, then B
                // must name A. Since key is the discount row's own key, a B that names a third
                // product fails.
                EXPECT_EQ(sub->subItemKey(), key);
            }
        }
        // gachaReward is a field on the row and not one of the sheet's columns, so this checks
        // that a manager box ended up with a reward to draw.
        if (row.category() == ShopCategory::ManagerGacha) {
            EXPECT_FALSE(row.gachaReward.key.empty());
        }
        // Unlock and manager keys are optional, so an empty one is skipped instead of being looked
        // up as a key.
        if (!row.unlockKey().empty()) {
            EXPECT_TRUE(HasRowIfBuilt("TableUnlock", row.unlockKey())) << row.unlockKey();
        }
        if (!row.managerKey().empty()) {
            EXPECT_TRUE(HasRowIfBuilt("TableManagers", row.managerKey())) << row.managerKey();
        }
        EXPECT_TRUE(HasRowIfBuilt("TableLocalize", row.nameKey())) << row.nameKey();
    }
    // The reverse pass finds in-app rows that no product uses, which the loop over products cannot
    // see. As an in-app row holds one shop key, both passes together pair cash products and in-app
    // rows one to one.
    for (const auto& [key, row] : Tables::InApp::datas()) {
        const TableShopData* product = TableAccess::GetTableShopData(row.shopKey());
        ASSERT_NE(product, nullptr) << key;
        EXPECT_EQ(product->inappKey(), key);
    }
}

// Checks each box row on its own, then that each world can be served with grades, a picked manager
// grade and an advert key.
TEST_F(ShopWorkbookDataTest, BoxesDrawFromAFactoryTypeAndGrantRewardsThatExist) {
    EXPECT_EQ(Tables::Gacha::datas().size(), 28u);
    for (auto& [key, row] : Tables::Gacha::datas()) {
        SCOPED_TRACE(key);
        // The target is text in the sheet and must spell the name of a FactoryType value.
        EXPECT_TRUE(Tessary::EnumTraits<FactoryType>::FromName(row.target()).has_value()) << row.target();
        // A box may leave either side reward out; only a filled key has to name a reward row.
        if (!row.rewardKey_1().empty()) {
            EXPECT_TRUE(HasReward(row.rewardKey_1()));
        }
        if (!row.rewardKey_2().empty()) {
            EXPECT_TRUE(HasReward(row.rewardKey_2()));
        }
        // The rates need not add up to 100, only to more than zero, so that at least one grade can
        // be drawn. Rates of 35, 7 and 99 sum to 141 and pass.
        int chance = 0;
        for (const ManagerGachaInfo& info : row.gachaInfos) {
            chance += info.pickRate;
            // Equal bounds are allowed and mean a fixed number.
            EXPECT_LE(info.kindMin, info.kindMax);
            EXPECT_LE(info.countMin, info.countMax);
            // A grade that can come up must have a smallest count no lower than its smallest kind
            // number: 4 against 2 passes, 1 against 2 fails. Grades with a rate of zero are
            // exempt.
            if (info.pickRate > 0) {
                EXPECT_GE(info.countMin, info.kindMin);
            }
        }
        EXPECT_GT(chance, 0);
    }
    for (const WorldType w : Tessary::EnumTraits<WorldType>::Values()) {
        SCOPED_TRACE(Tessary::EnumTraits<WorldType>::Name(w));
        EXPECT_EQ(Tables::DailyShop::GetGrades(w).size(), 3u);
        // The manager grade and the advert key are picked by the tables, so the test only asks
        // that something was found and does not expect a particular value.
        EXPECT_TRUE(Tables::DailyShop::PickManagerGrade(w).has_value());
        EXPECT_FALSE(Tables::ADS::GetRandAdKey(w).empty());
    }
    for (const auto& [key, row] : Tables::ADS::datas()) EXPECT_TRUE(HasReward(row.rewardKey1())) << key;
}

// The price row is found from the manager's key alone, so its world and grade are compared with
// the manager's own to show that the lookup landed on the right row.
TEST_F(ShopWorkbookDataTest, EveryManagerIsPricedByTheRowOfItsWorldAndGrade) {
    for (const auto& [key, manager] : Tables::Managers::datas()) {
        const TableDailyShopData* row = Tables::DailyShop::GetData(key);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(row->worldType(), manager.worldType()) << key;
        EXPECT_EQ(row->managerGrade(), manager.managerGrade()) << key;
    }
}

// Covers two kinds of pass: event passes, listed as rows for a world, and level passes, listed as
// keys for a pass type. In both, requirements must rise strictly in list order, and each reward
// named must exist.
TEST_F(ShopWorkbookDataTest, PassLevelsRiseInOrder) {
    for (const WorldType w : {WorldType::GoldMine, WorldType::Galaxy, WorldType::DiamondMine}) {
        SCOPED_TRACE(Tessary::EnumTraits<WorldType>::Name(w));
        const auto& rows = Tables::EventPass::GetList(w);
        // Asserted, so a list that is too short ends the test before its rows are walked.
        ASSERT_GE(rows.size(), 8u);
        for (std::size_t n = 0; n < rows.size(); ++n) {
            // Levels start at 1 and have no gaps, so the row at index 0 is level 1 and the row at
            // index 7 is level 8. A missing, repeated or misplaced level breaks the match.
            EXPECT_EQ(rows[n]->level(), static_cast<int>(n) + 1) << rows[n]->Key();
            // The first row has nothing before it, and n is unsigned, so n - 1 at zero would wrap
            // to a huge index.
            if (n > 0) {
                // Equal requirements fail too, so no two neighbouring levels are reached at the
                // same amount.
                EXPECT_GT(rows[n]->reqMoney, rows[n - 1]->reqMoney) << rows[n]->Key();
            }
            EXPECT_TRUE(HasReward(rows[n]->normalReward()));
            EXPECT_TRUE(HasReward(rows[n]->premiumReward()));
        }
    }
    for (const PassType type : {PassType::Level, PassType::GoldRush}) {
        const auto keys = Tables::LevelPass::GetList(type);
        // Exact lengths: 13 steps for the Level pass and 15 for GoldRush. Changing the sheet's
        // steps means changing these.
        EXPECT_EQ(keys.size(), type == PassType::Level ? 13u : 15u);
        // Starts again at 0 for each pass type, so the first step must already require at least 1.
        int last = 0;
        for (const std::string& key : keys) {
            const TableLevelPassData* row = Tables::LevelPass::Get(key);
            EXPECT_GT(row->require(), last) << key;
            last = row->require();
            EXPECT_TRUE(HasReward(row->rewardKey())) << key;
        }
    }
}

// The missing-nut advert records the watch and its cool-down only: the gold nut factory moves the won-back nuts
// from the missing ones, so a nut granted by the product itself would be paid on top.
TEST_F(ShopWorkbookDataTest, TheMissingNutAdvertGrantsNoNutItself) {
    const TableShopData* row = TableAccess::GetTableShopData("Shop_Main_ADS_MissingGoldNut_1");
    ASSERT_NE(row, nullptr);
    // The product's price is an advert view: its currency belongs to the Ads category.
    EXPECT_EQ(Tables::Currency::Get(row->currencyType())->category(), CurrencyCategory::Ads);
    EXPECT_TRUE(row->rInfos.empty());
}

}  // namespace
