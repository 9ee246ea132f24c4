#include "world/Product.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/GameStateManager.h"
#include "flow/RuntimeDataManager.h"
#include "platform/engine/Time.h"
#include "rules/FocusObject.h"
#include "rules/FocusObjectManager.h"
#include "support/DismantleWorld.h"
#include "support/FactoryWorld.h"
#include "tables/WorldInfo.h"
#include "userdata/PlayInfo.h"
#include "world/ActorTemplates.h"
#include "world/FactoryStatOwner.h"
#include "world/MovieConfig.h"
#include "world/Stat.h"
#include "rules/Burner.h"
#include "platform/render/SpriteRenderer.h"
#include "world/FactoryController.h"
#include "world/FactoryView.h"
#include "world/IProductFindHost.h"
#include "world/ManufactureFactory.h"
#include "world/ProduceFactory.h"
#include "world/ProductNeighbours.h"
#include "world/ProductSpawner.h"
#include "world/ProductView.h"
#include "world/Staff.h"
#include "world/StaffModel.h"
#include "world/StaffView.h"
#include "world/UnitNeighbours.h"

using GameUnit::Product;
using GameUnit::ProductState;
using testsupport::FakeArrow;
using testsupport::FakeGage;
using testsupport::FakeUnitHud;
using testsupport::FakeValue;

namespace {

// Keeps the values that reach the packer.
struct PackerRecorder : Tessary::BaseGameState {
    static inline std::vector<Tessary::BigNum> values;
    void OnEvent(Tessary::EventMessage* msg) override {
        Tessary::BigNum value;
        if (msg->Msg == "ProductArrivedPacker" && Tessary::TryCast(msg->InParams, value)) values.push_back(value);
    }
};

struct FakeFindHost : IProductFindHost {
    bool tutorial = false;
    bool popup = false;
    int tab = FACTORY_TAB;
    bool locked = false;
    bool followCam = false;
    int starts = 0;
    bool IsTutorialPlaying() const override { return tutorial; }
    bool IsPopupOpen() const override { return popup; }
    int GetCurBottomTab() const override { return tab; }
    void LockScreen(bool isLock) override { locked = isLock; }
    void ToggleProductFollowCam(bool isOn, platform::Transform*) override {
        followCam = isOn;
        if (isOn) ++starts;
    }
    void FocusProductFollowCam(float) override {}
    void MoveCamera(const platform::Vector3&) override {}
    void OpenNewProduct(const std::string& key) override { opened.push_back(key); }
    std::vector<std::string> opened;
};

// The event world's column with real staff and products: the first hammer floor (grade 1) is bought with two staff.
class ProductTest : public testsupport::FactoryWorldTest {
protected:
    void AddActors() override {
        ActorTemplates::EnsureInPool({ActorTemplates::PRODUCT, ActorTemplates::STAFF});
        AddActor<testsupport::CountingManager>("Manager", Unit::Kind::Manager);
    }
    void SetUp() override {
        FactoryWorldTest::SetUp();
        ProductNeighbours::findHost(host);
        UnitNeighbours::hud(units);
        FactoryController(holder).GenerateFactories(EVENT_WORLD);
        // The floor's power and term, pinned to round numbers over what its row computes (until the next change).
        Stat* stat = Floor()->factoryModel()->statOwner().stat();
        ASSERT_NE(stat, nullptr);
        (void)stat->Get(STAT::F_UpgradePower);
        stat->Set(STAT::F_UpgradePower, Tessary::BigNum(8));
        stat->Set(STAT::F_UpgradeDelay, Tessary::BigNum(1));
    }
    void Frame(double seconds = 0.1) {
        engine->StepFrame(seconds);
        Registry().Process();
    }
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) Frame();
    }
    Product* Spawn(double value = 5) {
        auto* produce = dynamic_cast<ProduceFactory*>(Registry().GetFactory("Fac_P"));
        ProductSpawner().SpawnProduct(*produce, "Product_Gold_1", Tessary::BigNum(value));
        return Registry().products().back().get();
    }
    static ManufactureFactory* Floor() { return dynamic_cast<ManufactureFactory*>(Registry().GetFactory("Fac_M1")); }
    static Staff* StaffAt(int i) { return Floor()->factoryModel()->staffs().at(static_cast<size_t>(i)).get(); }
    static Staff::State StateOf(Staff* staff) { return staff->Model()->state(); }
    // Every staff member of the floor ready for a product.
    void ReadyAll() {
        Frame();  // Idle on to waiting for a tap
        for (int i = 0; i < Floor()->factoryModel()->curStaffCount(); ++i) {
            StaffAt(i)->OnTouch();
        }
        Frames(1.2);
    }
    // Steps until some staff member holds the product (at most the given seconds).
    Staff* RunUntilTaken(Product* product, double seconds = 12) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            Frame();
            if (product->Model()->state() == ProductState::Upgrading) {
                for (int s = 0; s < Floor()->factoryModel()->curStaffCount(); ++s) {
                    if (StaffAt(s)->target() == product) return StaffAt(s);
                }
            }
        }
        return nullptr;
    }

    // The elements a unit's view holds now, as the fake made them.
    static FakeGage* GageOf(Staff* staff) { return dynamic_cast<FakeGage*>(staff->View()->hudActionGage()); }
    static FakeArrow* ArrowOf(Staff* staff) { return dynamic_cast<FakeArrow*>(staff->View()->hudTouchArrow()); }
    static FakeValue* LabelOf(Product* product) { return dynamic_cast<FakeValue*>(product->View()->hudValue()); }

    std::shared_ptr<FakeFindHost> host = std::make_shared<FakeFindHost>();
    std::shared_ptr<FakeUnitHud> units = std::make_shared<FakeUnitHud>();
};

}  // namespace

TEST_F(ProductTest, StaffUpgradeOnceAtTheStrikeAndAFloorTakesOnlyTheGradeAboveIt) {
    ASSERT_EQ(Floor()->GetUpgradableGrade(), 1);
    ReadyAll();
    ASSERT_EQ(StateOf(StaffAt(0)), Staff::State::WaitProduct);
    EXPECT_EQ(StaffAt(0)->Model()->actionTick(), 1.0f);  // the gauge stays full while waiting
    Product* product = Spawn(5);
    EXPECT_EQ(product->Model()->grade(), 1);
    EXPECT_TRUE(units->values.empty());  // no label before it lands
    Staff* taker = RunUntilTaken(product);
    ASSERT_NE(taker, nullptr);
    // Landed: one label over the product with its whole value, for the world's money.
    ASSERT_EQ(units->values.size(), 1u);
    FakeValue* label = LabelOf(product);
    ASSERT_EQ(label, units->values[0].get());
    EXPECT_EQ(label->holder, product->View()->hudValueHolder());
    EXPECT_NE(label->holder, nullptr);
    EXPECT_EQ(label->reward.key, Tables::WorldInfo::GetMoneyRewardKey(WorldType::GoldMine));
    EXPECT_EQ(label->reward.amount, Tessary::BigNum(5));
    EXPECT_EQ(label->shown, (std::vector<std::string>{"+5"}));
    EXPECT_EQ(StateOf(taker), Staff::State::Upgrade);
    // A product held by one staff member is refused by the other.
    Staff* other = taker == StaffAt(0) ? StaffAt(1) : StaffAt(0);
    EXPECT_FALSE(other->IsUpgradableTarget(*product));
    // The attack animation's strike adds the floor's power and a grade.
    for (int i = 0; i < 40 && product->Model()->grade() == 1; ++i) Frame(0.05);
    EXPECT_EQ(product->Model()->value(), Tessary::BigNum(13));
    EXPECT_EQ(product->Model()->grade(), 2);
    EXPECT_EQ(product->Model()->key(), "Product_Gold_2");
    EXPECT_EQ(product->Model()->state(), ProductState::Move);
    EXPECT_EQ(label->shown, (std::vector<std::string>{"+5", "+8"}));  // the same label shows what was added
    EXPECT_EQ(units->values.size(), 1u);
    EXPECT_EQ(taker->target(), nullptr);
    taker->action_attack_01();  // a second strike of the same attack adds nothing
    EXPECT_EQ(product->Model()->value(), Tessary::BigNum(13));
    Frames(1.0);
    EXPECT_NE(StateOf(taker), Staff::State::Upgrade);  // the attack ended: the cycle starts again
    // Grade 2 is no longer this floor's.
    EXPECT_FALSE(other->IsUpgradableTarget(*product));
}

TEST_F(ProductTest, AProductThatLeavesTheReachBeforeTheStrikeMovesOnUnchangedAfterThreeSeconds) {
    host->popup = true;  // no discovery slowing the time
    ReadyAll();
    Product* product = Spawn(5);
    Staff* taker = RunUntilTaken(product);
    ASSERT_NE(taker, nullptr);
    taker->OnTargetOutRange(product);
    Frames(2.7);
    EXPECT_EQ(product->Model()->state(), ProductState::Upgrading);
    Frames(0.4);
    EXPECT_EQ(product->Model()->state(), ProductState::Move);
    EXPECT_EQ(product->Model()->value(), Tessary::BigNum(5));
    EXPECT_EQ(product->Model()->grade(), 1);
}

TEST_F(ProductTest, AProductAlreadyInsideTheReachIsNotTaken) {
    Product* product = Spawn(5);
    // Let it reach the first staff member's area while nobody waits for products.
    Staff* staff = StaffAt(0);
    for (int i = 0; i < 400 && std::abs(product->position().x - staff->position().x) > 0.1f; ++i) Frame(0.02);
    ASSERT_LE(std::abs(product->position().x - staff->position().x), 0.1f);
    product->Model()->OnTransition(ProductState::Stop);  // it stays inside
    staff->OnTouch();
    Frames(1.2);
    ASSERT_EQ(StateOf(staff), Staff::State::WaitProduct);
    Frames(0.5);
    EXPECT_EQ(staff->target(), nullptr);
}

TEST_F(ProductTest, ATapCountsOnlyWhileWaitingForOneAndTheManagerLevelUpTouchesOnlyAutomaticFloors) {
    Frame();
    Staff* staff = StaffAt(0);
    ASSERT_EQ(StateOf(staff), Staff::State::WaitTouch);
    staff->View()->OnTouchEnter(platform::Vector3());  // the tap on the figure reaches its staff member
    EXPECT_EQ(StateOf(staff), Staff::State::WaitDelay);
    staff->OnTouch();  // ignored mid-term
    EXPECT_EQ(StateOf(staff), Staff::State::WaitDelay);
    // Not automatic: a manager's level-up leaves the other waiting.
    Send("ManagerLvUp", std::string("Managers_E_2"));
    EXPECT_EQ(StateOf(StaffAt(1)), Staff::State::WaitTouch);
    Send("OnTouchStaffAllWithCheat");
    EXPECT_EQ(StateOf(StaffAt(1)), Staff::State::WaitDelay);
}

// The arrow hangs only while a tap is awaited; one gauge per staff member is hidden and shown by the cycle and
// fills while it works; the world's teardown takes every element along.
TEST_F(ProductTest, TheStaffArrowAndGaugeFollowTheCycleAndLeaveWithTheWorld) {
    host->popup = true;  // no discovery slowing the time
    Staff* staff = StaffAt(0);
    FakeGage* gage = GageOf(staff);
    ASSERT_NE(gage, nullptr);  // made at activation
    EXPECT_EQ(gage->holder, staff->View()->actionGageHolder());
    EXPECT_NE(gage->holder, nullptr);
    EXPECT_FALSE(gage->shown);  // Idle hides it at once
    EXPECT_TRUE(units->arrows.empty());
    Frame();
    ASSERT_EQ(StateOf(staff), Staff::State::WaitTouch);
    FakeArrow* arrow = ArrowOf(staff);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->holder, staff->View()->touchArrowHolder());
    EXPECT_NE(arrow->holder, nullptr);
    EXPECT_FALSE(gage->shown);
    EXPECT_EQ(gage->updates, 0);  // no fill while waiting for the tap
    staff->OnTouch();
    EXPECT_FALSE(arrow->live);
    EXPECT_EQ(ArrowOf(staff), nullptr);
    EXPECT_TRUE(gage->shown);
    Frames(0.5);
    EXPECT_NEAR(gage->fill, 0.5f, 0.01f);
    EXPECT_FALSE(gage->isAuto);
    Frames(0.7);
    ASSERT_EQ(StateOf(staff), Staff::State::WaitProduct);
    EXPECT_FLOAT_EQ(gage->fill, 1.0f);
    Product* product = Spawn(5);
    ASSERT_EQ(RunUntilTaken(product), staff);
    EXPECT_FALSE(gage->shown);  // hidden at once for the attack
    Frames(1.0);
    ASSERT_EQ(StateOf(staff), Staff::State::WaitTouch);  // the next cycle: a new arrow, the same gauge
    EXPECT_NE(ArrowOf(staff), nullptr);
    EXPECT_EQ(GageOf(staff), gage);
    EXPECT_EQ(units->gages.size(), 2u);
    Registry().OnExit();
    EXPECT_EQ(FakeUnitHud::Live(units->gages), 0);
    EXPECT_EQ(FakeUnitHud::Live(units->arrows), 0);
    EXPECT_EQ(FakeUnitHud::Live(units->values), 0);
}

// A product packed as it lands (a sale floor of one way point right below) leaves no label behind.
TEST_F(ProductTest, AProductPackedOnLandingShowsNoLabel) {
    Product* product = Spawn(5);
    FactoryWayInfo way = product->Model()->wayInfo();
    ASSERT_TRUE(way.wayPoints.has_value());
    way.wayPoints->resize(1);
    product->Model()->SetNextFactory(Registry().GetFactory("Fac_S"), &way, true);
    Frames(0.3);
    EXPECT_TRUE(Registry().products().empty());
    EXPECT_TRUE(units->values.empty());
}

TEST_F(ProductTest, TimersFreezeAtTimeScaleZero) {
    Product* product = Spawn(5);
    Frames(1.0);
    const platform::Vector3 at = product->position();
    platform::Time::timeScale(0.0f);
    Frames(1.0);
    EXPECT_EQ(product->position(), at);
    platform::Time::timeScale(1.0f);
}

TEST_F(ProductTest, TheDiscoveryPlaysOncePerKeyAndIsUndoneWhenTheProductLeavesWithinIt) {
    ReadyAll();
    Product* product = Spawn(5);
    ASSERT_NE(RunUntilTaken(product), nullptr);
    auto play = User::data()->playInfo();
    EXPECT_TRUE(play->IsRegistNewProduct("Product_Gold_2"));  // registered before the sequence runs
    EXPECT_TRUE(RuntimeDataManager::In()->isPlayNewProduct);
    EXPECT_TRUE(host->locked);
    EXPECT_TRUE(host->followCam);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.2f);
    // Packed or torn down within the sequence: everything it held is given back.
    product->OnExit();
    EXPECT_FALSE(RuntimeDataManager::In()->isPlayNewProduct);
    EXPECT_FALSE(host->locked);
    EXPECT_FALSE(host->followCam);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    // The key is known now: the next product of that grade plays nothing.
    ReadyAll();
    Product* second = Spawn(5);
    ASSERT_NE(RunUntilTaken(second), nullptr);
    EXPECT_EQ(host->starts, 1);
}

TEST_F(ProductTest, TheDiscoveryWaitsForTheFactoryTabWithNoPopup) {
    host->popup = true;
    ReadyAll();
    Product* product = Spawn(5);
    ASSERT_NE(RunUntilTaken(product), nullptr);
    EXPECT_EQ(host->starts, 0);
    EXPECT_FALSE(User::data()->playInfo()->IsRegistNewProduct("Product_Gold_2"));
}

TEST_F(ProductTest, AProductNobodyTakesRidesDownToTheSaleFloorAndDeliversItsValueOnce) {
    Tessary::GameStateManager::Instance()->SetNextStateImmediately<PackerRecorder>();
    PackerRecorder::values.clear();
    Product* product = Spawn(5);
    const platform::WeakRef<Product> ref(product);
    int frames = 0;
    while (!Registry().products().empty() && frames++ < 600) Frame();
    ASSERT_TRUE(Registry().products().empty());
    EXPECT_EQ(PackerRecorder::values, (std::vector<Tessary::BigNum>{Tessary::BigNum(5)}));
    ASSERT_EQ(units->values.size(), 1u);  // its label went with it
    EXPECT_FALSE(units->values[0]->live);
    EXPECT_EQ(ref->View()->hudValue(), nullptr);
    ASSERT_TRUE(ref.get() != nullptr);  // back in the pool, not destroyed
    EXPECT_FALSE(ref->gameObject()->activeSelf());
    Frames(1.0);
    EXPECT_EQ(PackerRecorder::values.size(), 1u);
}

TEST_F(ProductTest, ABurningStaffMemberWorksInHalfTheTermAndAddsTwiceThePower) {
    host->popup = true;
    Frame();
    for (int i = 0; i < 2; ++i) StaffAt(i)->burner()->OnStartBurning(30.0f);
    EXPECT_FLOAT_EQ(StaffAt(0)->Model()->GetActionTerm(), 0.5f);  // BURNING_TIME_RATE 0.5
    StaffAt(0)->OnTouch();
    StaffAt(1)->OnTouch();
    Frames(0.6);
    EXPECT_EQ(StateOf(StaffAt(0)), Staff::State::WaitProduct);
    EXPECT_EQ(StaffAt(0)->Model()->actionTick(), 1.0f);  // full, though the term is shorter
    Product* product = Spawn(5);
    ASSERT_NE(RunUntilTaken(product), nullptr);
    for (int i = 0; i < 40 && product->Model()->grade() == 1; ++i) Frame(0.05);
    EXPECT_EQ(product->Model()->value(), Tessary::BigNum(21));  // 5 + 8 x BURNING_EFFECT_RATE 2
}

TEST_F(ProductTest, AManagerLevelUpSetsTheWaitingStaffOfAnAutomaticFloorWorking) {
    Facs().PlaceManager("Fac_M1", 0, "Managers_E_2");
    User::data()->manInfo()->AddManager("Managers_E_2", 1);
    Send("SpawnManager", std::string("Fac_M1"), std::string("Managers_E_2"), 0);
    ASSERT_TRUE(Floor()->IsAuto());
    Frame();
    EXPECT_EQ(StateOf(StaffAt(1)), Staff::State::WaitDelayAuto);  // no tap needed on an automatic floor
    ASSERT_NE(GageOf(StaffAt(1)), nullptr);
    EXPECT_TRUE(GageOf(StaffAt(1))->shown);
    EXPECT_TRUE(GageOf(StaffAt(1))->isAuto);
    EXPECT_EQ(ArrowOf(StaffAt(1)), nullptr);
    StaffAt(0)->Transition(Staff::State::WaitTouch);  // made automatic while it waited
    Send("ManagerLvUp", std::string("Managers_E_2"));
    EXPECT_EQ(StateOf(StaffAt(0)), Staff::State::WaitDelay);
}

// The staff tutorial finds a working staff member by its kind and its key.
TEST_F(ProductTest, TheTutorialFindsAStaffMemberByItsKindAndKey) {
    Staff* staff = StaffAt(0);
    const FocusObject* focus = FocusObjectManager::GetFocusObject(FocusObjectType::Staff, staff->key());
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->target, staff->key());
    EXPECT_EQ(focus->locateType, FocusLocateType::World);
    EXPECT_EQ(focus->tr.get(), staff->transform());
    EXPECT_EQ(FocusObjectManager::GetFocusObject(FocusObjectType::Staff, "NoSuchStaff"), nullptr);
}

// Filming lets any floor upgrade a product on the belt that has a grade above it; the belt rule still holds.
TEST_F(ProductTest, TheVideoSettingsUpgradeAnyGradeBelowTheLinesTop) {
    Product* product = Spawn(5);
    for (int i = 0; i < 60 && product->Model()->state() != ProductState::Move; ++i) Frame();
    ASSERT_EQ(product->Model()->state(), ProductState::Move);
    GameUnit::ProductModel* model = product->Model();
    EXPECT_FALSE(model->IsUpgradable(model->grade() + 1));
    MovieConfig* movie = MovieConfig::Instance();
    ASSERT_NE(movie, nullptr);
    movie->UseMovieConfig = true;
    EXPECT_FALSE(model->IsUpgradable(model->grade() + 1)) << "needs both switches";
    movie->UseUpgradeWithoutCondition = true;
    EXPECT_TRUE(model->IsUpgradable(model->grade() + 1));
    model->OnTransition(ProductState::Upgrading);
    EXPECT_FALSE(model->IsUpgradable(model->grade() + 1));
}
