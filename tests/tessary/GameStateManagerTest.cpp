/*
 * Exercises the game bus, where GameStateManager holds one current mode and an ordered list of
 * sub-states and delivers pooled messages to them. A send runs to its end inside the call, mode
 * first, and the message then goes back to the pool unless the caller keeps it. Immediate state
 * changes apply within the call, while requested ones wait for the engine's frame. Most states
 * here write their entries and deliveries to one journal, so tests clear it once their setup is
 * done.
 */
#include "Tessary/State/GameStateManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Tessary/Event/EventMessageManager.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/BaseGameSubStateT.h"
#include "modes/GameModel.h"
#include "modes/IMonoView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "state/BusFixture.h"

using namespace Tessary;
using namespace bustest;
using Lines = std::vector<std::string>;

namespace {

// Empty types are enough: states are requested by class, and the journal tells them apart by class
// name.
struct ModeA : Listening<BaseGameState> {};
struct ModeB : Listening<BaseGameState> {};
struct SubA : Listening<BaseGameSubState> {};
struct SubB : Listening<BaseGameSubState> {};
struct SubC : Listening<BaseGameSubState> {};

class GameStateManagerTest : public BusFixture {
protected:
    GameStateManager* Manager() { return GameStateManager::Instance(); }
};

TEST_F(GameStateManagerTest, SendingBeforeTheFirstAccessDoesNothing) {
    GameStateManager::Send("M");
    GameStateManager::Send("M", 1);
    // Without a manager there is no message to keep, so a caller of the keeping send has to be
    // ready for null.
    EXPECT_EQ(GameStateManager::SendEventMessageDontRemove("M", nullptr), nullptr);
    EXPECT_FALSE(GameStateManager::IsValid());
    EXPECT_EQ(platform::Object::FindObjectOfType<GameStateManager>(), nullptr);
    EXPECT_EQ(EventMessageManager::Instance()->PoolCount(), 0u);  // no message was even taken
}

TEST_F(GameStateManagerTest, DeliveryGoesToTheModeThenToRunningSubStatesOldestFirst) {
    GameStateManager* manager = Manager();
    manager->SetNextStateImmediately<ModeA>();
    manager->AddSubStateImmediately<SubA>();
    manager->AddSubStateImmediately<SubB>();
    manager->SetNextState<ModeB>();   // requested, not applied: receives nothing
    manager->AddSubState<SubC>();     // queued addition: receives nothing
    manager->RemoveSubState<SubA>();  // queued removal: still receives
    bustest::Journal().clear();

    GameStateManager::Send("First");
    EXPECT_EQ(bustest::Journal(), (Lines{"ModeA:First", "SubA:First", "SubB:First"}));

    // One frame applies all three requests: ModeB replaces ModeA, SubA leaves and SubC joins at
    // the end, behind the older SubB.
    engine->StepFrame();
    bustest::Journal().clear();
    GameStateManager::Send("Second");
    EXPECT_EQ(bustest::Journal(), (Lines{"ModeB:Second", "SubB:Second", "SubC:Second"}));
}

TEST_F(GameStateManagerTest, NestedSendsAreDeliveredDepthFirstEachOnItsOwnMessage) {
    GameStateManager* manager = Manager();
    auto* mode = manager->SetNextStateImmediately<ModeA>();
    auto* sub = manager->AddSubStateImmediately<SubA>();
    manager->AddSubStateImmediately<SubB>();
    EventMessage* outer = nullptr;
    sub->onEvent = [&](EventMessage* msg) {
        // The nested send comes back to this same handler as Inner; without this guard each Inner
        // would send another without end.
        if (msg->Msg != "Outer") return;
        outer = msg;
        GameStateManager::Send("Inner", 2);
        EXPECT_EQ(msg->Msg, "Outer");  // untouched by the nested delivery
        int value = 0;
        EXPECT_TRUE(TryCast(msg->InParams, value));
        EXPECT_EQ(value, 1);
    };
    // A sub-state added at once during the walk gets the message in the same walk.
    mode->onEvent = [&](EventMessage* msg) {
        if (msg->Msg == "Outer") manager->AddSubStateImmediately<SubC>();
    };
    bustest::Journal().clear();

    GameStateManager::Send("Outer", 1);
    // Each delivery is noted before its handler runs, hence ModeA:Outer ahead of SubC.enter. SubA
    // sends Inner in the middle of the outer walk, so all four Inner deliveries finish before SubB
    // sees Outer. SubC, added moments earlier, takes part in both walks.
    EXPECT_EQ(bustest::Journal(), (Lines{"ModeA:Outer", "SubC.enter", "SubA:Outer", "ModeA:Inner", "SubA:Inner", "SubB:Inner",
                                "SubC:Inner", "SubB:Outer", "SubC:Outer"}));
    // Both messages are back in the pool, cleared; the outer one was not reused for the nested send.
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(EventMessageManager::Instance()->PoolCount(), 2u);
    EXPECT_EQ(outer->Msg, "");
    EXPECT_EQ(outer->InParams, nullptr);
}

// A single argument is treated by its kind: a null pointer becomes no parameters at all, a ready
// parameter object is passed on with its items, and a plain value is wrapped as one item.
TEST_F(GameStateManagerTest, TheOneValueSendWrapsPassesOnOrDropsItsArgument) {
    auto* mode = Manager()->SetNextStateImmediately<ModeA>();
    int i = -1;
    long l = -1;
    std::string s;

    GameStateManager::Send("M", static_cast<const char*>(nullptr));
    EXPECT_EQ(mode->lastParams, nullptr);
    GameStateManager::Send("M", std::shared_ptr<ModeA>());
    EXPECT_EQ(mode->lastParams, nullptr);

    GameStateManager::Send("M", EventParam<>::Create(3, std::string("k")));
    EXPECT_TRUE(TryCast(mode->lastParams, i, s));
    EXPECT_EQ(s, "k");
    // TryCast has just read both items although the object is not of this exact type, so the two
    // checks answer different questions and cannot replace each other.
    EXPECT_FALSE((IsType<EventParam<int, std::string>>(mode->lastParams)));

    GameStateManager::Send("M", 5);
    EXPECT_TRUE(TryCast(mode->lastParams, i));
    // Items match by exact type: the stored int is not widened to long, so sender and receiver
    // must agree on the type.
    EXPECT_FALSE(TryCast(mode->lastParams, l));

    GameStateManager::Send("M", "literal");
    // The literal arrives as a std::string, which is the type a receiver has to ask for.
    EXPECT_TRUE(TryCast(mode->lastParams, s));
    EXPECT_EQ(s, "literal");

    // Two values are always wrapped, null items included.
    GameStateManager::Send("M", static_cast<ModeA*>(nullptr), std::shared_ptr<int>());
    // Both variables start out non-null, so the nulls found below must have come from the message
    // and not from a cast that left them alone.
    ModeA* p = mode;
    std::shared_ptr<int> q = std::make_shared<int>(1);
    EXPECT_TRUE(TryCast(mode->lastParams, p, q));
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(q, nullptr);
}

TEST_F(GameStateManagerTest, AKeepingSendReturnsTheReplyAndTheMessageGoesBackWhenReleased) {
    auto* mode = Manager()->SetNextStateImmediately<ModeA>();
    // The reply is stored in the message itself, so the sender can read it only while it still
    // holds that message.
    mode->onEvent = [](EventMessage* msg) { msg->Response(EventParam<>::Share(EventParam<int>(42))); };
    EventMessage::Ptr kept = GameStateManager::SendEventMessageDontRemove("Ask", nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Msg, "Ask");
    int reply = 0;
    EXPECT_TRUE(TryCast(kept->OutParams, reply));
    EXPECT_EQ(reply, 42);
    // The returned pointer owns the message: the pool stays at 0 while it is held and rises to 1
    // on reset, with no separate call to give it back.
    EXPECT_EQ(EventMessageManager::Instance()->PoolCount(), 0u);
    kept.reset();
    EXPECT_EQ(EventMessageManager::Instance()->PoolCount(), 1u);
}

TEST_F(GameStateManagerTest, AThrowingHandlerIsLoggedStopsDeliveryAndTheMessageStillReturns) {
    GameStateManager* manager = Manager();
    manager->SetNextStateImmediately<ModeA>();
    auto* failing = manager->AddSubStateImmediately<SubA>();
    auto* after = manager->AddSubStateImmediately<SubB>();
    // SubA answers Outer by sending Inner, which comes back to SubA and throws there. The
    // exception therefore leaves the inner walk first and then the outer one, before it reaches
    // the test.
    failing->onEvent = [](EventMessage* msg) {
        if (msg->Msg == "Inner") throw std::runtime_error("broken");
        GameStateManager::Send("Inner");
    };
    bustest::Journal().clear();
    platform::LogCapture log;

    EXPECT_THROW(GameStateManager::Send("Outer"), std::runtime_error);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);  // once, though it passed through two deliveries
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"Inner\""));
    // SubB stands behind SubA in both walks, so it received neither message.
    EXPECT_EQ(after->lastParams, nullptr);
    EXPECT_EQ(bustest::Journal(), (Lines{"ModeA:Outer", "SubA:Outer", "ModeA:Inner", "SubA:Inner"}));
    EXPECT_EQ(EventMessageManager::Instance()->PoolCount(), 2u);
}

TEST_F(GameStateManagerTest, AFrameUpdatesTheModeThenTheSubStatesAndAModeCanAddASubStateForThisFrame) {
    struct Ticking : Listening<BaseGameState> {
        void OnUpdate() override {
            bustest::Journal().push_back("Ticking.update");
            // The flag is set only once the request has returned a sub-state, so a request that
            // gave null would be repeated in the next frame.
            if (!added) added = Owner->AddSubState<SubA>() != nullptr;
        }
        bool added = false;
    };
    GameStateManager* manager = Manager();
    manager->SetNextState<Ticking>();
    engine->StepFrame();
    // All of this is one frame: the requested mode is entered and updated, and the sub-state it
    // asked for during that update is entered before the frame ends.
    EXPECT_EQ(bustest::Journal(), (Lines{"Ticking.enter", "Ticking.update", "SubA.enter"}));
    EXPECT_TRUE(manager->IsState<Ticking>());
    EXPECT_TRUE(manager->IsState<SubA>());
    EXPECT_TRUE(manager->IsState<BaseGameState>());      // the mode matches its bases
    EXPECT_FALSE(manager->IsState<BaseGameSubState>());  // a sub-state only its exact class
    // Looser than IsState above: the lookup accepts a base class and finds SubA through it.
    EXPECT_NE(manager->GetSubState<BaseGameSubState>(), nullptr);
}

// A model and a view for the sub-state that binds them.
struct CountingModel : GameModel {
    void OnEnter() override { bustest::Journal().push_back("model.enter"); }
    void OnExit() override { bustest::Journal().push_back("model.exit"); }
};
struct CountingView : IMonoView<CountingModel> {
    void OnEnter(CountingModel* model) override {
        bustest::Journal().push_back("view.enter");
        bound = model;
    }
    void OnExit() override { bustest::Journal().push_back("view.exit"); }
    CountingModel* bound = nullptr;
};
// The manager creates and enters this state like the others, but it keeps no journal of its own;
// the entries come from its model and its view.
struct Bound : BaseGameSubStateT<CountingModel, CountingView> {};

TEST_F(GameStateManagerTest, AModelViewSubStateRunsOnItsModelAloneWhenTheViewIsMissing) {
    GameStateManager* manager = Manager();
    auto* state = manager->AddSubStateImmediately<Bound>();
    manager->RemoveSubStateImmediately<Bound>();
    EXPECT_EQ(bustest::Journal(), (Lines{"model.enter", "model.exit"}));
    // The model outlives the removal, so it can be fetched now and compared with the one that the
    // view is given later.
    CountingModel* model = state->Model();
    ASSERT_NE(model, nullptr);

    // With the view in the scene: bound on entry to the same model, let go on exit.
    auto* view = platform::GameObject::Create("View")->AddComponent<CountingView>();
    bustest::Journal().clear();
    // Adding the same class again brings back the earlier state object, so its address and its
    // model are the same as in the first round.
    EXPECT_EQ(manager->AddSubStateImmediately<Bound>(), state);
    EXPECT_EQ(state->View(), view);
    EXPECT_EQ(view->bound, model);
    manager->RemoveSubStateImmediately(state);
    // The state lets go of its view on exit, so code that runs after a removal must expect null
    // here.
    EXPECT_EQ(state->View(), nullptr);
    // The model goes first on the way out as well as on the way in; the exit order is not the
    // reverse of the entry order.
    EXPECT_EQ(bustest::Journal(), (Lines{"model.enter", "view.enter", "model.exit", "view.exit"}));
}

}  // namespace
