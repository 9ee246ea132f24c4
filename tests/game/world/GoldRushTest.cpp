#include "world/GoldRush.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "flow/RuntimeDataManager.h"
#include "platform/engine/LogCapture.h"
#include "rules/Logic_Rush.h"
#include "rules/StatCalcRushManager.h"
#include "support/DismantleWorld.h"
#include "support/ProgressionTest.h"
#include "tables/Define.h"
#include "userdata/RushInfo.h"
#include "world/GoldRushJunk.h"
#include "world/IHUDSlot.h"
#include "rules/FocusObject.h"
#include "world/MiniScrap.h"
#include "world/RushManager.h"
#include "world/SequnceRewardObject.h"

using Tessary::BigNum;

namespace {

// Seat markers that remember their seat and whether they left.
struct FakeMarker : IHUDSlot {
    int index = -1;
    bool live = true;
    void Toggle(bool) override {}
    void OnExit() override { live = false; }
};
struct FakeMarkers : IRushSlotMarkers {
    std::vector<std::shared_ptr<FakeMarker>> made;
    std::shared_ptr<IHUDSlot> Generate(platform::Transform*, const std::string&, int slotIndex, UnitModel*,
                                       const platform::Transform*) override {
        // Copies the shared pointer out of the vector, so the marker stays valid when the list
        // grows later.
        auto marker = made.emplace_back(std::make_shared<FakeMarker>());
        marker->index = slotIndex;
        return marker;
    }
    // The seats come in the order in which their markers were made, not sorted, so the expected
    // lists also fix that order.
    std::vector<int> Live() const {
        std::vector<int> out;
        for (const auto& m : made) {
            if (m->live) out.push_back(m->index);
        }
        return out;
    }
};

// A fly-in that lands at once, remembering where it was sent.
struct InstantFlyIn : ISeqFlyIn {
    std::vector<std::string> flown;  // template names
    void Fly(const std::string& templateName, const ISprite*, const platform::Vector3&, platform::Transform*,
             std::function<void()> onArrived) override {
        // Recorded before the callback, so whatever runs on arrival already finds this flight in
        // the list.
        flown.push_back(templateName);
        onArrived();
    }
};

// The building of a new player (seat 2 owned, empty) in the main world, the battle not started; every frame 0.1 s.
class GoldRushTest : public testsupport::DismantleWorldTest {
protected:
    void SetUp() override {
        DismantleWorldTest::SetUp();
        sheets.Use<Tessary::Table::TableJunk>(
            "Junk",
            std::string(JUNK_SHEET) + "Junk_2000_1,Spine_Junk_GoldRush,1.5,1.0,Fx_JunkHit,10,1,0,Scrap_Gold_1\n");
        Rush::markers(markers);
        SequnceRewardObject::flyIn(flyIn);
        ui = Tessary::UIStateManager::Instance()->AddSubStateImmediately<testsupport::UIBusRecorder>();
        ui->tag = "ui";
        ui->journal = &journal;
        // The flag is shared runtime data, so each test begins with the battle not running and
        // switches it on itself.
        runtime()->startGoldRush = false;
    }
    void TearDown() override {
        runtime()->startGoldRush = false;
        Rush::markers(nullptr);
        SequnceRewardObject::flyIn(nullptr);
        DismantleWorldTest::TearDown();
    }
    static RuntimeDataManager* runtime() { return RuntimeDataManager::In(); }
    static UserData::RushInfo& Seats() { return *User::data()->rushInfo(); }

    GoldRush* Build() {
        auto* rush = PoolManager::Spawn<GoldRush>(GoldRush::TEMPLATE, PoolName::Actor, nullptr);
        // The model is given to the building on entry and needs a pointer to it, so the building
        // has to be spawned first and activated last.
        rush->OnEnter(std::make_unique<GoldRushModel>(rush, GoldRush::MODEL_KEY, WORLD));
        rush->Activate(platform::Vector3(0, 0, 0));
        // The other helpers go through this pointer, so nothing like Tap or CurJunk may be called
        // before Build.
        building = rush;
        return rush;
    }
    GoldRushJunk* CurJunk() const { return building->Model()->junk(); }
    // Counts levels off as destroyed until the building stands at the given level index.
    void ReachLevel(int idx) const {
        while (building->Model()->GetJunkIdx() < idx) (void)building->Model()->DestroyJunk();
    }
    // A seated manager striking 7 (20 when critical) after a term of 0.1 s.
    RushManager* Seat(int slot, const std::string& key = "Managers_1", float crit = 0.0f) {
        // The seat is owned and filled in the player's data before the manager is spawned, so that
        // the stored seats and the world agree.
        Seats().AddSlot(RushType::GoldRush, slot);
        Seats().SetManager(RushType::GoldRush, slot, key);
        building->SpawnManager(key, slot);
        // If the spawn was refused, the key is absent and the lookup throws, so a test stops here
        // and does not go on without a manager.
        RushManager* manager = building->Model()->managers().at(key).get();
        RushManagerModel* model = manager->rushModel();
        // These values are written straight into the model's stats, after the spawn has set it up.
        // They hold until the stats are marked dirty and worked out again.
        model->stat()->Set(STAT::M_Atk, BigNum(7));
        model->stat()->Set(STAT::M_CritDmg, BigNum(20));
        model->stat()->Set(STAT::M_Crit, BigNum(crit));
        model->RewindActionTerm(0.1f);
        return manager;
    }
    void Tap(double damage) {
        // The damage of a tap is the building's touch attack, so it is set first; the touch then
        // lands at the junk's own position.
        building->Model()->stat()->Set(STAT::F_TouchATK, BigNum(damage));
        building->View()->OnTouchEnter(CurJunk()->position());
    }
    testsupport::Journal UiLines() const {
        testsupport::Journal out;
        for (const auto& line : journal) {
            // Hit point refreshes come with every hit and would bury the few lines that the tests
            // compare.
            if (line.starts_with("ui:") && line != "ui:OnRefreshRushJunkHp") out.push_back(line);
        }
        return out;
    }

    // The battle screen's hammer counter.
    void AddHammerCounter() {
        FocusObject::Settings focus;
        focus.type = FocusObjectType::UIRushGoldHammer;
        (void)platform::GameObject::Create("HammerCounter")->AddComponent<FocusObject>(focus);
    }
    int Arrivals() const {
        int n = 0;
        for (const auto& line : journal) n += line == "ui:OnArrivedSeqObject" ? 1 : 0;
        return n;
    }

    std::shared_ptr<FakeMarkers> markers = std::make_shared<FakeMarkers>();
    std::shared_ptr<InstantFlyIn> flyIn = std::make_shared<InstantFlyIn>();
    testsupport::UIBusRecorder* ui = nullptr;
    testsupport::Journal journal;
    GoldRush* building = nullptr;
};

TEST_F(GoldRushTest, EntryStandsALevelOneJunkAndRegistersTheBuilding) {
    // Any number but zero will do: the entry has to reset the count left by an earlier rush.
    runtime()->goldRushHammer = 5;
    Build();
    EXPECT_EQ(UnitManager::In()->rush().get(), building);
    ASSERT_NE(CurJunk(), nullptr);
    EXPECT_TRUE(CurJunk()->InWorld());
    EXPECT_EQ(CurJunk()->Model().junkIdx(), 0);
    EXPECT_EQ(CurJunk()->Model().key(), "Junk_2000_1");
    EXPECT_EQ(CurJunk()->Model().maxHp(), Logic_Rush::GoldRush::GetJunkHP(0));
    EXPECT_EQ(runtime()->goldRushHammer, 0);
    EXPECT_FALSE(building->View()->objClickable()->activeSelf()) << "no taps before the countdown";
}

TEST_F(GoldRushTest, MarkersStandOnEmptyOwnedPackageAndTheFirstSeatToBuy) {
    struct Case {
        std::vector<int> owned;
        std::vector<int> filled;
        std::vector<int> expected;
    };
    // In the first case seats 0 and 1 get markers though they are not owned, 2 is owned and empty,
    // and 3 is the next to buy. In the second case 2 is filled and loses its marker, 3 is owned
    // and empty, and the seat to buy moves on to 4.
    const Case cases[] = {
        {{2}, {}, {0, 1, 2, 3}},                               // a new player
        {{2, 3}, {2}, {0, 1, 3, 4}},                           // a seated manager hides its marker
        {{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}, {}},  // every seat owned and filled
    };
    const char* keys[] = {"Managers_1", "Managers_2", "Managers_3", "Managers_4",
                          "Managers_5", "Managers_6", "Managers_7", "Managers_8"};
    for (const Case& c : cases) {
        // Empties the seats left by the case before; otherwise owned and filled seats would add up
        // from case to case.
        Seats().goldRush.Init();
        for (int i : c.owned) Seats().AddSlot(RushType::GoldRush, i);
        for (int i : c.filled) Seats().SetManager(RushType::GoldRush, i, keys[i]);
        // Cleared before the building is made, so the list holds this building's markers alone.
        markers->made.clear();
        Build();
        EXPECT_EQ(markers->Live(), c.expected);
        EXPECT_EQ(building->Model()->managers().size(), c.filled.size());
        building->OnExit();
        EXPECT_TRUE(markers->Live().empty()) << "the exit removes every marker";
    }
}

TEST_F(GoldRushTest, ManagersWaitBeforeTheBattleAndStrikeFromItsFirstFrame) {
    Build();
    RushManager* manager = Seat(2);
    // Half a second, five times the manager's term of 0.1 s. The term has long run out, yet the
    // manager stays ready and does not attack.
    Frames(5);
    EXPECT_EQ(manager->rushModel()->state(), Manager::State::ActionTimeReady);
    EXPECT_EQ(CurJunk()->Model().curHp(), CurJunk()->Model().maxHp()) << "no damage before the battle";
    runtime()->startGoldRush = true;
    Frames(1);
    // Because it was already waiting with its term used up, one frame of battle is enough to start
    // the attack.
    EXPECT_EQ(manager->rushModel()->state(), Manager::State::Attack);
    const BigNum full = CurJunk()->Model().maxHp();
    Frames(5);  // the strike frame
    // Exactly one strike of 7 within these frames: the attack began a frame earlier and the blow
    // falls some frames into it.
    EXPECT_EQ(CurJunk()->Model().curHp(), full - BigNum(7));
    EXPECT_EQ(hud->damages, (std::vector<std::string>{"7 white"}));
}

TEST_F(GoldRushTest, ASeatedManagersAttackBuildsOnItsBuildingsAttack) {
    Build();
    RushManagerModel* model = Seat(2)->rushModel();
    std::vector<BigNum> seen;
    for (const double atk : {500.0, 1200.0}) {
        building->Model()->stat()->Set(STAT::F_DismantleATK, BigNum(atk));
        // Makes the model work its stats out again. Without this the 7 written by Seat, or the
        // result for the attack before, could still be read.
        model->SetDirty();
        seen.push_back(model->GetStat(STAT::M_Atk));
        EXPECT_EQ(seen.back(), StatCalcRushManager::GetRushManagerAtk("Managers_1", model->lv(), BigNum(atk))) << atk;
    }
    EXPECT_NE(seen[0], seen[1]) << "the manager reads the building's attack as it is now";
}

TEST_F(GoldRushTest, TapsHitOnlyInTheBattleAndEveryPressCounts) {
    Build();
    const BigNum full = CurJunk()->Model().maxHp();
    Tap(3);
    EXPECT_EQ(CurJunk()->Model().curHp(), full);
    runtime()->startGoldRush = true;
    Tap(3);
    Tap(3);
    // Both taps come without a frame between them and both count: 3 + 3 = 6.
    EXPECT_EQ(CurJunk()->Model().curHp(), full - BigNum(6));
    EXPECT_EQ(hud->damages, (std::vector<std::string>{"3 yellow", "3 yellow"}));
}

TEST_F(GoldRushTest, EachDestroyedJunkStandsTheNextLevelUntilTheLastSendsReachMax) {
    Build();
    runtime()->startGoldRush = true;
    // Level indices start at 0. If MaxLevel were 10, the last index fought would be 8, and the
    // test would begin one below it at 7.
    const int last = GoldRush::MaxLevel() - 2;  // the highest index fought
    // This moves the model's level count only. The junk in the world is still the first one, so it
    // is put away and a new one is generated for the counted level.
    ReachLevel(last - 1);
    building->OnRefreshView();
    building->Model()->junk()->OnExit();
    building->GenerateJunk();
    journal.clear();
    // Far more damage than any junk here has hit points, so one tap destroys it.
    Tap(1e300);
    // The building reacts on the game bus first.
    EXPECT_EQ(UiLines(), (testsupport::Journal{"ui:OnRefreshJunkCount", "ui:DestoryRushJunk"}));
    ASSERT_NE(CurJunk(), nullptr);
    EXPECT_EQ(CurJunk()->Model().junkIdx(), last);
    EXPECT_EQ(CurJunk()->Model().maxHp(), Logic_Rush::GoldRush::GetJunkHP(last)) << "the next, harder junk";
    journal.clear();
    Tap(1e300);
    EXPECT_EQ(UiLines(), (testsupport::Journal{"ui:ReachMaxJunkLevel", "ui:DestoryRushJunk"}));
    // The pointer still leads to the pooled object; being out of the world is what tells that no
    // further junk stands.
    EXPECT_FALSE(CurJunk()->InWorld()) << "no junk after the last level";
}

TEST_F(GoldRushTest, ALateStrikeLandsOnlyWhenItsObjectStandsAgain) {
    Build();
    RushManager* manager = Seat(2);
    runtime()->startGoldRush = true;
    // One frame to start the attack and one more within it, so the blow is still to come when the
    // junk is destroyed below.
    Frames(2);
    ASSERT_EQ(manager->rushModel()->state(), Manager::State::Attack);
    GoldRushJunk* aimed = CurJunk();
    Tap(1e300);  // destroyed before the strike; the pool hands the same object back as the next junk
    // The rest of this test depends on the pool giving back the same object; the aim is kept on
    // the object, not on the level.
    ASSERT_EQ(CurJunk(), aimed);
    const BigNum full = CurJunk()->Model().maxHp();
    Frames(5);
    EXPECT_EQ(CurJunk()->Model().curHp(), full - BigNum(7)) << "the object stands again: the strike lands";

    // Waits for the next attack, for at most 100 frames, so a manager that never attacks fails the
    // check below and does not hang the test.
    for (int i = 0; i < 100 && manager->rushModel()->state() != Manager::State::Attack; ++i) Frames(1);
    ASSERT_EQ(manager->rushModel()->state(), Manager::State::Attack);
    // Only the count is raised; the junk that stands keeps its place as the manager's target and
    // becomes the last one by the count.
    ReachLevel(GoldRush::MaxLevel() - 2);
    Tap(1e300);  // the last level: the junk stays in its pool
    ASSERT_FALSE(aimed->InWorld());
    // Read after the destroying tap, so that any later change could come only from the strike
    // still under way.
    const BigNum left = aimed->Model().curHp();
    hud->damages.clear();
    Frames(5);
    EXPECT_EQ(aimed->Model().curHp(), left) << "a strike on a pooled junk is dropped";
    EXPECT_TRUE(hud->damages.empty());
}

TEST_F(GoldRushTest, CountdownResetAndManagerTaps) {
    Build();
    RushManager* manager = Seat(2);
    journal.clear();
    manager->rushView()->OnClick({});
    // Before the countdown a tap on a manager asks for the selection popup.
    EXPECT_EQ(UiLines(), (testsupport::Journal{"ui:OpenPopRushManagerSelect"}));

    Tessary::GameStateManager::Send(EventName::Rush::OnStartGoldRushTimer);
    // The countdown turns the screen over to the battle: markers leave, the junk can be tapped and
    // managers can no longer be chosen.
    EXPECT_TRUE(markers->Live().empty());
    EXPECT_TRUE(building->View()->objClickable()->activeSelf());
    EXPECT_FALSE(manager->rushView()->objClickable()->activeSelf());
    runtime()->startGoldRush = true;
    journal.clear();
    manager->rushView()->OnClick({});
    EXPECT_TRUE(UiLines().empty()) << "no selection during the battle";

    // Moves on to the second level first, so that index 0 after the refresh shows a real reset.
    Tap(1e300);
    runtime()->startGoldRush = false;
    runtime()->goldRushHammer = 3;
    Tessary::GameStateManager::Send(EventName::Rush::OnRefreshGoldRush);
    EXPECT_EQ(CurJunk()->Model().junkIdx(), 0);
    EXPECT_TRUE(CurJunk()->InWorld());
    EXPECT_EQ(runtime()->goldRushHammer, 0);
    // Seat 2 still has its manager after the reset, so its marker stays away while 0, 1 and 3 come
    // back.
    EXPECT_EQ(markers->Live(), (std::vector<int>{0, 1, 3}));
    EXPECT_FALSE(building->View()->objClickable()->activeSelf());
    EXPECT_TRUE(manager->rushView()->objClickable()->activeSelf());
}

TEST_F(GoldRushTest, RemovingAManagerSendsItBackAndShowsItsMarker) {
    Build();
    (void)Seat(2);
    ASSERT_EQ(UnitManager::In()->rushManagers().size(), 1u);
    // The stored seat is emptied before the event goes out; the marker for seat 2 comes back
    // because the data already shows it as empty.
    Seats().RemoveManager(RushType::GoldRush, 2);
    Tessary::GameStateManager::Send(EventName::Rush::RemoveRushManager, 2, std::string("Managers_1"));
    EXPECT_TRUE(building->Model()->managers().empty());
    EXPECT_TRUE(UnitManager::In()->rushManagers().empty()) << "back in its pool";
    EXPECT_EQ(markers->Live(), (std::vector<int>{0, 1, 2, 3}));
    // A key that no manager stands under is passed over and leaves the building as it was.
    Tessary::GameStateManager::Send(EventName::Rush::RemoveRushManager, 2, std::string("Managers_9"));  // not placed
    EXPECT_TRUE(building->Model()->managers().empty());
}

TEST_F(GoldRushTest, ASeatWithoutAPositionIsRefused) {
    Build();
    platform::LogCapture log;
    // Seats run from 0 to 7, so 8 is the first index without a position.
    building->SpawnManager("Managers_1", 8);
    EXPECT_TRUE(building->Model()->managers().empty());
    EXPECT_GE(log.Count(platform::LogLevel::Error), 1u);
}

TEST_F(GoldRushTest, ABuildingWithTooFewPositionsIsRefused) {
    // Put together by hand because the registered template has its full set of positions; kind and
    // view, which a spawned one brings along, are set here.
    auto* root = platform::GameObject::Create("ShortRush");
    auto* rush = root->AddComponent<GoldRush>();
    rush->kind = Unit::Kind::Rush;
    auto* viewObj = platform::GameObject::Create("View");
    viewObj->transform()->SetParent(root->transform(), false);
    auto* view = viewObj->AddComponent<GoldRushView>();
    rush->unitView(view);
    // Seven positions, one fewer than the eight seats that a rush can hold.
    for (int i = 0; i < 7; ++i) {
        view->AddSeat(root->transform(), root->transform());
    }
    platform::LogCapture log;
    rush->OnEnter(std::make_unique<GoldRushModel>(rush, GoldRush::MODEL_KEY, WORLD));
    // The refusal comes before the building is registered, so other code cannot find a rush with a
    // missing seat.
    EXPECT_EQ(UnitManager::In()->rush().get(), nullptr);
    EXPECT_GE(log.Count(platform::LogLevel::Error), 1u);
}

TEST_F(GoldRushTest, AFullToZeroHitThrowsThreeHammersThatEachReachTheCounter) {
    AddHammerCounter();
    Build();
    runtime()->startGoldRush = true;
    journal.clear();
    Tap(1e300);
    // The count is raised at the hit itself, while the pickups are still on the ground.
    EXPECT_EQ(runtime()->goldRushHammer, 3);
    EXPECT_EQ(Arrivals(), 0) << "they hop first";
    Frames(8);  // a hop of 0.5 s and a pause of 0.2 s
    EXPECT_EQ(Arrivals(), 3);
    int one = 0;
    EXPECT_TRUE(Tessary::TryCast(ui->lastParams, one));
    // Each arrival reports one hammer, not the sum, so the screen can count up three times.
    EXPECT_EQ(one, 1);
    EXPECT_EQ(flyIn->flown, (std::vector<std::string>(3, "SeqReward_GoldNut")));
    EXPECT_EQ(runtime()->goldRushHammer, 3) << "the pickups grant nothing";
}

TEST_F(GoldRushTest, TheNextJunksHammersAreTheSamePickupsAndHopAndFlyAgain) {
    AddHammerCounter();
    Build();
    runtime()->startGoldRush = true;
    // Collects the live pickups by address. A set makes the later comparison independent of the
    // order in which the units are listed.
    const auto pickups = [] {
        std::set<const Unit*> out;
        for (const auto& unit : UnitManager::In()->listUnits()) {
            if (dynamic_cast<SequnceRewardObject*>(unit.get()) != nullptr) out.insert(unit.get());
        }
        return out;
    };
    Tap(1e300);
    const std::set<const Unit*> first = pickups();
    Frames(8);
    ASSERT_EQ(Arrivals(), 3);
    Tap(1e300);  // the next level's junk
    // The same addresses mean reused objects, so the zero arrivals that follow show that their hop
    // was started anew and not left finished from the first flight.
    EXPECT_EQ(pickups(), first) << "the pool hands the same three out again";
    EXPECT_EQ(Arrivals(), 3) << "they hop first";
    Frames(8);
    // The journal was not cleared between the junks: three arrivals from the first and three from
    // the second.
    EXPECT_EQ(Arrivals(), 6);
    EXPECT_EQ(flyIn->flown.size(), 6u);
    EXPECT_TRUE(pickups().empty());
}

TEST_F(GoldRushTest, SpilledScrapJumpsAndFadesWithoutGrantingAnything) {
    Build();
    runtime()->startGoldRush = true;
    const int scrapBefore = Scrap();
    Tap(1e300);  // every remaining share at once
    // Called anew for each check, so it counts the pieces that are live at that moment.
    const auto spilled = [] {
        int n = 0;
        for (const auto& unit : UnitManager::In()->listUnits()) n += dynamic_cast<MiniScrap*>(unit.get()) != nullptr;
        return n;
    };
    // The row has ten shares of one scrap and pays 0 on death, so the destruction itself adds no
    // piece.
    EXPECT_EQ(spilled(), 10) << "one piece per share of the row";
    Frames(40);
    EXPECT_EQ(spilled(), 0);
    // The pieces are only for show: the player's scrap is the same after they have gone.
    EXPECT_EQ(Scrap(), scrapBefore);
}

TEST_F(GoldRushTest, WithoutTheCounterTheHammersLeaveSilently) {
    Build();
    runtime()->startGoldRush = true;
    platform::LogCapture log;
    // No hammer counter was added in this test, so the pickups find no place to fly to.
    Tap(1e300);
    Frames(8);
    EXPECT_EQ(Arrivals(), 0);
    EXPECT_TRUE(flyIn->flown.empty());
    int live = 0;
    for (const auto& unit : UnitManager::In()->listUnits()) {
        live += dynamic_cast<SequnceRewardObject*>(unit.get()) != nullptr ? 1 : 0;
    }
    // The pickups must leave even without a target; otherwise they would stay in the unit list
    // after their hop.
    EXPECT_EQ(live, 0) << "nothing stays on screen";
}

TEST_F(GoldRushTest, DepthIsScreenHeightLessFifteenTimesTheBottom) {
    // Fifteen per unit of height: a unit at height 2 is 15 * 2 = 30 lower in order, so those
    // further down the screen are drawn in front.
    EXPECT_EQ(RushManagerView::SortingOrderAt(0.0f) - RushManagerView::SortingOrderAt(2.0f), 30);
    EXPECT_EQ(RushManagerView::SortingOrderAt(0.0f) - RushManagerView::SortingOrderAt(0.1f), 1);  // 1.5 truncates
    // Junk and managers share one scale, also below zero; with different ones their overlap would
    // not follow their height.
    EXPECT_EQ(GoldRushJunkView::SortingOrderAt(-0.1f), RushManagerView::SortingOrderAt(-0.1f));
}

}  // namespace
