/*
 * Runs the dismantling mini-game's object in a small scene and checks piles, hit points, chips,
 * golden nuts and the HUD bar. Touches go in through the clicker component, while the pile's
 * events come back through a relay state that hands them to the dismantle object, as the run state
 * would. Results are read from the models, from a recording HUD and from a journal of events. The
 * relay's target and the reward objects' fly-in are static, so SetUp fills them and TearDown
 * clears them for the next test.
 */
#include "modes/MiniDismantle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "modes/MiniDismantleTemplates.h"
#include "modes/MiniGameHolder.h"
#include "rules/FocusObject.h"
#include "support/DismantleWorld.h"
#include "support/ProgressionTest.h"
#include "world/MiniScrap.h"
#include "world/SequnceRewardObject.h"

using Tessary::BigNum;

namespace {

// A fly-in that lands at once.
struct LandingFlyIn : ISeqFlyIn {
    int flown = 0;
    void Fly(const std::string&, const ISprite*, const platform::Vector3&, platform::Transform*,
             std::function<void()> onArrived) override {
        ++flown;
        // Arrival is reported inside the call itself, so a nut's flight adds no frames to the
        // waits in the tests.
        onArrived();
    }
};

// The run state's relay of the pile's hit points and chips to the dismantle object.
class MiniRelay : public Tessary::BaseGameSubState {
public:
    // Static because the state is created by its type alone, with nothing passed in. While it is
    // null, events are dropped.
    static inline MiniDismantle* target = nullptr;
    void OnEvent(Tessary::EventMessage* msg) override {
        if (target == nullptr) return;
        BigNum cur;
        BigNum max;
        std::vector<std::string> scraps;
        // The target is called only when the parameters really convert to the expected types;
        // otherwise the message is ignored.
        if (msg->Msg == EventName::MiniGame::OnRefreshJunkHpBar && Tessary::TryCast(msg->InParams, cur, max)) {
            target->RefreshJunkHpBar(cur, max);
        } else if (msg->Msg == EventName::MiniGame::GenerateScraps && Tessary::TryCast(msg->InParams, scraps)) {
            target->SpawnScrap(scraps);
        }
    }
};

// The mini-game's scene of the first world (piles Junk_1_1 and Junk_1_2 of the test's sheet: ten shares of two
// chips, three more at death) with the shipped rules: piles of 100 HP growing by 1.2, touches of 10 at profit
// level 1. Every frame is 0.1 s.
class MiniDismantleTest : public testsupport::DismantleWorldTest {
protected:
    // The order matters: the holder and its anchors come before the dismantle object that is
    // placed under one of them, the templates before the request by name, and the relay before
    // OnEnter.
    void SetUp() override {
        DismantleWorldTest::SetUp();
        auto* holder = platform::GameObject::Create("MiniGameHolder")->AddComponent<MiniGameHolder>();
        // Makes a named child of the holder and gives back a weak reference, so the scene object
        // keeps the ownership.
        const auto anchor = [holder](const char* name) {
            return platform::WeakRef<platform::Transform>(
                platform::GameObject::Create(name, holder->transform())->transform());
        };
        holder->factoryHolder = anchor("Factory");
        holder->fxHolder = anchor("Fx");
        holder->junkHolder = anchor("Junk");
        holder->scrapHolder = anchor("Scrap");
        holder->hudHolder = anchor("Hud");
        SequnceRewardObject::flyIn(flyIn);
        ui = Tessary::UIStateManager::Instance()->AddSubStateImmediately<testsupport::UIBusRecorder>();
        // The tag becomes the prefix of the journal lines, which is why Count is asked for
        // "ui:OnArrivedSeqObject".
        ui->tag = "ui";
        ui->journal = &journal;
        MiniDismantleTemplates::EnsureRegistered();
        dismantle = ResourceManager::In()->GetInstance<MiniDismantle>("MiniDismantle", "Prefabs/Factory/",
                                                                      holder->factoryHolder.get());
        ASSERT_NE(dismantle, nullptr);
        // Set before OnEnter so that an event raised while entering already finds its receiver.
        MiniRelay::target = dismantle;
        (void)Tessary::GameStateManager::Instance()->AddSubStateImmediately<MiniRelay>();
        dismantle->OnEnter(WORLD);
    }
    void TearDown() override {
        // Cleared before the base class tears the world down, so that a late event is not passed
        // to an object that is going away.
        MiniRelay::target = nullptr;
        SequnceRewardObject::flyIn(nullptr);
        DismantleWorldTest::TearDown();
    }
    // Reads the model afresh on each call, since the pile is replaced after its destruction. Don't
    // keep the pointer across SpawnJunk.
    MiniJunk* Pile() const { return dismantle->Model().junk.get(); }
    // The argument true also finds a clicker on an inactive child.
    MiniViewClicker* Clicker() const {
        return dismantle->gameObject()->GetComponentInChildren<MiniViewClicker>(true);
    }
    // Counts the listed units of one kind, "chip" or "nut", by their dynamic type. Another word
    // gives 0, so a misspelt kind would pass a check for none.
    static int Live(const char* kind) {
        int n = 0;
        for (const auto& unit : UnitManager::In()->listUnits()) {
            const Unit* u = unit.get();
            if (u == nullptr) continue;
            if (std::string(kind) == "chip") n += dynamic_cast<const MiniScrap*>(u) != nullptr ? 1 : 0;
            if (std::string(kind) == "nut") n += dynamic_cast<const SequnceRewardObject*>(u) != nullptr ? 1 : 0;
        }
        return n;
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : journal) n += l == line ? 1 : 0;
        return n;
    }

    std::shared_ptr<LandingFlyIn> flyIn = std::make_shared<LandingFlyIn>();
    testsupport::UIBusRecorder* ui = nullptr;
    testsupport::Journal journal;
    MiniDismantle* dismantle = nullptr;
};

TEST_F(MiniDismantleTest, TheFirstPileStandsFullAndIsHitOnThePressOnly) {
    ASSERT_NE(Pile(), nullptr);
    EXPECT_EQ(Pile()->Model().maxHp(), BigNum(100));
    EXPECT_EQ(dismantle->Model().touchDmg, BigNum(10));
    EXPECT_EQ(hud->hpBar->last, "fill 100/100") << "an untouched pile's bar is filled at once";
    // Damage belongs to OnTouchEnter. OnClick still returns true, so the tap counts as handled
    // without a second hit.
    EXPECT_TRUE(Clicker()->OnClick({}));
    EXPECT_EQ(Pile()->Model().curHp(), BigNum(100)) << "the release does nothing";
    EXPECT_TRUE(Clicker()->OnTouchEnter({}));
    EXPECT_EQ(Pile()->Model().curHp(), BigNum(90));
    EXPECT_EQ(hud->hpBar->last, "anim 0.9 1 -1");
    EXPECT_EQ(hud->damages, (std::vector<std::string>{"10 yellow"}));
}

TEST_F(MiniDismantleTest, ChipsFlyOutAndLeaveByThemselves) {
    for (int i = 0; i < 2; ++i) Clicker()->OnTouchEnter({});  // 80 of 100: two shares crossed
    Frames(1);
    EXPECT_GT(Live("chip"), 0);
    // 40 frames are 4 s, more than the longest life of 3 s.
    Frames(40);  // jump, wait and fade: at most 1 + 1 + 1 s
    EXPECT_EQ(Live("chip"), 0);
}

TEST_F(MiniDismantleTest, EachDestroyedPileGrowsTheNextAndItsBarHides) {
    // Ten touches of 10 use up exactly the 100 HP of the first pile.
    for (int i = 0; i < 10; ++i) Clicker()->OnTouchEnter({});
    EXPECT_EQ(hud->hpBar->last, "anim 0 0.5 0.2") << "hidden 0.2 s after reaching 0";
    EXPECT_FALSE(Pile()->IsHitReady()) << "the dead pile is back in its pool";
    dismantle->OnDestroyJunk({"Scrap_common_1"});  // as the run state does
    dismantle->SpawnJunk();
    ASSERT_TRUE(Pile()->IsHitReady());
    // One pile destroyed before this one: 100 * 1.2 = 120.
    EXPECT_EQ(Pile()->Model().maxHp(), BigNum(120));
    EXPECT_EQ(dismantle->Model().destructionJunkCount, 1);
}

TEST_F(MiniDismantleTest, AfterTheTimeOutThePileIgnoresTouchesAndItsBarIsGone) {
    dismantle->TimeOut();
    Clicker()->OnTouchEnter({});
    // The pile itself is still there with its full HP; only the touch is refused.
    EXPECT_EQ(Pile()->Model().curHp(), BigNum(100));
    EXPECT_EQ(dismantle->View()->hudJunkHpBar, nullptr);
}

TEST_F(MiniDismantleTest, EachGoldenNutReachesTheCounterOnceAndNoneWithoutIt) {
    dismantle->GenerateGoldenNut(3);
    // 8 frames are 0.8 s, enough for the 0.7 s of hop and pause.
    Frames(8);  // a hop of 0.5 s and a pause of 0.2 s
    EXPECT_EQ(Count("ui:OnArrivedSeqObject"), 0) << "no counter: they leave silently";
    EXPECT_EQ(Live("nut"), 0);

    // A focus object of this type is what the nuts take for their counter; adding it is the only
    // change between the two halves of the test.
    FocusObject::Settings focus;
    focus.type = FocusObjectType::UIMiniGameNut;
    (void)platform::GameObject::Create("NutCounter")->AddComponent<FocusObject>(focus);
    // Asking for no nuts must add no arrival, or the count below would be above 3.
    dismantle->GenerateGoldenNut(0);
    dismantle->GenerateGoldenNut(3);
    Frames(8);
    // The journal is not emptied between the halves, so 3 also confirms that the first batch left
    // no entry.
    EXPECT_EQ(Count("ui:OnArrivedSeqObject"), 3);
    EXPECT_EQ(flyIn->flown, 3);
    EXPECT_EQ(Live("nut"), 0);
}

}  // namespace
