/*
 * Checks the shop's record against a clock that the tests move by hand: buy counts and their
 * resets, limits and cool times, the cycle of discount packages, and the managers offered each
 * day. The cases describe products through Row in fake tables, act through shop(), then move the
 * clock with SetLocal or Pass and read again, so a reset shows at the first read after its time
 * has come. Stamps are in milliseconds, while durations and times left are in seconds.
 */
#include <gtest/gtest.h>

#include "support/FakeProgressNeighbours.h"
#include "userdata/PlayInfo.h"
#include "userdata/Shop.h"

namespace {

using Reset = IProgressTables::ShopReset;
using State = UserData::PackageDiscount::State;

class ShopTest : public testsupport::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // In seconds: an hour of discount and a day of waiting. The package cycle below steps the
        // clock by exactly these amounts.
        tables->defines = {{"PACKAGE_DISCOUNT_DURATION", 3600.0f}, {"PACKAGE_DISCOUNT_CONDITIONALTERM", 86400.0f}};
    }
    UserData::Shop& shop() { return *core().shop(); }
    // Describes one product, replacing a row of the same key. A buyLimit of 0 means no limit. What
    // value means depends on the rule: for BuyTs the seconds a purchase counts, for Week the
    // weekday, where 1 is Monday.
    void Row(const std::string& key, Reset reset, int value = 0, int buyLimit = 0, int coolTime = 0) {
        IProgressTables::ShopRow row;
        row.resType = reset;
        row.resetValue = value;
        row.buyLimit = buyLimit;
        row.coolTime = coolTime;
        tables->shopRows[key] = row;
    }
};

TEST_F(ShopTest, AFreshRecordWritesItsStartForm) {
    nlohmann::ordered_json saved;
    shop().WriteJson(saved, UserData::JsonTarget::SaveFile);
    // Compares the exact text, so the order of the fields is fixed too; ordered_json keeps the
    // order in which they were written.
    EXPECT_EQ(saved.dump(), R"({"rec":{},"mainDailyMan":{"datas":{},"ts":0},"eventDailyMan":{"datas":{},"ts":0},)"
                            R"("packDiscount":{"pack":null,"startTs":0,"baseTs":0}})");
}

TEST_F(ShopTest, BuyCountsResetByTheirProductsRule) {
    // 2024-03-06 is a Wednesday; the clock stands at noon.
    Row("Shop_BuyTs", Reset::BuyTs, 60);
    Row("Shop_Day", Reset::Day);
    Row("Shop_Monday", Reset::Week, 1);
    Row("Shop_Month", Reset::Month);
    Row("Shop_None", Reset::None);
    // One purchase of each at the same moment, so the columns of the table below differ by rule
    // alone.
    for (const char* key : {"Shop_BuyTs", "Shop_Day", "Shop_Monday", "Shop_Month", "Shop_None"}) shop().Buy(key);

    // A local time, then the count expected for each product: 1 while the purchase stands, 0 once
    // it has been reset.
    struct Step {
        int y, mo, d, h, mi, s;
        int buyTs, day, monday, month, none;
    };
    // Each step moves the clock forward and reads every count.
    const Step steps[] = {
        {2024, 3, 6, 12, 1, 0, 1, 1, 1, 1, 1},   // 60 s after: the count still stands
        {2024, 3, 6, 12, 1, 1, 0, 1, 1, 1, 1},   // 61 s after: reset
        {2024, 3, 6, 23, 59, 59, 0, 1, 1, 1, 1},
        {2024, 3, 7, 0, 0, 0, 0, 0, 1, 1, 1},    // midnight
        {2024, 3, 11, 23, 59, 59, 0, 0, 1, 1, 1},
        {2024, 3, 12, 0, 0, 0, 0, 0, 0, 1, 1},   // the end of the next Monday
        {2024, 3, 31, 23, 59, 59, 0, 0, 0, 1, 1},
        {2024, 4, 1, 0, 0, 0, 0, 0, 0, 0, 1},    // the month's start
    };
    for (const Step& s : steps) {
        SetLocal(s.y, s.mo, s.d, s.h, s.mi, s.s);
        SCOPED_TRACE(testing::Message() << s.mo << "-" << s.d << " " << s.h << ":" << s.mi << ":" << s.s);
        EXPECT_EQ(shop().GetBc("Shop_BuyTs"), s.buyTs);
        EXPECT_EQ(shop().GetBc("Shop_Day"), s.day);
        EXPECT_EQ(shop().GetBc("Shop_Monday"), s.monday);
        EXPECT_EQ(shop().GetBc("Shop_Month"), s.month);
        EXPECT_EQ(shop().GetBc("Shop_None"), s.none);
    }
}

TEST_F(ShopTest, TimeLeftToTheResetOfEachRule) {
    Row("Shop_Day", Reset::Day);
    Row("Shop_Monday", Reset::Week, 1);
    Row("Shop_Month", Reset::Month);
    Row("Shop_None", Reset::None);
    SetLocal(2024, 3, 6, 23, 59, 0);
    for (const char* key : {"Shop_Day", "Shop_Monday", "Shop_Month", "Shop_None"}) shop().Buy(key);
    EXPECT_EQ(shop().GetLeftTimeToReset("Shop_Day"), 60);
    // At 23:59 on Wednesday the 6th, 60 s of the day are left. Five whole days more, the 7th to
    // the 11th, lead to the end of Monday, and 25 more, the 7th to the 31st, to the end of the
    // month.
    EXPECT_EQ(shop().GetLeftTimeToReset("Shop_Monday"), 5 * 86400 + 60);
    EXPECT_EQ(shop().GetLeftTimeToReset("Shop_Month"), 25 * 86400 + 60);
    // 0 stands both for a product that never resets and for one that was never bought, so it does
    // not tell the two apart.
    EXPECT_EQ(shop().GetLeftTimeToReset("Shop_None"), 0);
    EXPECT_EQ(shop().GetLeftTimeToReset("Shop_Unbought"), 0);

    // Bought on a Monday, a weekly Monday product resets at that Monday's end.
    Row("Shop_Monday_2", Reset::Week, 1);
    SetLocal(2024, 3, 11, 10, 0, 0);
    shop().Buy("Shop_Monday_2");
    SetLocal(2024, 3, 11, 23, 59, 59);
    EXPECT_EQ(shop().GetBc("Shop_Monday_2"), 1);
    SetLocal(2024, 3, 12, 0, 0, 0);
    EXPECT_EQ(shop().GetBc("Shop_Monday_2"), 0);
}

TEST_F(ShopTest, BuyLimitsAndCoolTimes) {
    Row("Shop_Free", Reset::None, 0, 0);
    Row("Shop_Three", Reset::None, 0, 3);
    Row("Shop_Cool", Reset::None, 0, 0, 30);
    for (int i = 0; i < 5; ++i) shop().Buy("Shop_Free");
    EXPECT_FALSE(shop().IsBuyLimited("Shop_Free"));
    shop().Buy("Shop_Three");
    shop().Buy("Shop_Three");
    // Two purchases out of three leave room; the third reaches the limit and closes the product,
    // without having to exceed it.
    EXPECT_FALSE(shop().IsBuyLimited("Shop_Three"));
    shop().Buy("Shop_Three");
    EXPECT_TRUE(shop().IsBuyLimited("Shop_Three"));
    EXPECT_FALSE(shop().IsBuyable("Shop_Three"));

    EXPECT_EQ(shop().GetLeftCoolTime("Shop_Cool"), 0);
    shop().Buy("Shop_Cool");
    EXPECT_EQ(shop().GetLeftCoolTime("Shop_Cool"), 30);
    EXPECT_FALSE(shop().IsBuyable("Shop_Cool"));
    Pass(-600);  // a clock set back shows no more than the cool time
    EXPECT_EQ(shop().GetLeftCoolTime("Shop_Cool"), 30);
    Pass(600 + 31);
    // The 600 s undo the step back, and 31 s more end one second past the cool time of 30. A cool
    // time that is over reads -1, while a product never bought reads 0.
    EXPECT_EQ(shop().GetLeftCoolTime("Shop_Cool"), -1);
    EXPECT_TRUE(shop().IsBuyable("Shop_Cool"));

    shop().Open("Shop_Opened");
    // Opening stores a stamp but is no purchase: the product has an open time, and its buy count
    // stays 0 even after a second Open.
    EXPECT_FALSE(shop().IsBought("Shop_Opened"));
    EXPECT_EQ(shop().GetOpenTs("Shop_Opened"), Now());
    shop().Open("Shop_Opened");
    EXPECT_EQ(shop().GetBc("Shop_Opened"), 0);
}

TEST_F(ShopTest, TheDiscountPackageCycle) {
    // Two full-price packages, each with its discount row; the discount is bought for cash.
    for (int n : {1, 2}) {
        const std::string full = "Shop_Package_" + std::to_string(n);
        const std::string discount = "Shop_Discount_" + std::to_string(n);
        // The limit of 1 means a single purchase uses the package up. The discount row has no
        // limit and points back to this one through subItemKey.
        Row(full, Reset::None, 0, 1);
        Row(discount, Reset::None);
        tables->shopRows[discount].packageDiscount = true;
        tables->shopRows[discount].cash = true;
        tables->shopRows[discount].subItemKey = full;
        tables->discountPackages.push_back(discount);
    }
    UserData::PackageDiscount& pd = shop().packDiscount;

    // A first open of the save starts the waiting term as many days back as were played.
    core().playInfo()->playDays = 1;
    shop().OnOpenProcess();
    // One day played is 86,400,000 ms, exactly the waiting term, so the first discount can be
    // opened at once.
    EXPECT_EQ(pd.baseTs, Now() - 86'400'000);
    const int64_t kept = pd.baseTs;
    shop().OnOpenProcess();
    // The second open finds a stamp and leaves it alone; if each open moved it, the waiting term
    // would start over every time.
    EXPECT_EQ(pd.baseTs, kept);
    EXPECT_EQ(pd.GetState(), State::Openable);

    const auto first = shop().PickDiscountPackage();
    ASSERT_TRUE(first);
    pd.StartDiscount(*first, Now());
    EXPECT_EQ(pd.GetState(), State::Discounting);
    EXPECT_TRUE(pd.IsDiscounting(*first));
    EXPECT_EQ(pd.GetDiscountLeftSec(), 3600);

    // The duration ends: the waiting term starts.
    Pass(3600);
    // The boundary belongs to the next state: at exactly 3600 s the discount is over, and at
    // exactly 86400 s the waiting is too.
    EXPECT_EQ(pd.GetState(), State::Waiting);
    EXPECT_EQ(pd.startTs, 0);
    EXPECT_EQ(pd.baseTs, Now());
    EXPECT_EQ(pd.GetNextDiscountDelay(), 86400);
    Pass(86400);
    EXPECT_EQ(pd.GetState(), State::Openable);

    // The other package comes next; buying its discount counts both rows and starts the term again.
    const auto second = shop().PickDiscountPackage();
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *first);
    pd.StartDiscount(*second, Now());
    // The case does not assume which package was picked first, so the key of the discount row is
    // worked out from the second pick.
    const std::string discount = *second == "Shop_Package_1" ? "Shop_Discount_1" : "Shop_Discount_2";
    shop().Buy(discount);
    EXPECT_EQ(shop().GetBc(discount), 1);
    EXPECT_EQ(shop().GetBc(*second), 1);
    EXPECT_EQ(pd.startTs, 0);
    EXPECT_EQ(pd.baseTs, Now());
    EXPECT_EQ(shop().GetLastPaymentTime(), Now());

    // Only the first package still qualifies: it is offered again though it was the last discounted.
    pd.pack = *first;
    EXPECT_EQ(shop().PickDiscountPackage(), *first);
    shop().Buy(*first);
    // Both packages are bought by now, the second through its discount and the first at full
    // price. With none left, the pick is empty and the cheat answers with a message.
    EXPECT_EQ(shop().PickDiscountPackage(), std::nullopt);
    EXPECT_EQ(shop().OnCheatStartDiscount(), "더이상 할인할 패키지가 없습니다.");
}

TEST_F(ShopTest, DailyManagersRollOncePerDay) {
    rules->dailyManagers = {"Managers_1", "Managers_2", "Managers_3"};
    EXPECT_EQ(shop().GetDailyManagers(WorldType::Main), rules->dailyManagers);
    EXPECT_EQ(shop().mainDailyMan.ts, Now());
    shop().AddDailyBc(WorldType::Main, "Managers_2", 1);
    rules->dailyManagers = {"Managers_4"};
    // Today's offer is already dealt, so the changed rules do not touch it, and the count added
    // for Managers_2 stays with it.
    EXPECT_EQ(shop().GetDailyManagers(WorldType::Main).size(), 3u);
    EXPECT_EQ(shop().GetDailyBc(WorldType::Main, "Managers_2"), 1);
    EXPECT_EQ(shop().GetDailyBc(WorldType::Main, "Managers_9"), 0);
    SetLocal(2024, 3, 7, 0, 0, 0);
    // Midnight ends the offer, and the new one comes from the rules as they are now.
    EXPECT_EQ(shop().GetDailyManagers(WorldType::Main), std::vector<std::string>{"Managers_4"});
    // No daily record belongs to the value 4, and the call throws rather than hand out the record
    // of another world.
    EXPECT_THROW(shop().GetDailyManData(static_cast<WorldType>(4)), std::out_of_range);
}

TEST_F(ShopTest, AnEmptyDailyRollIsDealtAgainOnceThereAreManagersToOffer) {
    // The shop opened before the first hire: nothing to offer yet.
    rules->dailyManagers = {};
    EXPECT_TRUE(shop().GetDailyManagers(WorldType::Main).empty());
    const int64_t rolled = shop().mainDailyMan.ts;
    rules->dailyManagers = {"Managers_1", "Managers_2"};
    EXPECT_EQ(shop().GetDailyManagers(WorldType::Main), rules->dailyManagers);
    // The day of the offer stays the one of the first roll.
    EXPECT_EQ(shop().mainDailyMan.ts, rolled);
    // An offer that holds managers is final for the day; only an empty one is dealt again, so this
    // change has no effect.
    rules->dailyManagers = {"Managers_3"};
    EXPECT_EQ(shop().GetDailyManagers(WorldType::Main), (std::vector<std::string>{"Managers_1", "Managers_2"}));
}

TEST_F(ShopTest, TheEventEndAndTheOpenStepClearOnlyTheirRecords) {
    Row("Shop_Event_Pack", Reset::None);
    Row("Shop_Main_Pack", Reset::None);
    // This list decides which purchases belong to the event: the pack named here is cleared with
    // it, while the other pack stays.
    tables->worldProducts[WorldType::Galaxy] = {"Shop_Event_Pack"};
    shop().Buy("Shop_Event_Pack");
    shop().Buy("Shop_Main_Pack");
    // Has no row in the tables. The open step at the end removes its record but keeps the pack
    // bought just before it.
    shop().Buy("Shop_Main_Gacha_x5_1");
    rules->dailyManagers = {"Managers_1"};
    shop().GetDailyManagers(WorldType::Main);
    // The Galaxy offer is held in eventDailyMan and the main one in mainDailyMan, so ending the
    // event empties the first and leaves the second.
    shop().GetDailyManagers(WorldType::Galaxy);
    shop().ClearEventMode(WorldType::Galaxy);
    EXPECT_FALSE(shop().IsBought("Shop_Event_Pack"));
    EXPECT_TRUE(shop().IsBought("Shop_Main_Pack"));
    EXPECT_TRUE(shop().eventDailyMan.datas.empty());
    EXPECT_EQ(shop().mainDailyMan.datas.size(), 1u);
    User::OnOpenProcess();
    EXPECT_FALSE(shop().rec.ContainsKey("Shop_Main_Gacha_x5_1"));
    EXPECT_TRUE(shop().rec.ContainsKey("Shop_Main_Pack"));
}

}  // namespace

TEST_F(ShopTest, DamagedStampsReadAsOverOrFarAwayWithoutWrapping) {
    // In both calls a plain subtraction of the stamps would overflow 64 bits. An end far in the
    // past reads as -1, and one far ahead is held at INT32_MAX, the largest number of seconds the
    // result gives.
    EXPECT_EQ(UserData::Shop::GetLeftSec(1'000'000, INT64_MIN), -1);
    EXPECT_EQ(UserData::Shop::GetLeftSec(INT64_MIN, INT64_MAX), INT32_MAX);
}
