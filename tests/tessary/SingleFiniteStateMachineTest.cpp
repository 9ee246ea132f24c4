/*
 * Checks a state machine that holds one current state, at most one pending state, a history for
 * rollback and a list of stored instances to reuse. A deferred request waits for Update, while an
 * immediate one runs its exit, enter and reset calls before it returns. The states write those
 * calls to a shared journal as text such as "A.enter", so call order is tested by comparing whole
 * journals. The fixture empties that journal first, because it outlives a single test.
 */
#include "Tessary/FSM/SingleFiniteStateMachine.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "fsm/FsmJournal.h"

using namespace fsmtest;
using Tessary::EventParam;
using Tessary::StateClass;
using Journal_t = std::vector<std::string>;

namespace {

struct OtherOwner {};
// Belongs to another owner type, so it is no state of a machine for Owner, and requesting it
// throws std::bad_cast.
struct Foreign : Tessary::FiniteState<OtherOwner> {};
// The pure virtual method leaves nothing to instantiate. The machine answers such a request with a
// null pointer instead of throwing.
struct Abstract : Recorded {
    virtual void Must() = 0;
};

class SingleMachineTest : public ::testing::Test {
protected:
    void SetUp() override { fsmtest::Journal().clear(); }

    // Declared before fsm, which takes its address: members are built in this order and destroyed
    // in reverse, so the owner outlives the machine.
    Owner owner;
    Tessary::SingleFiniteStateMachine<Owner> fsm{&owner, true};
};

TEST_F(SingleMachineTest, DeferredRequestsKeepOnlyTheLastAndApplyAtUpdate) {
    fsm.SetNextState(StateClass::Of<A>(), EventParam<>::Share(EventParam<int>(1)));
    fsm.SetNextState(StateClass::Of<B>(), nullptr);
    EXPECT_TRUE(fsm.IsNextState(platform::Type::Of<B>()));
    EXPECT_TRUE(fsmtest::Journal().empty());  // nothing runs before the update, and the dropped A gets no call at all

    fsm.Update();
    EXPECT_EQ(fsmtest::Journal(), (Journal_t{"B.enter", "B.reset", "B.update"}));

    // Two requests of one class keep one pending instance, with the second request's parameters.
    auto* first = fsm.SetNextState(StateClass::Of<A>(), EventParam<>::Share(EventParam<int>(1)));
    auto* second = fsm.SetNextState(StateClass::Of<A>(), EventParam<>::Share(EventParam<int>(2)));
    EXPECT_EQ(first, second);
    int value = 0;
    EXPECT_TRUE(Tessary::TryCast(second->StateParams, value));
    EXPECT_EQ(value, 2);
}

TEST_F(SingleMachineTest, RequestingTheCurrentClassSwitchesToASecondInstanceAndReusesTheFirst) {
    auto* first = fsm.SetNextStateImmediately(StateClass::Of<A>(), nullptr);
    // The first A is still current, so it cannot also be the state being entered. A second
    // instance takes over, the first moves to StoredStates, and the third request takes it back
    // out of there.
    auto* second = fsm.SetNextStateImmediately(StateClass::Of<A>(), nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(fsm.CurrentState, second);
    EXPECT_EQ(fsm.StoredStates, (std::vector<Tessary::FiniteState<Owner>*>{first}));
    EXPECT_EQ(fsm.SetNextStateImmediately(StateClass::Of<A>(), nullptr), first);
}

TEST_F(SingleMachineTest, HistoryRecordsEachLeftStateAndRollsBackToIt) {
    // With an empty history a rollback reports false and leaves the machine without a state.
    EXPECT_FALSE(fsm.Rollback(false));
    EXPECT_EQ(fsm.CurrentState, nullptr);

    fsm.SetNextStateImmediately(StateClass::Of<A>(), EventParam<>::Share(EventParam<int>(7)));
    fsm.SetNextStateImmediately(StateClass::Of<B>(), nullptr);
    // Two switches give one entry: the first switch left no state behind, so only leaving A is
    // recorded.
    ASSERT_EQ(fsm.StateInfoStack.size(), 1u);
    EXPECT_TRUE(fsm.IsPreState(platform::Type::Of<A>()));
    EXPECT_EQ(fsm.GetPrevState(), platform::Type::Of<A>());

    ASSERT_TRUE(fsm.Rollback(true));
    EXPECT_TRUE(fsm.IsCurrentState(platform::Type::Of<A>()));
    EXPECT_TRUE(fsm.StateInfoStack.empty());  // the switch of a rollback is not recorded
    // The history keeps the parameters along with the class, so the 7 given to A at the start
    // comes back with it.
    int value = 0;
    EXPECT_TRUE(Tessary::TryCast(fsm.CurrentState->StateParams, value));
    EXPECT_EQ(value, 7);
}

TEST_F(SingleMachineTest, ClearExitsTheCurrentStateWithoutKeepingIt) {
    auto* first = fsm.SetNextStateImmediately(StateClass::Of<A>(), nullptr);
    fsm.SetNextState(StateClass::Of<B>(), nullptr);
    // Drops the entries from entering A, so that what follows shows the calls made by Clear alone.
    fsmtest::Journal().clear();
    fsm.Clear();
    EXPECT_EQ(fsmtest::Journal(), (Journal_t{"A.exit"}));
    EXPECT_EQ(fsm.CurrentState, nullptr);
    EXPECT_EQ(fsm.NextState, nullptr);  // the pending B went too
    EXPECT_TRUE(fsm.StoredStates.empty());
    fsm.Update();  // a quiet moment: the released instances are freed here
    EXPECT_NE(fsm.SetNextStateImmediately(StateClass::Of<A>(), nullptr), first);
}

TEST_F(SingleMachineTest, AStateThatClearsItsMachineFromItsOwnUpdateLivesUntilItReturns) {
    auto* a = static_cast<Recorded*>(fsm.SetNextStateImmediately(StateClass::Of<A>(), nullptr));
    a->onUpdate = [this, a] {
        fsm.Clear();
        a->IsOnEnter = false;  // still its own memory: it is freed at the machine's next pass
    };
    fsm.Update();
    EXPECT_EQ(fsm.CurrentState, nullptr);
    fsm.Update();
}

TEST_F(SingleMachineTest, ImmediateSwitchInsideOnEnterRunsNestedAndTheOuterResetHitsTheNewestState) {
    auto* a = static_cast<Recorded*>(fsm.SetNextState(StateClass::Of<A>(), nullptr));
    // A deferred request already returns the instance that will be entered, so a hook can be
    // placed on it before Update runs.
    a->onEnter = [a] { a->SetNextStateImmediately(StateClass::Of<B>(), nullptr); };
    fsm.Update();
    // A.enter switches to B at once, which writes A.exit, B.enter and B.reset. Control then
    // returns to the outer switch, whose reset goes to the current state, now B. Hence B is reset
    // twice, A is not reset at all, and the update goes to B.
    EXPECT_EQ(fsmtest::Journal(), (Journal_t{"A.enter", "A.exit", "B.enter", "B.reset", "B.reset", "B.update"}));
    EXPECT_TRUE(fsm.IsCurrentState(platform::Type::Of<B>()));
    EXPECT_EQ(fsm.StoredStates.front(), a);
}

TEST_F(SingleMachineTest, WithoutOnEnterSkipsEnterOnceButStillResets) {
    fsm.SetNextStateImmediatelyWithoutOnEnter(StateClass::Of<A>(), nullptr);
    EXPECT_EQ(fsmtest::Journal(), (Journal_t{"A.reset"}));
    fsm.SetNextStateImmediately(StateClass::Of<B>(), nullptr);
    fsmtest::Journal().clear();
    // The same class is entered again by the normal call, and A.enter is back: the skip held for
    // one switch and did not stick to the state.
    fsm.SetNextStateImmediately(StateClass::Of<A>(), nullptr);
    EXPECT_EQ(fsmtest::Journal(), (Journal_t{"B.exit", "A.enter", "A.reset"}));
}

TEST_F(SingleMachineTest, QueriesMatchSubclassesAndBadClassesChangeNothing) {
    fsm.SetNextStateImmediately(StateClass::Of<DerivedA>(), nullptr);
    EXPECT_TRUE(fsm.IsCurrentState(platform::Type::Of<A>()));
    EXPECT_TRUE(fsm.IsCurrentState(platform::Type::Of<Recorded>()));
    EXPECT_FALSE(fsm.IsCurrentState(platform::Type::Of<B>()));

    auto* current = fsm.CurrentState;
    // Both kinds of unusable class must fail before anything is exited, so the current state stays
    // and no request is left pending.
    EXPECT_THROW(fsm.SetNextStateImmediately(StateClass::Of<Foreign>(), nullptr), std::bad_cast);
    EXPECT_EQ(fsm.SetNextStateImmediately(StateClass::Of<Abstract>(), nullptr), nullptr);
    EXPECT_EQ(fsm.CurrentState, current);
    EXPECT_EQ(fsm.NextState, nullptr);

    // The multi-state operations are not this machine's.
    EXPECT_EQ(fsm.GetCurrState(platform::Type::Of<DerivedA>()), nullptr);
    fsm.SetRemoveStateImmediately(current);
    EXPECT_EQ(fsm.CurrentState, current);
}

TEST(FiniteStateTest, ForwardingWithoutAMachineDoesNothing) {
    A loose;
    EXPECT_EQ(loose.SetNextState(StateClass::Of<B>(), nullptr), nullptr);
    // Without parameters even index 0 is absent. Indexes start at zero, so two values answer to 0
    // and 1 but not to 2.
    EXPECT_FALSE(loose.HasParam(0));
    loose.StateParams = EventParam<>::Share(EventParam<int, int>(1, 2));
    EXPECT_TRUE(loose.HasParam(1));
    EXPECT_FALSE(loose.HasParam(2));
}

}  // namespace
