#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Event/EventMessage.h"
#include "Tessary/State/BaseGameSubState.h"
#include "Tessary/State/GameStateManager.h"
#include "core/Rands.h"
#include "flow/ResourceManager.h"
#include "modes/PoolSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "rules/RewardInfo.h"
#include "support/FactoryWorld.h"
#include "support/FakeTablePlayerState.h"
#include "support/SheetTables.h"
#include "support/WorldUnits.h"
#include "tables/generated/TableJunk.h"
#include "userdata/Asset.h"
#include "userdata/IRecordRules.h"
#include "userdata/RecordNeighbours.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "world/ActorTemplates.h"
#include "world/DismantleFactory.h"
#include "world/DismantleFactoryModel.h"
#include "world/DismantleFactoryView.h"
#include "world/FactoryModelEx.h"
#include "world/FactoryTemplates.h"
#include "world/IHUDActionGage.h"
#include "world/IHUDJunkHpBar.h"
#include "world/IHUDProductValue.h"
#include "world/IHUDScrapCountBar.h"
#include "world/IHUDTalkBox.h"
#include "world/IHUDTouchArrow.h"
#include "world/IProductSpawner.h"
#include "world/IUnitHud.h"
#include "world/Junk.h"
#include "world/JunkModel.h"
#include "world/ProduceFactory.h"
#include "world/ProduceFactoryModel.h"
#include "world/Stat.h"
#include "world/UnitManager.h"
#include "world/UnitNeighbours.h"
#include "world/WorldNeighbours.h"

namespace testsupport {

// Runs the world as the world state does: the registry's frame step, and every game message to the units.
class UnitRelay : public Tessary::BaseGameSubState {
public:
    // This is how Frames reaches the units: the fixture itself never calls Process.
    void OnUpdate() override { UnitManager::In()->Process(); }
    void OnEvent(Tessary::EventMessage* msg) override { UnitManager::In()->OnEvent(msg); }
};

// HUD elements that remember what they were told.
struct FakeHpBar : IHUDJunkHpBar {
    bool shown = true;
    // Holds the latest call only, so a fill that follows an animation replaces it.
    std::string last;  // "fill 100/100", "anim 0.5 1 -1"
    void Follow(platform::Transform*) override {}
    void Toggle(bool isOn) override { shown = isOn; }
    void FillBar(const Tessary::BigNum& cur, const Tessary::BigNum& max) override {
        last = "fill " + cur.ToString(0, false) + "/" + max.ToString(0, false);
    }
    void AnimateBar(float ratio, float duration, float fadeTime) override {
        last = "anim " + fmt(ratio) + " " + fmt(duration) + " " + fmt(fadeTime);
    }
    void OnExit() override {}
    // std::to_string writes six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5", while
    // 100 becomes "100." and then "100". The decimal point stops the trimming, which keeps the
    // zeros of a whole number.
    static std::string fmt(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
};
struct FakeScrapBar : IHUDScrapCountBar {
    // -1 means that no update has come yet, which a real count of 0 could not tell.
    int cur = -1;
    int req = -1;
    void Follow(platform::Transform*) override {}
    void UpdateBar(int c, int r) override {
        cur = c;
        req = r;
    }
    void OnExit() override {}
};
struct FakeTalk : IHUDTalkBox {
    std::vector<std::string> played;
    float ratio = 0.0f;
    void Follow(platform::Transform*) override {}
    // The callback is dropped and never called, so whatever the caller leaves until the end of the
    // talk does not happen in these tests. Lines pile up in order, but ratio is that of the last
    // one.
    void Play(const std::string& text, float spdRatio, std::function<void()>) override {
        played.push_back(text);
        ratio = spdRatio;
    }
    void OnExit() override {}
};
// The staff's and the products' elements: each spawn makes its own, which remembers its holder and its exit.
struct FakeArrow : IHUDTouchArrow {
    platform::Transform* holder = nullptr;
    bool live = true;
    void Activate(platform::Transform* at) override { holder = at; }
    // Only the flag changes: holder keeps its pointer after the exit, so a test can still see whom
    // the arrow belonged to.
    void OnExit() override { live = false; }
};
struct FakeGage : IHUDActionGage {
    platform::Transform* holder = nullptr;
    bool live = true;
    bool shown = false;
    float fill = -1.0f;
    bool isAuto = false;
    int updates = 0;
    void Activate(platform::Transform* at) override { holder = at; }
    void Fade(bool isOn) override { shown = isOn; }
    void UpdateBar(float f, bool a) override {
        // An update also counts as showing the gage, so Fade(false) followed by UpdateBar leaves
        // shown true.
        shown = true;
        fill = f;
        isAuto = a;
        ++updates;
    }
    void SetScale(float) override {}
    void OnExit() override { live = false; }
};
struct FakeValue : IHUDProductValue {
    RewardInfo reward;
    platform::Transform* holder = nullptr;
    bool live = true;
    std::vector<std::string> shown;  // each OnValueChanged, "+5"
    void Activate(platform::Transform* at) override { holder = at; }
    void OnValueChanged(const Tessary::BigNum& value) override { shown.push_back("+" + value.ToString(0, false)); }
    void OnExit() override { live = false; }
};
// Hands out the fakes and keeps a share of each, so they can be read after the world has let go of
// them. The hit point bar, scrap bar and talk box are single objects returned on every spawn: a
// second junk writes over what the first one left there. Arrows, gages and values are new for each
// spawn and stay in their lists after they exit.
struct FakeUnitHud : IUnitHud {
    std::shared_ptr<FakeHpBar> hpBar = std::make_shared<FakeHpBar>();
    std::shared_ptr<FakeScrapBar> scrapBar = std::make_shared<FakeScrapBar>();
    std::shared_ptr<FakeTalk> talk = std::make_shared<FakeTalk>();
    std::vector<std::string> damages;  // "12 white", "3 yellow"
    std::vector<std::shared_ptr<FakeArrow>> arrows;
    std::vector<std::shared_ptr<FakeGage>> gages;
    std::vector<std::shared_ptr<FakeValue>> values;
    std::shared_ptr<IHUDJunkHpBar> SpawnJunkHpBar() override { return hpBar; }
    std::shared_ptr<IHUDScrapCountBar> SpawnScrapCountBar(const std::string&) override { return scrapBar; }
    std::shared_ptr<IHUDTalkBox> SpawnTalkBox() override { return talk; }
    std::shared_ptr<IHUDTouchArrow> SpawnTouchArrow() override {
        return arrows.emplace_back(std::make_shared<FakeArrow>());
    }
    std::shared_ptr<IHUDActionGage> SpawnActionGage() override {
        return gages.emplace_back(std::make_shared<FakeGage>());
    }
    std::shared_ptr<IHUDProductValue> SpawnProductValue(const RewardInfo& reward) override {
        values.push_back(std::make_shared<FakeValue>());
        values.back()->reward = reward;
        return values.back();
    }
    // The elements of a kind that have not exited.
    template <class T>
    static int Live(const std::vector<std::shared_ptr<T>>& all) {
        // Three gages of which one has exited give 2, although the list still holds three.
        int n = 0;
        for (const auto& e : all) n += e->live ? 1 : 0;
        return n;
    }
    void SpawnDamage(const std::string& text, const platform::Vector3&, const platform::Color& color) override {
        // Blue alone decides: above 0.5 is recorded as white, and anything else as yellow, even a
        // pure red.
        damages.push_back(text + (color.b > 0.5f ? " white" : " yellow"));
    }
};
// Products as the line would get them: key and start value.
struct FakeProducts : IProductSpawner {
    std::vector<std::string> made;
    void SpawnProduct(ProduceFactory&, const std::string& key, const Tessary::BigNum& value) override {
        // Records the request and puts no product into the world, so tests see entries such as
        // "key 5" and no new unit.
        made.push_back(key + " " + value.ToString(0, false));
    }
};

// The top floor of the first main world (the shipped factory rows Factory_1_1_1 and _2), with junk rows of the
// test's own and the actor templates in the pool. The factories' stats are set per stat id; every frame is 0.1 s.
class DismantleWorldTest : public WorldTest {
protected:
    static constexpr const char* DISMANTLE = "Factory_1_1_1";
    static constexpr const char* PRODUCE = "Factory_1_1_2";
    // The world's junks (1 and 2): 10 drop steps of 2 pieces, 3 more on death. Junk_1_3: one step; Junk_1_4: none.
    static constexpr const char* JUNK_SHEET =
        "DB_FIELD_NAMES,spineKey,scaleRate,hpRate,fxHit,scrapDropTotalHit,scrapDropPerHit,scrapDropPerDeath,"
        "scrapDropList\n"
        "DB_FIELD_TYPES,string,float,float,string,int,int,int,list_string\n"
        "Junk_1_1,Spine_Junk_Car_Blue,1.0,1.0,Fx_JunkHit,10,2,3,\"Scrap_common_1,Scrap_common_2\"\n"
        "Junk_1_2,Spine_Junk_Car_Blue,1.0,1.0,Fx_JunkHit,10,2,3,Scrap_common_1\n"
        "Junk_1_3,Spine_Junk_Car_Blue,1.0,1.0,Fx_JunkHit,1,1,3,Scrap_common_1\n"
        "Junk_1_4,Spine_Junk_Car_Blue,1.0,1.0,Fx_JunkHit,0,2,3,Scrap_common_1\n";

    void SetUp() override {
        // Names FreshEngineTest directly, so anything that WorldTest's own SetUp does is not run
        // here, while TearDown does go through WorldTest.
        FreshEngineTest::SetUp();
        sheets.Use<Tessary::Table::TableJunk>("Junk", JUNK_SHEET);
        PoolSetup::Register();
        PoolManager::Instance()->Initialize();
        UnitManager::In()->OnEnter();
        // Installed before the user data is opened, so that User::Init and User::Open see this
        // fixed time and not the machine's.
        clock = &platform::WallClock::InstallManual(
            platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc), platform::TimeSpan());
        RecordNeighbours::rules(std::make_shared<StartLevelOne>());
        User::Init();
        User::Open();
        // Comes after User::Open, because it writes into the opened data.
        for (const char* key : {DISMANTLE, PRODUCE}) User::data()->facInfo()->AddFactory(key, true);
        playerState = &FakeTablePlayerState::Install();
        // The fixture keeps its own share of hud and products, which is how tests read what the
        // units reported.
        UnitNeighbours::hud(hud);
        UnitNeighbours::productSpawner(products);
        // A fixed seed makes the random draws repeat from run to run.
        Rands::SetSeed(7);
        ActorTemplates::Register();
        ActorTemplates::EnsureInPool();
        FactoryTemplates::EnsureRegistered();
        (void)Tessary::GameStateManager::Instance()->AddSubStateImmediately<UnitRelay>();
    }
    void TearDown() override {
        platform::WallClock::Install(nullptr);
        WorldTest::TearDown();
    }

    // The dismantle factory entered and activated: its first junk is falling.
    DismantleFactory* BuildDismantle(bool withProduce = true) {
        auto* factory = ResourceManager::In()->GetInstance<DismantleFactory>("DismantleFactory",
                                                                              ResourceManager::PATH_PREFAB_Factory, nullptr);
        factory->OnEnter(FactoryModelEx::Generate(factory, 0, FactoryType::Dismantle, WORLD, DISMANTLE));
        factory->Activate(platform::Vector3(0, 0, 0));
        // The produce factory is generated by the dismantle factory, which has to be entered
        // first. Without it, produce stays null on a new fixture and its stat is skipped below.
        if (withProduce) produce = dynamic_cast<ProduceFactory*>(factory->GenerateProduceFactory(1, FactoryType::Produce, WORLD, PRODUCE));
        dismantle = factory;
        // Set after entering and activating, since a value put in by SetStat lasts only until the
        // stats are next marked dirty.
        SetStat(factory, STAT::F_TouchATK, 10);
        SetStat(factory, STAT::F_ProduceDelay, 2);
        if (produce != nullptr) SetStat(produce, STAT::F_UpgradePower, 5);
        return factory;
    }
    // Frames of 0.1 s.
    void Frames(int n) { engine->StepFrames(n, 0.1); }
    Junk* CurJunk() const { return UnitManager::In()->junk(); }
    // The junk landed, with hit points of the test's choice.
    Junk* Landed(double maxHp) {
        // Five frames of 0.1 s give the junk half a second to fall. The factory must have been
        // built before this, as SetHp uses the junk without a null check.
        Frames(5);
        Junk* junk = CurJunk();
        SetHp(junk, maxHp, maxHp);
        return junk;
    }
    // Kept until the factory's stats are next marked dirty.
    static void SetStat(Factory* factory, STAT kind, double value) {
        factory->factoryModel()->stat()->Set(kind, Tessary::BigNum(value));
    }
    static void SetHp(Junk* junk, double hp, double maxHp) {
        // The maximum goes in first: raising a junk from 50/50 to 100/100 passes through 50/100
        // and never through 100/50.
        junk->Model()->stat()->Set(STAT::MaxHp, Tessary::BigNum(maxHp));
        junk->Model()->stat()->Set(STAT::Hp, Tessary::BigNum(hp));
    }
    static void Hit(Junk* junk, double damage, DamageType type = DamageType::Normal) {
        // Goes straight to the junk with the damage as given, so the F_TouchATK set in
        // BuildDismantle does not enter into the amount.
        junk->OnDamaged(nullptr, Tessary::BigNum(damage), junk->position(), type, 0.0f);
    }
    static int ScrapsInFlight() {
        int n = 0;
        // The list can hold empty entries, which are not counted: three entries with one empty
        // give 2.
        for (const auto& s : UnitManager::In()->scraps()) n += s ? 1 : 0;
        return n;
    }
    static int Scrap() { return User::data()->asset()->Get(AssetKind::Scrap); }
    static int JunkIndex() { return User::data()->world()->GetJunkIndex(WorldType::Main); }

    SheetTables sheets;
    // This pointer and playerState are borrowed from what was installed in SetUp and are not freed
    // here. TearDown replaces the clock, so the pointer is for use within the test body.
    platform::ManualWallClock* clock = nullptr;
    FakeTablePlayerState* playerState = nullptr;
    std::shared_ptr<FakeUnitHud> hud = std::make_shared<FakeUnitHud>();
    std::shared_ptr<FakeProducts> products = std::make_shared<FakeProducts>();
    // Both factory pointers are null until BuildDismantle fills them.
    DismantleFactory* dismantle = nullptr;
    ProduceFactory* produce = nullptr;
};

}  // namespace testsupport
