/*
 * Builds a world column of seven factories for tests and puts recording fakes in place of what
 * surrounds it. SetUp loads a small factory sheet, prepares the pools and the unit manager, takes
 * the wall clock under manual control, adds the factory records to the user data and registers the
 * fakes with the neighbour holders. The fixture keeps a shared pointer to the HUD, unlock, camera,
 * offline and board fakes, so a test sets answers and reads counts on the very objects the world
 * uses. Staff and managers made from the pool write to one journal, which gives their order of
 * arrival.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Pool/Pool.h"
#include "flow/PoolManager.h"
#include "modes/PoolSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "support/SheetTables.h"
#include "support/WorldUnits.h"
#include "tables/generated/TableFactory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/IRecordRules.h"
#include "userdata/RecordNeighbours.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/IHUDBuyFactoryButton.h"
#include "world/IHUDFactoryInfo.h"
#include "world/IHUDRewardBubble.h"
#include "world/IHUDSlot.h"
#include "rules/IOfflineTime.h"
#include "world/IPachinkoBoard.h"
#include "world/IWorldCamera.h"
#include "world/IWorldHud.h"
#include "world/IWorldUnlocks.h"
#include "world/Manager.h"
#include "world/Staff.h"
#include "world/WorldLayer.h"
#include "world/WorldNeighbours.h"

namespace testsupport {

// HUD elements that remember what they were told.
struct FakeSlot : IHUDSlot {
    bool shown = false;
    int refreshes = 0;
    int flips = 0;
    bool exited = false;
    void Toggle(bool isOn) override { shown = isOn; }
    void OnRefresh() override { ++refreshes; }
    void Flip() override { ++flips; }
    void OnExit() override { exited = true; }
};
struct FakeInfo : IHUDFactoryInfo {
    int refreshes = 0;
    bool exited = false;
    void Activate(platform::Transform*) override {}
    void Refresh() override { ++refreshes; }
    void OnExit() override { exited = true; }
};
struct FakeBubble : IHUDRewardBubble {
    int refreshes = 0;
    float fill = 0.0f;
    float flip = 0.0f;
    void Activate(platform::Transform*) override {}
    void OnRefresh() override { ++refreshes; }
    // The second argument is dropped, so a test can check where the bar ends up but not how it was
    // told to get there.
    void UpdateBar(float fillAmount, bool) override { fill = fillAmount; }
    void Flip(float x) override { flip = x; }
    void OnExit() override {}
};
struct FakeBuyButton : IHUDBuyFactoryButton {
    // Stays null until Activate, so a test can tell a button that was only spawned from one that
    // was given a place. The fake does not own the transform.
    platform::Transform* holder = nullptr;
    bool exited = false;
    void Activate(platform::Transform* followTarget) override { holder = followTarget; }
    void OnExit() override { exited = true; }
};
struct FakeHud : IWorldHud {
    // Keyed by factory key, with slots in the order they were generated. The fake shares ownership
    // of each slot, so a test can still read its flags after the world has let go of it.
    std::map<std::string, std::vector<std::shared_ptr<FakeSlot>>> staffSlots, managerSlots;
    std::map<std::string, std::shared_ptr<FakeInfo>> infos;
    std::map<std::string, std::shared_ptr<FakeBubble>> bubbles;
    std::map<std::string, std::vector<std::shared_ptr<FakeBuyButton>>> buyButtons;
    int infoSpawns = 0;
    int evolutions = 0;
    std::shared_ptr<IHUDFactoryInfo> SpawnFactoryInfo(FactoryModel& model) override {
        ++infoSpawns;
        // Spawning again for the same key replaces the stored info, so infos holds the latest one
        // per factory while infoSpawns counts every spawn.
        return infos[model.key()] = std::make_shared<FakeInfo>();
    }
    std::shared_ptr<IHUDSlot> GenerateFactorySlot(platform::Transform*, const std::string& facKey, int, int) override {
        return staffSlots[facKey].emplace_back(std::make_shared<FakeSlot>());
    }
    std::shared_ptr<IHUDSlot> GenerateManagerSlot(platform::Transform*, const std::string& facKey, int,
                                                  FactoryModel&) override {
        return managerSlots[facKey].emplace_back(std::make_shared<FakeSlot>());
    }
    void SpawnFactoryEvLvUp(FactoryModel&, platform::Transform*) override { ++evolutions; }
    std::shared_ptr<IHUDRewardBubble> SpawnRewardBubble(const std::string& facKey) override {
        return bubbles[facKey] = std::make_shared<FakeBubble>();
    }
    std::shared_ptr<IHUDBuyFactoryButton> SpawnBuyFactoryButton(const std::string& facKey) override {
        // Buttons pile up per factory instead of replacing each other; the exited flag tells a
        // dismissed button from one still in use.
        return buyButtons[facKey].emplace_back(std::make_shared<FakeBuyButton>());
    }
    // One flag per slot in generation order, so a whole row compares in one check: two slots with
    // just the first toggled on give {true, false}.
    std::vector<bool> Shown(const std::vector<std::shared_ptr<FakeSlot>>& slots) const {
        std::vector<bool> out;
        for (const auto& s : slots) out.push_back(s->shown);
        return out;
    }
};
struct FakeUnlocks : IWorldUnlocks {
    // Empty at the start, so everything counts as locked until a test adds the types it needs.
    std::vector<UnlockType> open;
    bool IsUnlock(UnlockType type) const override {
        for (UnlockType t : open) {
            if (t == type) return true;
        }
        return false;
    }
    UnlockType GetPachinkoType(WorldType) const override { return UnlockType::Pachinko; }
};
struct FakeCamera : IWorldCamera {
    int refreshes = 0;
    void RefreshBottomBoundary() override { ++refreshes; }
};
struct FakeOffline : IOfflineTime {
    int64_t cap = 0;
    int64_t GetMaxOfflineTime(const std::string&) const override { return cap; }
};
struct FakeBoard : IPachinkoBoard {
    int added = 0;
    int removed = 0;
    void AddPachinkoGame(PachinkoFactoryModel&) override { ++added; }
    void RemovePachinkoGame() override { ++removed; }
};

// New managers start at level 1.
struct StartLevelOne : IRecordRules {
    int GetManagerStartLv(const std::string&) const override { return 1; }
    bool IsUpgradable(const std::string&) const override { return false; }
    // Value-initialised, so this is the state whose underlying value is 0, whichever enumerator
    // that is.
    PassState GetEventPassState() const override { return PassState{}; }
};

// Staff and managers that note when they are set to work and when they arrive.
class CountingStaff : public Staff {
public:
    // Static because the prefab builder creates the component and leaves no place to hand over a
    // pointer. It points into the running fixture and is null outside it, hence the check before
    // each write.
    static inline std::vector<std::string>* journal = nullptr;
    int touches = 0;
    // Does not call Staff::OnTouch, so a touch is counted and the normal reaction of the base
    // class does not run.
    void OnTouch() override { ++touches; }
    void Activate(const platform::Vector3& pos) override {
        // The base activation runs first, so the entry is written only once it has returned.
        Staff::Activate(pos);
        if (journal) journal->push_back("staff");
    }
};
class CountingManager : public Manager {
public:
    static inline std::vector<std::string>* journal = nullptr;
    void Activate(const platform::Vector3& pos) override {
        Manager::Activate(pos);
        // The key tells managers apart in the journal, whereas the staff entries are identical and
        // only their number and position count.
        if (journal) journal->push_back("manager " + key());
    }
};

// An event world's column on a small factory sheet: dismantle, produce, three manufacture lines, sale and pachinko
// in the gold mine (and one main-world factory whose level-up is nearly free). The player has a record of each factory; the tests say which are bought.
class FactoryWorldTest : public WorldTest {
protected:
    static constexpr const char* EVENT_WORLD = "World_1000_1";
    // The first line names the columns and the second gives their types; quoted cells hold lists.
    // Fac_M1, for example, has valueDefault 8, upCostDefault 20, buyCost 50 and three
    // managerSlotCosts entries: 0, 2a and 30b. A new column needs a cell in both header lines and
    // in each row, or the later cells shift.
    static constexpr const char* SHEET =
        "DB_FIELD_NAMES,order,worldKey,worldType,prefabName,factoryType,spriteTypeIcon,manufactureType,bgSpriteName,"
        "valueDefault,valueIncrease,evLvUpType,timeDefault,timeDecrease,timeMin,upCostDefault,upCostMultiple,"
        "reqAutoLvs,managerSlotCosts,buyCost,staffKey,staffSlotCosts,produceScrapCount,productType\n"
        "DB_FIELD_TYPES,int,string,enum_WorldType,string,enum_FactoryType,string,enum_ManufactureType,string,string,"
        "float,enum_FacEvLvUpType,float,float,float,string,float,list_int,list_string,string,string,list_string,int,"
        "enum_ProductType\n"
        "Fac_D,1,World_1000_1,GoldMine,DismantleFactory,Dismantle,,None,,10,1.1,typeA,0,1,0,10,2,\"1,3\",\"0,1a\",0,,-1,0,\n"
        "Fac_P,2,World_1000_1,GoldMine,ProduceFactory,Produce,,None,,5,1.1,typeA,2,1,0.5,15,2,\"1,3\",-1,0,,-1,5,Gold\n"
        "Fac_M1,3,World_1000_1,GoldMine,ManufactureFactory,Manufacture,,Hammer,,8,1.1,typeA,3,1,0.5,20,2,\"1,3\","
        "\"0,2a,30b\",50,Staff_Hammer,\"0,0,500\",0,\n"
        "Fac_M2,4,World_1000_1,GoldMine,ManufactureFactory,Manufacture,,Welder,,8,1.1,typeA,3,1,0.5,20,2,\"1,3\","
        "\"0,2a\",50,Staff_Welder,\"0,0,500\",0,\n"
        "Fac_M3,5,World_1000_1,GoldMine,ManufactureFactory,Manufacture,,Drill,,8,1.1,typeA,3,1,0.5,20,2,\"1,3\","
        "\"0,2a\",50,Staff_Drill,\"0,0,500\",0,\n"
        "Fac_S,6,World_1000_1,GoldMine,SaleFactory,Sale,,None,,50,1.1,typeB,10,1,3,25,2,\"1,3\",\"0,3a\",0,,-1,0,\n"
        "Fac_K,7,World_1000_1,GoldMine,PachinkoFactory,Pachinko,,None,,3,1,typeB,2,1,0.5,50,2,\"1,3\",\"0,5a\",0,,-1,"
        "0,\n"
        "Fac_Cheap,8,World_1_1,Main,DismantleFactory,Dismantle,,None,,10,1.1,typeA,0,1,0,0.001,2,\"1,3\",0,0,,-1,0,\n";

    // Calls FreshEngineTest::SetUp directly and so goes past the SetUp of WorldTest; what the
    // world needs has to be prepared here. TearDown does go through WorldTest.
    void SetUp() override {
        FreshEngineTest::SetUp();  // the sheet goes in before anything reads the table
        sheets.Use<Tessary::Table::TableFactory>("Factory", SHEET);
        WorldLayer::RegisterIncomeEstimates();  // the income cache's estimates, as the program's start installs them
        PoolSetup::Register();
        PoolManager::Instance()->Initialize();
        UnitManager::In()->OnEnter();
        // With a zero offset, local time equals universal time, and it stands at noon until a test
        // advances the clock. It is installed before the user data is created, so times read from
        // then on come from this clock.
        clock = &platform::WallClock::InstallManual(
            platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc), platform::TimeSpan());
        // Registered before the user data exists, so that records made below already find their
        // rules.
        RecordNeighbours::rules(std::make_shared<StartLevelOne>());
        User::Init();
        User::Open();
        for (const char* key : {"Fac_D", "Fac_P", "Fac_M1", "Fac_M2", "Fac_M3", "Fac_S", "Fac_K"}) {
            // Fac_M2 and Fac_M3 are added with false and the other five with true. Fac_Cheap is in
            // the sheet but not in this loop, so a test that levels it has to see to its record
            // itself.
            Facs().AddFactory(key, std::string(key) != "Fac_M2" && std::string(key) != "Fac_M3");
        }
        WorldNeighbours::hud(hud);
        WorldNeighbours::unlocks(unlocks);
        WorldNeighbours::camera(camera);
        WorldNeighbours::offline(offline);
        WorldNeighbours::pachinkoBoard(board);
        holder = platform::GameObject::Create("Factory")->transform();
        // The journal pointers are set before the actors are registered, so no activation from the
        // pools can go unrecorded.
        CountingStaff::journal = &journal;
        CountingManager::journal = &journal;
        // Virtual, and called from SetUp rather than from a constructor, so the override of a
        // derived fixture takes effect.
        AddActors();
    }
    // The units the floors spawn; a test of the real units registers those instead.
    virtual void AddActors() {
        AddActor<CountingStaff>("Staff", Unit::Kind::Staff);
        AddActor<CountingManager>("Manager", Unit::Kind::Manager);
    }
    void TearDown() override {
        // The static pointers outlive the fixture, whose journal dies with it; they are cleared
        // first so that nothing activated during the rest of the teardown writes to it.
        CountingStaff::journal = nullptr;
        CountingManager::journal = nullptr;
        platform::WallClock::Install(nullptr);
        WorldTest::TearDown();
    }

    template <class T>
    static void AddActor(const std::string& name, Unit::Kind kind) {
        // The builder captures kind by value because it can run long after this call has returned.
        // T must be a component with an assignable kind member.
        const platform::Prefab& prefab = platform::Prefab::Register("Prefabs/Actor/" + name, [kind](platform::GameObject& root) {
            root.AddComponent<T>()->kind = kind;
        });
        Tessary::Pool* pool = PoolManager::Instance()->ActorPool();
        pool->AddSpawner(&prefab);
        // Initialised after the spawner is added, so the pool already knows the new prefab when it
        // runs. With the default actors this happens twice, once per kind.
        pool->Initialize();
    }

    static UserData::FactoryInfo& Facs() { return *User::data()->facInfo(); }
    // A message to every unit, as the world state hands them on.
    template <class... Ts>
    static void Send(const std::string& name, Ts... values) {
        Tessary::EventMessage msg;
        msg.Msg = name;
        // The parameter type is deduced from the arguments: Send(name, 1) makes an
        // EventParam<int>, and a string literal makes one of const char*, not std::string. Pass
        // exactly the types the receiver casts to. Without values InParams stays as constructed.
        if constexpr (sizeof...(Ts) > 0) msg.InParams = std::make_shared<Tessary::EventParam<Ts...>>(values...);
        // The message lives on this stack frame, so receivers may use it only during the call.
        Registry().OnEvent(&msg);
    }
    static int Index(const std::string& key) {
        const Factory* factory = Registry().GetFactory(key);
        // The answer is -1 when the registry holds no factory under the key, which lets a test
        // check for absence without a null check.
        return factory != nullptr ? factory->factoryModel()->facIndex() : -1;
    }

    SheetTables sheets;
    // Borrowed from WallClock: set in SetUp and not to be used once TearDown has installed null.
    platform::ManualWallClock* clock = nullptr;
    platform::Transform* holder = nullptr;
    std::shared_ptr<FakeHud> hud = std::make_shared<FakeHud>();
    std::shared_ptr<FakeUnlocks> unlocks = std::make_shared<FakeUnlocks>();
    std::shared_ptr<FakeCamera> camera = std::make_shared<FakeCamera>();
    std::shared_ptr<FakeOffline> offline = std::make_shared<FakeOffline>();
    std::shared_ptr<FakeBoard> board = std::make_shared<FakeBoard>();
};

}  // namespace testsupport
