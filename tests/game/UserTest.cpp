/*
 * Runs the player operations of the User facade against a full set of records, and checks both
 * what they store and what they report. Each test begins with a new player, made by Init and Open
 * in SetUp. The fixture's recorder lists conditions and events in the order they come, and its
 * rules and tables supply the pass state and the game data, which some tests change before a call.
 * Since one call can reach many records, the tests look at factories, laboratory, rush slots,
 * currencies and world after it.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <limits>
#include <memory>

#include "core/time/TimeMan.h"
#include "platform/engine/LogCapture.h"
#include "support/FakeRecordNeighbours.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/IBeltScrap.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/PetInfo.h"
#include "userdata/RecordNeighbours.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"
#include "userdata/World.h"

using Tessary::BigNum;

namespace {

// One condition as the recorder saw it, in a form that reads in a failure message.
std::string Text(const CondiInfo& c) {
    // The value is written as a double, so a whole number comes out without a decimal point: a
    // balance of 120 gems reads "Asset/Gem/Have/Current/120".
    return Tessary::EnumToString(c.category) + "/" + c.target + "/" + Tessary::EnumToString(c.action) + "/" +
           Tessary::EnumToString(c.checkType) + "/" + fmt::format("{}", static_cast<double>(c.value));
}

// Belts whose load the test sets through onBelt. They give the same answer until the test changes
// it, and restoring the scrap does not empty them, so each step sets the load it needs.
struct UserTestBelts : IBeltScrap {
    ScrapOnBelt GetScrapOnBelt() const override { return onBelt; }
    ScrapOnBelt onBelt;
};

class UserTest : public testsupport::RecordTest {
protected:
    // The base SetUp goes first because the player is built on the fixture it prepares. Init then
    // has to come before Open, which fills the container that Init puts in place.
    void SetUp() override {
        RecordTest::SetUp();
        User::Init();
        User::Open();
    }
    std::vector<std::string> Conditions() const {
        std::vector<std::string> out;
        for (const auto& c : recorder->conditions) out.push_back(Text(c));
        return out;
    }
    // Looks the container up on each call, because a test may run Init again and so replace it; a
    // reference kept from before could belong to the former player. SetUp makes sure that the
    // pointer is not null.
    static UserData::UserDataCore& Data() { return *User::data(); }
};

}  // namespace

TEST_F(UserTest, AGainRaisesWhatCameInThenWhatIsHeldMarksThePropertiesAndSendsItsEvent) {
    // Set changes the balance without raising a condition or an event, so the lists below hold
    // only what AddAsset did: a gain of 100 and a balance of 20 + 100 = 120.
    Data().asset()->Set(AssetKind::Gem, 20);
    User::AddAsset(AssetKind::Gem, 100, Contents::Shop);
    EXPECT_EQ(Data().asset()->gem(), 120);
    EXPECT_EQ(Conditions(), (std::vector<std::string>{"Asset/Gem/Get/Add/100", "Asset/Gem/Have/Current/120"}));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"dirty", "log:addAsset:Gem:100"}));

    // The recorder only appends, so without these two calls the entries of the gain would stand
    // before those of the spend.
    recorder->conditions.clear();
    recorder->events.clear();
    User::SubAsset("Gem", 150, Contents::Shop);  // more than held: the balance goes below zero
    EXPECT_EQ(Data().asset()->gem(), -30);
    EXPECT_EQ(Conditions(), (std::vector<std::string>{"Asset/Gem/Use/Add/150", "Asset/Gem/Have/Current/-30"}));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"dirty", "log:subAsset:Gem:150"}));
}

TEST_F(UserTest, OnlyGemsHammersAndLabPointsMarkThePropertiesAmongTheIntegerCurrencies) {
    for (AssetKind kind : UserData::Asset::StoredKinds()) {
        // Starting from zero for each kind makes the count belong to this one gain. The public
        // question IsLogPropertyRefreshableAsset must then agree with what the gain really did.
        recorder->dirtyMarks = 0;
        User::AddAsset(kind, 1, Contents::Cheat);
        const bool marks = kind == AssetKind::Gem || kind == AssetKind::GoldHammer || kind == AssetKind::LabPoint;
        EXPECT_EQ(recorder->dirtyMarks, marks ? 1 : 0) << UserData::Asset::Key(kind);
        EXPECT_EQ(User::IsLogPropertyRefreshableAsset(kind), marks);
    }
}

TEST_F(UserTest, BigNumberGainsAndSpendsRaiseTheirConditionsAndOnlyGainsAreSent) {
    // The three calls mix the overloads by kind and by name. Each raises two conditions, the
    // change and then the balance after it, so Money reads 500 and then 500 - 200 = 300.
    User::AddBigset(BigsetKind::Money, BigNum(500.0), Contents::Sale);
    User::SubBigset("Money", BigNum(200.0), Contents::FactoryLvUp);
    User::AddBigset("PackerGold", BigNum(7.0), Contents::Packer);
    EXPECT_EQ(Data().bigset()->money(), BigNum(300.0));
    EXPECT_EQ(Conditions(),
              (std::vector<std::string>{"Bigset/Money/Get/Add/500", "Bigset/Money/Have/Current/500",
                                        "Bigset/Money/Use/Add/200", "Bigset/Money/Have/Current/300",
                                        "Bigset/PackerGold/Get/Add/7", "Bigset/PackerGold/Have/Current/7"}));
    // The spend marks the properties and sends nothing; a packer gain marks nothing (which kinds make an event
    // is the analytics layer's choice).
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"dirty", "log:addBigset:Money", "dirty", "log:addBigset:PackerGold"}));
}

TEST_F(UserTest, ANameThatIsNoKindIsAnErrorAndChangesNothing) {
    // "gem" differs from the valid "Gem" only in case, so names must match exactly. The empty
    // condition list shows that the name is checked before anything is raised.
    EXPECT_THROW(User::AddAsset("gem", 5, Contents::Cheat), std::invalid_argument);
    EXPECT_THROW(User::SubBigset("Coins", BigNum(1.0), Contents::Cheat), std::invalid_argument);
    EXPECT_TRUE(recorder->conditions.empty());
    EXPECT_EQ(Data().asset()->gem(), 0);
}

TEST_F(UserTest, ANewWorldStartsItsSlotFactoriesCurrenciesAndUserLevel) {
    // Scrap and money start at amounts a new world would not give, so the 0 and the 150 below
    // prove a reset and not untouched values.
    Data().asset()->Set(AssetKind::Scrap, 80);
    Data().bigset()->money(BigNum(1e6));
    User::NewWorld("World_1_2");
    EXPECT_EQ(Data().world()->GetWorldKey(WorldType::Main), "World_1_2");
    EXPECT_TRUE(Data().world()->IsNewWorld("World_1_2"));
    EXPECT_EQ(Data().facInfo()->facs.Keys(), (std::vector<std::string>{"Fac_2_1", "Fac_2_2"}));
    EXPECT_EQ(Data().asset()->scrap(), 0);
    EXPECT_EQ(Data().bigset()->money(), BigNum(150.0));
    EXPECT_EQ(Data().userInfo()->lv, 7);
    EXPECT_EQ(recorder->dirtyMarks, 1);

    // NewWorld sets the new flag and the arrival clears it, so the flag holds from the move until
    // the player has arrived.
    User::OnArrivedNewWorld("World_1_2");
    EXPECT_FALSE(Data().world()->IsNewWorld("World_1_2"));

    // The key decides the slot: World_1_2 went to Main, and this one goes to GoldMine.
    User::NewWorld("World_1000_1");  // an event world leaves the user level alone
    EXPECT_EQ(Data().userInfo()->lv, 7);
    EXPECT_EQ(Data().world()->GetWorldKey(WorldType::GoldMine), "World_1000_1");

    User::OnEnterMiniGame("World_1_2");
    EXPECT_EQ(Data().asset()->missingGoldNut(), 40);
}

TEST_F(UserTest, AnEventEndTakesTheEventCardsOffEverySlotAndMovesTheEventNumberOn) {
    User::NewWorld("World_1_1");
    User::NewWorld("World_1000_1");
    // Man_G1 is a card that goes with the event and Man_R one that stays. Both are put to work in
    // the factories and the rush, so one call shows what is taken and what is kept.
    User::AddManager("Man_G1", 1, Contents::Shop);
    User::AddManager("Man_R", 1, Contents::Shop);
    Data().facInfo()->PlaceManager("Fac_G_1", 0, "Man_G1");
    Data().facInfo()->PlaceManager("Fac_1_1", 0, "Man_R");
    Data().labInfo()->AddLaboratory("Lab_1");
    Data().labInfo()->SetManager("Lab_1", "Man_G1");
    const auto rush = Data().rushInfo();
    rush->AddSlot(RushType::GoldRush, 0);
    rush->AddSlot(RushType::GoldRush, 1);
    rush->SetManager(RushType::GoldRush, 0, "Man_G1");
    rush->SetManager(RushType::GoldRush, 1, "Man_R");
    // Man_R's level is read before the event ends, so that the rush total afterwards can be
    // compared with this card alone.
    const int ownLv = Data().manInfo()->GetLv("Man_R");
    ASSERT_EQ(rush->GetTotalManLv(RushType::GoldRush), ownLv + Data().manInfo()->GetLv("Man_G1"));
    Data().asset()->Set(AssetKind::PickAxe, 4);
    Data().bigset()->gold(BigNum(9.0));
    // A closed pass moves the event number past the current event, which gives the 2 checked at
    // the end.
    rules->passState = PassState::Closed;
    // Creating the worlds and adding the cards left entries of their own; without this the list
    // would not come down to the single event end.
    recorder->events.clear();

    User::ClearEventMode(TimeMan::NowJs());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"log:eventEnd"}));
    EXPECT_FALSE(Data().manInfo()->HasCard("Man_G1"));
    EXPECT_FALSE(Data().facInfo()->IsPlacedManager("Man_G1"));  // no card that is gone stays at work
    EXPECT_EQ(Data().facInfo()->GetManager("Fac_1_1", 0), "Man_R");
    EXPECT_FALSE(Data().labInfo()->IsManagerPlaced("Man_G1"));
    EXPECT_FALSE(rush->IsPlacementManager(RushType::GoldRush, "Man_G1"));
    EXPECT_TRUE(rush->IsPlacementManager(RushType::GoldRush, "Man_R"));
    EXPECT_EQ(rush->GetTotalManLv(RushType::GoldRush), ownLv);  // the card that is gone counts no more
    EXPECT_EQ(Data().asset()->pickaxe(), 0);
    EXPECT_EQ(Data().bigset()->gold(), BigNum());
    EXPECT_TRUE(Data().world()->IsFirst(WorldType::GoldMine));
    EXPECT_EQ(Data().world()->eventNo, 2);
}

TEST_F(UserTest, AnEventNumberThatNamesNoEventWorldTakesNoCards) {
    User::AddManager("Man_R", 1, Contents::Shop);
    Data().world()->eventNo = 0;  // the main world's value, from a damaged save
    platform::LogCapture log;
    // A number that matches no event world must not be used to pick cards: the call logs one error
    // and Man_R stays.
    User::ClearEventMode(TimeMan::NowJs());
    EXPECT_TRUE(Data().manInfo()->HasCard("Man_R"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
}

TEST_F(UserTest, ACardAlreadyOwnedMarksThePropertiesAFirstOneDoesNot) {
    User::AddManager("Man_E", 2, Contents::ShopNormalBox);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"log:manager:Man_E:2"}));
    recorder->events.clear();
    UserData::HashDictionary<std::string, int> cards;
    // Man_E is owned already and Man_R is not, so the two cards give a single dirty mark, ahead of
    // Man_E's event. The events follow the order in which the cards were added to the dictionary.
    cards.Add("Man_E", 1);
    cards.Add("Man_R", 3);
    User::AddManagers(cards, Contents::Coupon);
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"dirty", "log:manager:Man_E:1", "log:manager:Man_R:3"}));
    // Two from the first call and one from the second make 3.
    EXPECT_EQ(Data().manInfo()->GetCount("Man_E"), 3);
    EXPECT_EQ(Data().manInfo()->GetLv("Man_E"), 3);

    recorder->events.clear();
    User::AddPet("Pet_1", Contents::EventPass);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"log:pet:Pet_1"}));
    EXPECT_EQ(Data().petInfo()->GetLv("Pet_1"), 1);
}

TEST_F(UserTest, AnUpdateDropsFactoriesTheTablesLostAndEarlyReleasesRestartTheEvents) {
    User::NewWorld("World_1_1");
    // Any number other than 1 would do here, since 1 is what a restart of the events sets.
    Data().world()->eventNo = 3;
    User::VersionMatchProcess("1.2.0");  // a new player's empty version: no event reset
    EXPECT_EQ(Data().userConfig()->version, "1.2.0");
    EXPECT_EQ(Data().world()->eventNo, 3);

    // The factory leaves the tables while the player still has it. The call with an unchanged
    // version must not look at the tables, so the factory goes only with the step to 1.4.0.
    tables->factories.erase("Fac_1_3");
    User::VersionMatchProcess("1.2.0");  // the same version changes nothing
    EXPECT_NE(Data().facInfo()->facs.Find("Fac_1_3"), nullptr);

    // The stored version decides the restart, not the new one: 1.2.0 is early enough, so the
    // number returns to 1. In the next step the stored version is 1.4.0, and 3 stays.
    User::VersionMatchProcess("1.4.0");
    EXPECT_EQ(Data().world()->eventNo, 1);
    EXPECT_EQ(Data().facInfo()->facs.Find("Fac_1_3"), nullptr);
    EXPECT_EQ(Data().userConfig()->version, "1.4.0");

    Data().world()->eventNo = 3;
    User::VersionMatchProcess("2.0");
    EXPECT_EQ(Data().world()->eventNo, 3);
}

TEST_F(UserTest, OpeningFoldsTheLegacyScrapOfAnImportedState) {
    // Each pair of members folds into one balance: "Scrap" 3 and "26" 10 give 13, "EventScrap" 2
    // and "GoldmineScrap" 1 give 3. The key "26" must be gone afterwards, or another load could
    // add its 10 again.
    const std::string text = R"({"Asset":{"Scrap":3,"26":10,"EventScrap":2,"GoldmineScrap":1}})";
    ASSERT_TRUE(User::FromJson(text));
    EXPECT_EQ(Data().asset()->scrap(), 13);
    EXPECT_EQ(Data().asset()->goldmineScrap(), 3);
    EXPECT_FALSE(Data().asset()->ContainsKey("26"));
}

TEST_F(UserTest, APlayedStateTravelsWholeThroughTheCloudFormAndTheSaveFile) {
    // The steps below put values in nested places: a manager in a second slot, a stacked reward, a
    // leave stamp, a booster and a big number. Comparing whole texts then covers all of them
    // without naming each member.
    User::NewWorld("World_1_1");
    User::NewWorld("World_1000_1");
    User::AddManager("Man_R", 2, Contents::Shop);
    Data().facInfo()->PlaceManager("Fac_1_4", 1, "Man_R");
    Data().facInfo()->StackReward("Fac_G_2", RewardInfo::New("Reward_Asset_Gem", BigNum(3.0)));
    Data().world()->SaveTimeOff("World_1_1");
    Data().world()->ChargeAdBooster(WorldType::GoldMine, 300, 600);
    User::AddPet("Pet_1", Contents::Shop);
    User::AddBigset(BigsetKind::PackerGold, BigNum(2e7), Contents::Packer);

    const std::string whole = User::ToJson();
    const auto detached = UserData::UserDataCore::FromJsonToCore(whole);
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->ToJson(), whole);
    EXPECT_NE(whole.find(R"("Fac_1_1":{"lv":1,"staffSlotCount":0,"managerSlotCount":1,"managers":{},)"
                         R"("isActivate":true,"reward":{"amount":{"v":0.0,"u":0}}})"),
              std::string::npos);  // a reward without a key leaves the key out of the cloud form

    ASSERT_TRUE(User::Save());
    // Init discards the played state, so the equal text below comes from the file. It also shows
    // that opening a current save changes nothing in it.
    User::Init();
    ASSERT_TRUE(User::Open());
    EXPECT_EQ(User::ToJson(), whole);
    EXPECT_EQ(Data().facInfo()->GetManager("Fac_1_4", 1), "Man_R");
}

// Leaving a world gives the belts' scrap back to its wallet, which holds at most the 32-bit range.
TEST_F(UserTest, TheScrapOnTheBeltsReturnsToItsWalletUpToTheWalletsRange) {
    Data().asset()->Set(AssetKind::Scrap, 10);
    User::RestoreProductToScrap();  // no belts registered
    EXPECT_EQ(Data().asset()->Get(AssetKind::Scrap), 10);

    const auto belts = std::make_shared<UserTestBelts>();
    RecordNeighbours::beltScrap(belts);
    belts->onBelt = {AssetKind::Scrap, 25};
    User::RestoreProductToScrap();
    EXPECT_EQ(Data().asset()->Get(AssetKind::Scrap), 35);
    // 2^40 is far beyond the wallet's range, so the balance stops at 2147483647. Cutting the
    // amount to 32 bits would give 0 and leave the wallet at 35.
    belts->onBelt = {AssetKind::Scrap, int64_t{1} << 40};
    User::RestoreProductToScrap();
    EXPECT_EQ(Data().asset()->Get(AssetKind::Scrap), std::numeric_limits<int32_t>::max());
    belts->onBelt = {AssetKind::NONE, 5};
    // The wallet is brought down from its maximum first, because a full one could not show whether
    // the 5 had been added.
    Data().asset()->Set(AssetKind::Scrap, 1);
    User::RestoreProductToScrap();
    EXPECT_EQ(Data().asset()->Get(AssetKind::Scrap), 1);
}
