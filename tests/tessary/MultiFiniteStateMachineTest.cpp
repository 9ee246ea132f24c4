/*
 * Checks a state machine that runs several states side by side, using recorded states that write
 * each call into a shared journal. Additions and removals either queue until Update or act at once
 * through the Immediately variants. Update handles queued removals, then queued additions, then
 * gives running states their update call. States that leave go to StoredStates and are handed out
 * again for a later request of the same class. The journal is global, so it has to be emptied
 * before a test compares exact call sequences.
 */
#include "Tessary/FSM/MultiFiniteStateMachine.h"

#include <gtest/gtest.h>

#include <utility>

#include "fsm/FsmJournal.h"

using namespace fsmtest;
using Tessary::StateClass;
using Journal_t = std::vector<std::string>;

namespace {

class MultiMachineTest : public ::testing::Test {
protected:
    // Without this, calls recorded by an earlier test would show up in the next test's expected
    // sequence.
    void SetUp() override { fsmtest::Journal().clear(); }

    // The state object is returned before any update has run, so a test can attach its callbacks
    // in time. The unchecked cast holds only while the requested classes derive from Recorded.
    Recorded* Add(const StateClass& type) { return static_cast<Recorded*>(fsm.SetNextState(type, nullptr)); }
    Recorded* AddNow(const StateClass& type) {
        return static_cast<Recorded*>(fsm.SetNextStateImmediately(type, nullptr));
    }

    Owner owner;
    Tessary::MultiFiniteStateMachine<Owner> fsm{&owner};
};

TEST_F(MultiMachineTest, AClassAddedTwiceRunsTwiceAndIsRemovedTwice) {
    Recorded* first = Add(StateClass::Of<A>());
    Recorded* second = Add(StateClass::Of<A>());
    EXPECT_NE(first, second);
    EXPECT_TRUE(fsm.IsNextState(platform::Type::Of<A>()));
    fsm.Update();
    EXPECT_TRUE(fsm.IsCurrentState(platform::Type::Of<A>()));
    EXPECT_EQ(fsm.CurrentStates.size(), 2u);

    // Removal by type marks all running instances of the class, here both A objects, whereas
    // removal by pointer affects one.
    fsm.SetRemoveState(platform::Type::Of<A>(), true);
    EXPECT_EQ(fsm.RemoveStates.size(), 2u);
    EXPECT_TRUE(fsm.IsCurrentState(platform::Type::Of<A>()));  // still running until the next update
    fsmtest::Journal().clear();
    fsm.Update();
    EXPECT_EQ(fsmtest::Journal(), (Journal_t{"A.exit", "A.exit"}));
    EXPECT_TRUE(fsm.CurrentStates.empty());
    EXPECT_EQ(fsm.StoredStates.size(), 2u);
}

TEST_F(MultiMachineTest, AQueuedAdditionRemovedBeforeTheUpdateGetsNoCallAndIsReused) {
    Recorded* a = Add(StateClass::Of<A>());
    // The state is still only queued, so the removal cancels the addition. It has never entered
    // and therefore must not exit, yet it is stored rather than lost.
    fsm.SetRemoveState(a, true);
    fsm.Update();
    EXPECT_TRUE(fsmtest::Journal().empty());
    EXPECT_EQ(fsm.StoredStates, (std::vector<Tessary::FiniteState<Owner>*>{a}));
    EXPECT_EQ(Add(StateClass::Of<A>()), a);
}

TEST_F(MultiMachineTest, RemovalsComeBeforeAdditionsAndAnAdditionAskedInAnExitJoinsTheSameUpdate) {
    Recorded* a = AddNow(StateClass::Of<A>());
    // C is requested while A is leaving, after B was already queued. The additions are processed
    // after the removals, so C enters behind B and both are updated in the same pass.
    a->onExit = [this] { Add(StateClass::Of<C>()); };
    fsm.SetRemoveState(a, true);
    Add(StateClass::Of<B>());
    fsmtest::Journal().clear();

    fsm.Update();
    EXPECT_EQ(fsmtest::Journal(),
              (Journal_t{"A.exit", "B.enter", "B.reset", "C.enter", "C.reset", "B.update", "C.update"}));
}

TEST_F(MultiMachineTest, ChangesDuringAPassWaitOrSkipThePass) {
    Recorded* a = AddNow(StateClass::Of<A>());
    Recorded* b = AddNow(StateClass::Of<B>());
    // During the pass: B is removed at once (it still gets this pass) and C joins at once (it does not).
    bool once = true;
    a->onUpdate = [&] {
        // Later updates call this hook again. The flag keeps it from removing B and adding another
        // C a second time.
        if (!std::exchange(once, false)) return;
        fsm.SetRemoveStateImmediately(b);
        AddNow(StateClass::Of<C>());
    };
    fsmtest::Journal().clear();
    fsm.Update();
    // B.update follows B.exit because the pass keeps the set of states it began with. For the same
    // reason C enters but has no update here.
    EXPECT_EQ(fsmtest::Journal(), (Journal_t{"A.update", "B.exit", "C.enter", "C.reset", "B.update"}));

    // An addition asked for inside the addition phase waits for the next update.
    Recorded* d = Add(StateClass::Of<DerivedA>());
    d->onEnter = [this] { Add(StateClass::Of<B>()); };
    fsm.Update();
    EXPECT_TRUE(fsm.IsNextState(platform::Type::Of<B>()));
}

TEST_F(MultiMachineTest, GetCurrStatePrefersAQueuedAdditionAndHidesAQueuedRemoval) {
    Recorded* running = AddNow(StateClass::Of<A>());
    Recorded* queued = Add(StateClass::Of<DerivedA>());
    // A request for A also finds a DerivedA, so the lookup accepts derived classes, unlike
    // IsCurrentState.
    EXPECT_EQ(fsm.GetCurrState(platform::Type::Of<A>()), queued);  // before its OnEnter has run
    fsm.Update();
    EXPECT_EQ(fsm.GetCurrState(platform::Type::Of<A>()), running);
    fsm.SetRemoveState(running, true);
    EXPECT_EQ(fsm.GetCurrState(platform::Type::Of<A>()), nullptr);
    EXPECT_FALSE(fsm.IsCurrentState(platform::Type::Of<Recorded>()));  // exact class only
}

TEST_F(MultiMachineTest, AStateNeverExitsOrIsStoredTwice) {
    Recorded* a = AddNow(StateClass::Of<A>());
    fsm.SetRemoveState(a, true);
    fsm.SetRemoveStateImmediately(a);  // withdraws the queued removal
    fsm.SetRemoveState(a, true);       // already gone: ignored
    fsm.SetRemoveStateImmediately(a);  // likewise
    fsm.Update();
    EXPECT_EQ(fsmtest::Journal(), (Journal_t{"A.enter", "A.reset", "A.exit"}));
    EXPECT_EQ(fsm.StoredStates.size(), 1u);
    EXPECT_EQ(AddNow(StateClass::Of<A>()), a);
    // Only one A was stored and the line above took it, so this request has to make a new object.
    EXPECT_NE(AddNow(StateClass::Of<A>()), a);
}

TEST_F(MultiMachineTest, WithoutOnEnterAndClear) {
    fsm.SetNextStateImmediatelyWithoutOnEnter(StateClass::Of<A>(), nullptr);
    AddNow(StateClass::Of<B>());
    Add(StateClass::Of<C>());
    // Skipping OnEnter still runs the reset. C is missing because it is only queued.
    EXPECT_EQ(fsmtest::Journal(), (Journal_t{"A.reset", "B.enter", "B.reset"}));

    fsmtest::Journal().clear();
    fsm.Clear();
    EXPECT_EQ(fsmtest::Journal(), (Journal_t{"B.exit", "A.exit"}));  // newest first; the queued C gets no call
    EXPECT_TRUE(fsm.CurrentStates.empty());
    EXPECT_TRUE(fsm.NextStates.empty());
    // A, B and the C that never entered are all kept for reuse.
    EXPECT_EQ(fsm.StoredStates.size(), 3u);

    fsmtest::Journal().clear();
    AddNow(StateClass::Of<A>());
    EXPECT_EQ(fsmtest::Journal(), (Journal_t{"A.enter", "A.reset"}));  // entered normally again
}

}  // namespace
