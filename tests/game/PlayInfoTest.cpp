/*
 * Checks the play record: condition counters, daily counters, products found, totals, tutorials
 * and the JSON form. The tests work on the record inside the current user data through play(), or
 * on a PlayInfo of their own where nothing may be registered yet. The daily counters have no
 * timer; reading one is what starts a new day.
 */
#include <gtest/gtest.h>

#include "support/FakeProgressNeighbours.h"
#include "userdata/PlayInfo.h"

namespace {

class PlayInfoTest : public testsupport::ProgressTest {
protected:
    UserData::PlayInfo& play() { return *core().playInfo(); }
};

TEST_F(PlayInfoTest, AFreshRecordWritesItsStartForm) {
    EXPECT_EQ(nlohmann::ordered_json::parse(User::ToJson())["PlayInfo"].dump(),
              R"({"playedTutorials":[],"midnightRec":{"recs":{},"resetTs":0},"progress":{"progress":{}},)"
              R"("unlocks":[],"newProducts":{},"newProductReward":{"datas":{}},"endingReward":{},"playTime":0,)"
              R"("playDays":0,"lastLogInTs":0,"lastQuest":"","totalGem":0,"totalGoldHammer":0,"totalAD":0,)"
              R"("coupon":{"datas":{}},"rewardedTutorialPages":{"datas":{}}})");
}

TEST_F(PlayInfoTest, ConditionCountersAreKeyedByTheEnumerationNames) {
    const CondiInfo gem{CondiCategory::Asset, "Gem", CondiAction::Get, CondiCheckType::Current, 0.0};
    // The key joins category, action and asset with underscores, in an order that differs from the
    // fields above; the check type is no part of it.
    EXPECT_EQ(UserData::PlayInfo().progress.ConvKey(gem), "Asset_Get_Gem");
    EXPECT_FALSE(play().EverGetAsset(AssetKind::Gem));
    EXPECT_EQ(play().progress.Add(gem, 5.0), Tessary::BigNum(5.0));
    EXPECT_TRUE(play().EverGetAsset(AssetKind::Gem));
    EXPECT_EQ(play().progress.Get("Asset_Get_Gem"), Tessary::BigNum(5.0));
    // A counter not seen before starts at 0 and may go below it: 0 - 3 = -3.
    EXPECT_EQ(play().progress.Sub("Junk_Destroy_", 3.0), Tessary::BigNum(-3.0));
    play().progress.Clear(gem);
    EXPECT_FALSE(play().EverGetAsset(AssetKind::Gem));
}

TEST_F(PlayInfoTest, DailyCountersStartOverAtTheFirstReadingOfANewDay) {
    MidnightRec& rec = play().midnightRec;
    const char* id = MidnightRec::GOLD_RUSH_DAILY_TRY_COUNT;
    // This reading also stamps resetTs, which is 0 in a fresh record. It comes before the first
    // Record because a new day's first reading drops what is there.
    EXPECT_EQ(rec.Get(id), 0);
    EXPECT_EQ(rec.resetTs, Now());
    rec.Record(id);
    rec.Record(id);
    EXPECT_EQ(rec.Get(id), 2);
    // One second before local midnight the two records still count; two seconds later they belong
    // to the day before.
    SetLocal(2024, 3, 6, 23, 59, 59);
    EXPECT_EQ(rec.Get(id), 2);
    SetLocal(2024, 3, 7, 0, 0, 1);
    rec.Record(id);  // recorded after midnight but before the day's first reading: dropped by it
    EXPECT_EQ(rec.Get(id), 0);
}

TEST_F(PlayInfoTest, FindingALaterProductRegistersTheFirstOfItsType) {
    tables->products[ProductType::Fan] = {"Product_Fan_1", "Product_Fan_2", "Product_Fan_3"};
    // Finding the first of a type needs the way from key to type as well as the type's ordered
    // list.
    for (const auto& key : tables->products[ProductType::Fan]) tables->productTypes[key] = ProductType::Fan;
    play().RegistNewProduct("Product_Fan_1");
    EXPECT_EQ(play().newProducts.Count(), 1);
    // Only the first of the type is filled in, not the gap: the second stays unregistered.
    play().RegistNewProduct("Product_Fan_3");
    EXPECT_TRUE(play().IsRegistNewProduct("Product_Fan_1"));
    EXPECT_FALSE(play().IsRegistNewProduct("Product_Fan_2"));

    UserData::PlayInfo fresh;
    // Nothing is registered yet, so naming the second product registers two, and two rewards wait
    // to be received.
    fresh.RegistNewProduct("Product_Fan_2");
    EXPECT_TRUE(fresh.IsRegistNewProduct("Product_Fan_1"));
    EXPECT_TRUE(fresh.HasRcvableNewProductReward());
    EXPECT_TRUE(fresh.HasRcvableNewProductReward(ProductType::Fan));
    // Receiving the same reward twice keeps one entry, and the reward of the second product stays
    // open until it is received too.
    fresh.ReceiveNewProductReward("Product_Fan_1");
    fresh.ReceiveNewProductReward("Product_Fan_1");
    EXPECT_EQ(fresh.newProductReward.Count(), 1);
    fresh.ReceiveNewProductReward("Product_Fan_2");
    EXPECT_FALSE(fresh.HasRcvableNewProductReward());
}

TEST_F(PlayInfoTest, TotalsTutorialsAndTheEventEnd) {
    play().AddTotalAsset(AssetKind::Gem, 30);
    // A negative amount lowers the total: 30 - 10 = 20.
    play().AddTotalAsset(AssetKind::Gem, -10);
    play().AddTotalAsset(AssetKind::GoldHammer, 4);
    // An asset with no total of its own must leave the other two as they are.
    play().AddTotalAsset(AssetKind::PickAxe, 99);
    EXPECT_EQ(play().totalGem, 20);
    EXPECT_EQ(play().totalGoldHammer, 4);

    play().SetTutorialPlayed("Tutorial_FirstStart_1");
    play().SetTutorialPlayed("Tutorial_FirstStart_1");
    play().SetTutorialPlayed("Tutorial_EventOpen_1");
    play().unlocks = {"Unlock_Laboratory", "Unlock_Pachinko_Enter"};
    // The end of the event takes away its tutorial and the pachinko unlock; the first-start
    // tutorial, set twice but listed once, and the laboratory stay.
    play().ClearEventMode();
    EXPECT_EQ(play().playedTutorials, std::vector<std::string>{"Tutorial_FirstStart_1"});
    EXPECT_EQ(play().unlocks, std::vector<std::string>{"Unlock_Laboratory"});
    // The rules are told to forget seven tutorials, although just one of the event's was marked as
    // played here.
    EXPECT_EQ(rules->forgottenTutorials.size(), 7u);
}

TEST_F(PlayInfoTest, SetsAndCountersSurviveTheJsonRoundTrip) {
    // The containers are filled because an empty one would look the same whether or not it was
    // read back.
    play().newProducts.Add("Product_Cola_2");
    play().coupon.Regist("WELCOME");
    play().ReceiveEndingReward("World_1_3");
    play().midnightRec.Record("GOLD_RUSH_DAILY_TRY_COUNT");
    // Has a unit beside its value, so a unit lost on the way would show.
    play().progress.Add("Bigset_Get_Money", Tessary::BigNum(2.5, 3u));
    play().playDays = 4;
    auto copy = UserData::UserDataCore::FromJsonToCore(User::ToJson());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->playInfo()->IsRegistNewProduct("Product_Cola_2"));
    EXPECT_TRUE(copy->playInfo()->coupon.IsRegist("WELCOME"));
    EXPECT_TRUE(copy->playInfo()->IsReceivedEndingReward("World_1_3"));
    // The text comparison also covers progress and playDays, which are not looked at singly.
    EXPECT_EQ(copy->ToJson(), User::ToJson());
}

}  // namespace
