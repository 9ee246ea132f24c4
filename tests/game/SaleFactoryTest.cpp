/*
 * Runs a sale floor through its cycle of Idle, WaitLoad, LoadUp, Sale and Return, with a real
 * truck and a bus that passes game messages to the world's units. A tap, or a manager, moves up to
 * one capacity from the packer wallet into a load; packages carry it to the truck, the money is
 * paid, and then the truck drives off and comes back. The packer's in-flight amount in
 * RuntimeDataManager covers the gap between the early debit and the packages. Other tests break
 * the cycle by leaving the world or destroying the floor or the truck.
 */
#include "world/SaleFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/State/BaseGameState.h"
#include "Tessary/State/GameStateManager.h"
#include "flow/RuntimeDataManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/FactoryWorld.h"
#include "tables/WorldInfo.h"
#include "world/SpineRenderer.h"
#include "userdata/Bigset.h"
#include "world/FactoryController.h"
#include "world/Package.h"
#include "world/SaleFactoryModel.h"
#include "world/SaleFactoryView.h"
#include "world/Truck.h"
#include "world/TruckModel.h"
#include "world/TruckView.h"
#include "world/UnitManager.h"

using Tessary::BigNum;

namespace {

// Hands game-bus messages to the world's units, as the world state does, and notes their names.
struct WorldBus : Tessary::BaseGameState {
    // Static because the state manager creates the state from its type alone, which leaves no way
    // to hand it the fixture's list.
    static inline std::vector<std::string>* names = nullptr;
    void OnEvent(Tessary::EventMessage* msg) override {
        if (names != nullptr) names->push_back(msg->Msg);
        UnitManager::In()->OnEvent(msg);
    }
};

class SaleFactoryTest : public testsupport::FactoryWorldTest {
protected:
    static constexpr float FRAME = 0.05f;

    // The bus state must be active before the factories are generated and run, so that messages
    // sent by the units come back to them. The asserts stop a test early if the world has no sale
    // floor or truck.
    void SetUp() override {
        FactoryWorldTest::SetUp();
        WorldBus::names = &messages;
        Tessary::GameStateManager::Instance()->SetNextStateImmediately<WorldBus>();
        controller = std::make_unique<FactoryController>(holder);
        controller->GenerateFactories(EVENT_WORLD);
        ASSERT_NE(Sale(), nullptr);
        ASSERT_NE(Sale()->truck(), nullptr);
    }
    void TearDown() override {
        // The list belongs to the fixture, so the static pointer is cleared before anything in the
        // base teardown can send another message.
        WorldBus::names = nullptr;
        FactoryWorldTest::TearDown();
    }

    static SaleFactory* Sale() { return UnitManager::In()->saleFactory().get(); }
    static SaleFactoryModel& Model() { return *Sale()->Model(); }
    static Truck& TheTruck() { return *Sale()->truck(); }
    static BigsetKind PackerKind() { return Tables::WorldInfo::GetBigsetPacker(WorldType::GoldMine); }
    static BigsetKind MoneyKind() { return Tables::WorldInfo::GetMainBigset(WorldType::GoldMine); }
    static BigNum Wallet(BigsetKind kind) { return User::data()->bigset()->Get(kind); }
    static void SetWallet(BigsetKind kind, const BigNum& value) { User::data()->bigset()->Set(kind, value); }
    // The part of the packer's amount that is already debited but still shown on the counter.
    static BigNum InFlight() { return RuntimeDataManager::In()->bigset[static_cast<int>(PackerKind())]; }
    static int Packages() {
        int n = 0;
        // The list can hold empty entries, so its size alone would count too many.
        for (const auto& p : UnitManager::In()->packages()) n += p.get() != nullptr;
        return n;
    }
    // Reads the box attachment of each truck slot from the skeleton; an empty string means no box
    // is shown. Slots are numbered from 1, so Boxes()[0] is slot 1.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> out;
        const platform::SkeletonAnimation* skeleton = TheTruck().View()->render()->GetSkeletonAnimation();
        for (int n = 1; n <= TheTruck().Model()->MAX_LOAD_COUNT; ++n) {
            out.push_back(skeleton->GetAttachment(TruckView::SlotName(TruckView::BOX, n)));
        }
        return out;
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame count. Without it, a quotient such as 0.35 / 0.05
        // that falls just under 7 in float would lose a frame.
        const int frames = static_cast<int>(seconds / FRAME + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine->StepFrame(FRAME);
            // The units do their work in Process, so stepping the engine alone would not advance
            // the floor.
            UnitManager::In()->Process();
        }
    }
    // Half the capacity in the packer, the truck waiting for a tap.
    BigNum FillHalfAndWait() {
        // Half the capacity fills five of the truck's ten boxes, which gives the package count
        // used in the timings below.
        const BigNum half = Model().GetMainStat() / BigNum(2);
        SetWallet(PackerKind(), half);
        Run(FRAME);
        EXPECT_EQ(Model().state(), SaleState::WaitLoad);
        return half;
    }

    std::vector<std::string> messages;
    std::unique_ptr<FactoryController> controller;
};

}  // namespace

TEST_F(SaleFactoryTest, HalfTheCapacityLoadsFivePackagesOverOneSecondAndPaysBeforeTheTruckLeaves) {
    // A big deal could change the payout, and the checks below expect exactly half.
    ASSERT_FLOAT_EQ(Model().GetStatFloat(STAT::F_BigDealRate), 0.0f);  // no big deal on this sheet
    const BigNum half = FillHalfAndWait();
    const BigNum moneyBefore = Wallet(MoneyKind());
    Sale()->OnTouch();
    // The packer is debited at the start; the counter still shows it through the in-flight amount.
    EXPECT_EQ(Model().state(), SaleState::LoadUp);
    EXPECT_EQ(Model().loadAmount(), half);
    EXPECT_EQ(Wallet(PackerKind()), BigNum(0));
    EXPECT_EQ(InFlight(), half);
    EXPECT_EQ(Packages(), 1);  // the first package at once, then one every s = T / (n + 5) = 0.1 s
    Run(0.2f);
    // Two steps of 0.1 s have each taken a fifth off the in-flight amount, although no package has
    // reached the truck yet.
    EXPECT_EQ(InFlight(), half - half / BigNum(5) * BigNum(2));
    Run(0.35f);  // the five packages are out; each takes c = 0.5 s to its box, so the last is still on its way
    EXPECT_EQ(Boxes()[0], "Box");
    EXPECT_EQ(Boxes()[4], "");
    EXPECT_EQ(Wallet(MoneyKind()), moneyBefore);
    // 0.95 s in total: the fifth package left at 0.4 s and landed at 0.9 s, but payment waits for
    // the full second.
    Run(0.4f);
    EXPECT_EQ(InFlight(), BigNum(0));
    EXPECT_EQ(Wallet(MoneyKind()), moneyBefore);  // T = 1 s plus a frame
    // Cleared so that the ArrivedTruck found below must have been sent in this last tenth of a
    // second.
    messages.clear();
    Run(0.1f);
    EXPECT_EQ(Wallet(MoneyKind()), moneyBefore + half);
    EXPECT_EQ(Model().loadAmount(), BigNum(0));
    EXPECT_EQ(TheTruck().Model()->packageArrivedCount(), 5);
    // The floor's load drops to zero on payment, but the truck keeps its own figure for the trip.
    EXPECT_EQ(TheTruck().Model()->curLoadedValue(), half);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Box", "Box", "Box", "Box", "Box", "", "", "", "", ""}));
    EXPECT_NE(std::find(messages.begin(), messages.end(), "ArrivedTruck"), messages.end());
    EXPECT_EQ(Model().state(), SaleState::LoadUp);  // paid, now driving off

    Run(1.5f);  // the drive away
    EXPECT_EQ(Model().state(), SaleState::Sale);
    EXPECT_EQ(Boxes()[0], "Box");  // the boxes ride along
    const float term = Model().truckSaleTerm();
    // The 3 s taken off match the two 1.5 s drives run before and after the sale, so the whole
    // trip takes GetSubStat() seconds.
    EXPECT_FLOAT_EQ(term, Model().GetSubStat() - 3.0f);
    Run(term + FRAME);
    EXPECT_EQ(Model().state(), SaleState::Return);
    EXPECT_EQ(Boxes()[0], "");  // cleared as the drive back begins
    Run(1.5f + FRAME);
    EXPECT_EQ(Model().state(), SaleState::Idle);
    EXPECT_EQ(TheTruck().Model()->loadPower(), BigNum(0));
    Run(FRAME);
    // Idle is also the state with an empty packer; WaitLoad needs something to load.
    EXPECT_EQ(Model().state(), SaleState::Idle);  // nothing left in the packer
}

TEST_F(SaleFactoryTest, AFullPackerKeepsTheRestAndTapsOutsideWaitLoadDoNothing) {
    const BigNum capacity = Model().GetMainStat();
    SetWallet(PackerKind(), capacity * BigNum(3));
    Run(FRAME);
    Sale()->OnTouch();
    EXPECT_EQ(Model().loadAmount(), capacity);
    // Of three capacities one is loaded and two stay in the wallet.
    EXPECT_EQ(Wallet(PackerKind()), capacity * BigNum(2));
    Run(0.5f);
    // A second debit here would take another capacity from the packer while the first load is
    // still under way.
    Sale()->OnTouch();  // during LoadUp
    EXPECT_EQ(Model().loadAmount(), capacity);
    EXPECT_EQ(Wallet(PackerKind()), capacity * BigNum(2));
}

TEST_F(SaleFactoryTest, LeavingTheWorldDuringALoadGivesTheLoadBackToThePacker) {
    const BigNum half = FillHalfAndWait();
    Sale()->OnTouch();
    Run(0.3f);
    ASSERT_EQ(Wallet(PackerKind()), BigNum(0));
    const BigNum moneyBefore = Wallet(MoneyKind());
    // The load was debited at the tap and is paid after 1 s; leaving at 0.3 s falls between the
    // two, so without the refund the amount would be lost.
    UnitManager::In()->OnExit();
    EXPECT_EQ(Wallet(PackerKind()), half);
    EXPECT_EQ(InFlight(), BigNum(0));
    // Two more seconds pass the point of payment, which would show a load that was both refunded
    // and paid.
    Run(2.0f);  // the stopped load never pays
    EXPECT_EQ(Wallet(MoneyKind()), moneyBefore);
}

TEST_F(SaleFactoryTest, ATapOnATruckWhoseFloorIsGoneDoesNothing) {
    FillHalfAndWait();
    Truck* truck = &TheTruck();
    platform::WeakRef<Truck> alive = truck;
    // Children are destroyed with their parent, so the truck is detached first to stay alive.
    truck->transform()->SetParent(nullptr, true);  // the truck outlives its floor
    const BigNum packer = Wallet(PackerKind());
    platform::Object::Destroy(Sale()->gameObject());
    Run(FRAME);  // the floor's memory goes at the end of the frame
    ASSERT_TRUE(alive);
    // The tap goes in through the truck's own view, because the floor that would otherwise receive
    // it no longer exists.
    truck->View()->OnTouchEnter(platform::Vector3());
    Run(1.0f);
    EXPECT_EQ(Wallet(PackerKind()), packer) << "no load started";
    EXPECT_TRUE(truck->IsState(Truck::State::Idle));
}

TEST_F(SaleFactoryTest, AFloorWhoseTruckIsGoneStillSellsOnATap) {
    const BigNum half = FillHalfAndWait();
    const BigNum money = Wallet(MoneyKind());
    platform::Object::Destroy(TheTruck().gameObject());
    Run(FRAME);
    // Once the object is destroyed, the floor has to see a null truck and not a stale pointer.
    ASSERT_EQ(Sale()->truck(), nullptr);
    Sale()->OnTouch();
    Run(2.0f);
    EXPECT_EQ(Wallet(PackerKind()), BigNum(0));
    EXPECT_GT(Wallet(MoneyKind()), money) << "the load of " << half.ToString() << " is paid";
    // The load takes about 1 s, and with no truck there is no 1.5 s drive away, so the sale has
    // already begun after 2 s.
    ASSERT_EQ(Model().state(), SaleState::Sale);
    Run(Model().truckSaleTerm() + FRAME);  // no truck to drive back: the floor is ready at once
    EXPECT_EQ(Model().state(), SaleState::Idle);
}

TEST_F(SaleFactoryTest, AnEmptyPackerNeverStartsALoad) {
    SetWallet(PackerKind(), 0);
    Run(FRAME);
    Sale()->OnTouch();
    EXPECT_EQ(Model().state(), SaleState::Idle);
    EXPECT_EQ(Model().loadAmount(), BigNum(0));
}

TEST_F(SaleFactoryTest, AFloorRunByAManagerLoadsWithoutATap) {
    User::data()->manInfo()->AddManager("Managers_E_3", 1);
    // The placement is stored in the user's factory data and the manager is then spawned on the
    // floor. IsAuto is checked before the packer is filled, so the next frame already runs with
    // the manager at work.
    Facs().PlaceManager("Fac_S", 0, "Managers_E_3");
    Sale()->SpawnManager("Managers_E_3", 0);
    ASSERT_TRUE(Sale()->IsAuto());
    SetWallet(PackerKind(), Model().GetMainStat() / BigNum(2));
    Run(FRAME);
    EXPECT_EQ(Model().state(), SaleState::LoadUp);
    // The arrow asks the player for a tap, which a managed floor does not need.
    EXPECT_EQ(Sale()->View()->hudTouchArrow(), nullptr);
}

TEST_F(SaleFactoryTest, ProductsFillThePackerWallet) {
    SetWallet(PackerKind(), 0);
    // Sent over the bus and on to the units by WorldBus. No frame runs before the check, so the
    // wallet is credited during the send, and the two amounts add up.
    Tessary::GameStateManager::Send("ProductArrivedPacker", BigNum(7));
    Tessary::GameStateManager::Send("ProductArrivedPacker", BigNum(5));
    EXPECT_EQ(Wallet(PackerKind()), BigNum(12));
}

TEST_F(SaleFactoryTest, TheEffectNamesFollowTheWorldType) {
    EXPECT_EQ(SaleFactory::GetFxName(false, WorldType::Main), "fx_dollar");
    // The world type picks the base name and the flag appends _BigDeal.
    EXPECT_EQ(SaleFactory::GetFxName(true, WorldType::Main), "fx_dollar_BigDeal");
    EXPECT_EQ(SaleFactory::GetFxName(true, WorldType::GoldMine), "fx_Gold_BigDeal");
    EXPECT_EQ(SaleFactory::GetFxName(false, WorldType::Galaxy), "fx_star");
    EXPECT_EQ(SaleFactory::GetFxName(true, WorldType::DiamondMine), "fx_DiamondOre_BigDeal");
    // A value outside the known states throws and does not leave the floor in an undefined state.
    EXPECT_THROW(Sale()->Transition(static_cast<SaleState>(5)), std::out_of_range);
}
