/*
 * Checks when the notification dots of the level pass, shop, event, town and laboratory appear.
 * Each test puts rows into the generated tables, sets the player's records and then asks
 * Logic_Noti, which works the answer out afresh from that state. The tab-level answers combine
 * several of the smaller ones, so each test keeps the other causes quiet before it checks a tab.
 * Most checks come in pairs, one just before and one just after the condition is met.
 */
#include "rules/Logic_Noti.h"

#include <gtest/gtest.h>

#include "rules/UnlockManager.h"
#include "support/ProgressionTest.h"
#include "support/TableFixtures.h"
#include "tables/Shop.h"
#include "tables/TableShopData.h"
#include "tables/generated/TableLevelPass.h"
#include "tables/generated/TableResearch.h"
#include "tables/generated/TableShop.h"
#include "tables/generated/TableUnlock.h"
#include "userdata/Asset.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/Pass.h"
#include "userdata/PlayInfo.h"
#include "userdata/ResearchInfo.h"
#include "userdata/Shop.h"
#include "userdata/UserInfo.h"

namespace {

// Two heading rows, names and then types, go before the product rows. A row lists its key and then
// one value per column in this order, so a new column has to be added to both headings and to
// every row.
constexpr const char* SHOP_HEADER =
    "DB_FIELD_NAMES,worldType,productIcon,managerKey,value,nameKey,tabType,category,subItemKey,prefabName,popupPrefabName,slotNo,Contents,ADImpression,isNoti,currencyType,priceValue,priceBefore,discount,rewardKeys,rewardValues,rewardDisplayType,coolTime,buyLimit,resType,resetValue,expireType,expireValue,inappKey,unlockKey,isDisappear\n"
    "DB_FIELD_TYPES,enum_WorldType,string,string,int,string,enum_ShopTabType,enum_ShopCategory,string,string,string,int,enum_Contents,string,bool,enum_CurrencyType,float,float,float,list_string,list_int,enum_RewardDisplayType,int,int,enum_ResetType,int,enum_ExpireType,int,string,string,bool\n";

class Logic_NotiTest : public testsupport::ProgressionTest {
protected:
    // Holds the tables a test adds; each test gets its own fixture object and so starts without
    // the rows of another.
    testsupport::TableFixtures fixtures;
};

}  // namespace

TEST_F(Logic_NotiTest, AnUnboughtLevelPassAdvertisesItselfABoughtOneShowsItsWaitingRewards) {
    fixtures.Add<Tessary::Table::TableLevelPass>("LevelPass",
                                                 "DB_FIELD_NAMES,passType,require,rewardKey,rewardAmount\n"
                                                 "DB_FIELD_TYPES,enum_PassType,int,string,int\n"
                                                 "LevelPass_5,Level,5,Reward_Asset_Gem,10\n"
                                                 "LevelPass_10,Level,10,Reward_Asset_Gem,10\n"
                                                 "LevelPass_15,Level,15,Reward_Asset_Gem,10\n"
                                                 "RushPass_1,GoldRush,1,Reward_Asset_Gem,10\n");
    // Level 12 reaches the rows at 5 and 10 but not the one at 15. The GoldRush row has another
    // pass type and must not count, although its requirement of 1 is met.
    core().userInfo()->lv = 12;
    // The argument says whether an unbought pass may raise the dot as an advertisement. The main
    // tab stays dark here, so it does not count that advertisement.
    EXPECT_TRUE(Logic_Noti::IsLvPassNoti(true));
    EXPECT_FALSE(Logic_Noti::IsLvPassNoti(false));
    EXPECT_FALSE(Logic_Noti::IsBottomMainTabNoti(WorldType::Main));

    auto& pass = core().pass()->levelPass;
    pass.PurchasPass();
    // With the reward at 5 taken, the one at 10 is the only one still waiting, so taking it must
    // put the dot out.
    pass.rcvs.Set("LevelPass_5", true);
    EXPECT_TRUE(Logic_Noti::IsLvPassNoti(false));  // the row at 10
    EXPECT_TRUE(Logic_Noti::IsBottomMainTabNoti(WorldType::Main));
    pass.rcvs.Set("LevelPass_10", true);
    EXPECT_FALSE(Logic_Noti::IsBottomMainTabNoti(WorldType::Main));  // 15 is not reached
}

TEST_F(Logic_NotiTest, ShopDotsComeFromFreeOrAdvertProductsOffCoolDownAndFromHeldTickets) {
    fixtures.Add<Tessary::Table::TableShop>(
        "Shop", std::string(SHOP_HEADER) +
                    "Shop_Ads,Main,i,,0,n,Asset,Gem,,p,,0,Shop,,1,ADS,0,0,0,Reward_Asset_Gem,10,Page,600,5,Day,0,None,0,,,0\n"
                    "Shop_Ticket,Main,i,,0,n,Hire,Gem,,p,,1,Shop,,1,PremiumGachaTicket,10,0,0,Reward_Asset_Gem,1,Box,0,0,None,0,None,0,,,0\n"
                    "Shop_Gem,Main,i,,0,n,Hire,Gem,,p,,2,Shop,,1,Gem,1,0,0,Reward_Asset_Gem,1,Box,0,0,None,0,None,0,,,0\n");
    // The cool-down is given here as well as in the table row; both have to say 600 for the timing
    // below to hold.
    tables->shopRows["Shop_Ads"].coolTime = 600;
    // Shop_Gem costs 1 gem and is affordable throughout, so the dark Hire tab further down shows
    // that being able to pay in gems is not enough.
    core().asset()->Set(AssetKind::Gem, 1000);  // gems never raise a dot
    EXPECT_TRUE(Logic_Noti::IsShopTabNoti(WorldType::Main, ShopTabType::Asset));
    core().shop()->Buy("Shop_Ads");
    EXPECT_FALSE(Logic_Noti::IsShopTabNoti(WorldType::Main, ShopTabType::Asset));
    EXPECT_FALSE(Logic_Noti::IsBottomShopTabNoti(WorldType::Main));
    // One second more than the 600 s cool-down.
    Pass(601);  // the cool-down is over by the next refresh
    EXPECT_TRUE(Logic_Noti::IsShopTabNoti(WorldType::Main, ShopTabType::Asset));
    // Bought again to put the Asset dot out, so that the bottom tab's dot below can come only from
    // the ticket.
    core().shop()->Buy("Shop_Ads");

    // The product costs 10 tickets: 9 leave the tab dark and 10 light it.
    core().asset()->Set(AssetKind::PremiumGachaTicket, 9);
    EXPECT_FALSE(Logic_Noti::IsShopTabNoti(WorldType::Main, ShopTabType::Hire));
    core().asset()->Set(AssetKind::PremiumGachaTicket, 10);
    EXPECT_TRUE(Logic_Noti::IsShopTabNoti(WorldType::Main, ShopTabType::Hire));
    EXPECT_TRUE(Logic_Noti::IsBottomShopTabNoti(WorldType::Main));
    // The rows all belong to the Main world, so the same tickets raise nothing in another world.
    EXPECT_FALSE(Logic_Noti::IsBottomShopTabNoti(WorldType::GoldMine));
    // A world type outside the known ones throws instead of passing for a world without dots.
    EXPECT_THROW(Logic_Noti::IsBottomShopTabNoti(static_cast<WorldType>(4)), std::out_of_range);
}

TEST_F(Logic_NotiTest, EventWorldsNeverShowTheMainEventOrTownDots) {
    core().userInfo()->profitLv = 1;
    core().asset()->Set(AssetKind::GoldNut, 100000);  // a profit level is affordable
    EXPECT_TRUE(Logic_Noti::IsGoldFactoryNoti());
    // This first shows that the town dot is lit for Main. Without it, the false answers in the
    // loop could simply mean that there was nothing to show.
    EXPECT_TRUE(Logic_Noti::IsBottomTownTabNoti(WorldType::Main));
    for (const WorldType type : {WorldType::GoldMine, WorldType::Galaxy, WorldType::DiamondMine}) {
        EXPECT_FALSE(Logic_Noti::IsBottomMainTabNoti(type));
        EXPECT_FALSE(Logic_Noti::IsBottomEventTabNoti(type));
        EXPECT_FALSE(Logic_Noti::IsBottomTownTabNoti(type));
    }
    EXPECT_THROW(Logic_Noti::IsBottomMainTabNoti(static_cast<WorldType>(4)), std::out_of_range);
}

TEST_F(Logic_NotiTest, TheEventTabShowsTheRunningEventsReceivablePassRewards) {
    rules->eventPassUnlocked = false;  // the pass clock stays out of it
    EXPECT_FALSE(Logic_Noti::IsBottomEventTabNoti(WorldType::Main));
    auto& pass = core().pass()->eventPass;
    // Pass level 1 is enough to reach the first reward row, and nothing has been received yet.
    pass.lv = 1;
    EXPECT_TRUE(Logic_Noti::IsBottomEventTabNoti(WorldType::Main));  // the first gold-mine row, normal track
}

TEST_F(Logic_NotiTest, AnIdleOpenLaboratoryWithADiscoverableResearchShowsTheLaboratoryAndTownDots) {
    fixtures.Add<Tessary::Table::TableUnlock>(
        "Unlock",
        "DB_FIELD_NAMES,unlockType,condiCategory,condiAction,conTarget,require,displayState,isShowPop,iconName,"
        "FocusObject\n"
        "DB_FIELD_TYPES,enum_UnlockType,enum_CondiCategory,enum_CondiAction,string,int,enum_UnlockDisplayState,bool,"
        "string,enum_FocusObjectType\n"
        "Unlock_Laboratory,Laboratory,Junk,Destroy,,0,WorldEnter,TRUE,icon,None\n");
    // R_Atk has an unlock level of 0 and no required researches, so it can be discovered at once.
    // It is the only row, so owning it leaves nothing to find.
    fixtures.Add<Tessary::Table::TableResearch>(
        "Research",
        "DB_FIELD_NAMES,nameKey,descKey,LabTarget,stat,statCalcType,spriteName,researchType,researchTypeIcon,maxLv,"
        "effectVal,effectIncVal,costVal,costIncVal,costMaxVal,unlockLv,unlockResearchs,times\n"
        "DB_FIELD_TYPES,string,string,enum_LabTarget,enum_STAT,enum_StatCalcType,string,enum_ResearchType,string,int,"
        "float,float,int,int,int,int,list_string,list_int\n"
        "R_Atk,n,,Dismantle,R_FactoryATK,IncMul,,Dismantle,,10,0.2,1,10,5,30,0,,60\n");
    // The experiment holds 0 points against a capacity of 100, which rules out a full store as the
    // reason for the dot.
    tables->defines["EXPERIMENT_LABPOINT_MAX"] = 100.0f;  // the experiment's points are not full
    core().labInfo()->AddLaboratory("Lab_1");  // idle, and R_Atk is not owned yet
    // The idle laboratory and the research are both there already; the missing unlock alone holds
    // the dot back.
    EXPECT_FALSE(Logic_Noti::IsLaboratoryNoti());  // the laboratory is still locked
    core().playInfo()->unlocks.push_back("Unlock_Laboratory");
    EXPECT_TRUE(Logic_Noti::IsLaboratoryNoti());
    EXPECT_TRUE(Logic_Noti::IsBottomTownTabNoti(WorldType::Main));

    // The laboratory is still idle and unlocked, so an empty laboratory raises the dot only while
    // there is a research to discover.
    core().resInfo()->AddNew("R_Atk");  // nothing is left to discover
    EXPECT_FALSE(Logic_Noti::IsLaboratoryNoti());
    EXPECT_FALSE(Logic_Noti::IsBottomTownTabNoti(WorldType::Main));
}
