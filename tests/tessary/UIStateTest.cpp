/*
 * Drives the popup stack of a screen through add, insert, replace and remove calls and checks
 * links and order afterwards. The fixture enters a StateScreen through the UIStateManager
 * singleton, and the tests open popups on that screen or on popups that hold stacks of their own.
 * Chain turns a stack into a list of type names from the bottom up, so an expectation can compare
 * the whole order at once. The screen is entered with SetNextStateImmediately, so it is already
 * current when a test body starts and no frame has to be stepped first.
 */
#include "Tessary/State/UIState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Event/EventParam.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/BaseUISubState.h"
#include "Tessary/State/UIStateManager.h"
#include "state/BusFixture.h"

using namespace Tessary;
using namespace bustest;
using Lines = std::vector<std::string>;

namespace {

struct StateScreen : Listening<BaseUIState> {};
// Keeps the last parameters SetOpen received, apart from StateParams, so a test can see that a
// reused popup was handed new ones.
struct StatePopupA : Listening<BaseUISubState> {
    void SetOpen(IEventParamPtr nextParams) override { opened = nextParams; }
    IEventParamPtr opened;
};
struct StatePopupB : Listening<BaseUISubState> {};
struct StatePopupC : Listening<BaseUISubState> {};
struct StateLocked : Listening<BaseUISubState> {
    bool IsLockClose() override { return true; }
};

// Reads a stack from the bottom up by its chain, checking that every link points back.
Lines Chain(UIState* holder) {
    Lines names;
    // CurPopup is the top, so the walk first follows PreState down to the bottom and then
    // NextState up. With no popup both loops are skipped and the list stays empty.
    BaseUISubState* bottom = holder->CurPopup;
    while (bottom != nullptr && bottom->PreState != nullptr) bottom = bottom->PreState;
    for (BaseUISubState* p = bottom; p != nullptr; p = p->NextState) {
        EXPECT_EQ(p->Parent, holder);
        // The top popup has no NextState, so the back link is checked for those below it.
        if (p->NextState != nullptr) {
            EXPECT_EQ(p->NextState->PreState, p);
        }
        names.push_back(platform::Type::OfObject(*p).Name());
    }
    return names;
}

class UIStateTest : public BusFixture {
protected:
    void SetUp() override {
        BusFixture::SetUp();
        screen = UIStateManager::Instance()->SetNextStateImmediately<StateScreen>();
    }
    template <class P>
    static StateClass Of() {
        return StateClass::Of<P>();
    }

    // Set again by SetUp for each test; a plain pointer that the fixture does not delete.
    StateScreen* screen = nullptr;
};

TEST_F(UIStateTest, APopupIsEnteredBeforeItIsLinked) {
    struct Peeking : Listening<BaseUISubState> {
        void OnEnter() override {
            Listening<BaseUISubState>::OnEnter();
            parentSeen = Parent;
            // The owner's current state is the screen, so this reads the top of the screen's stack
            // during entry: still A, as the new popup is linked after OnEnter.
            topSeen = Owner->GetCurState()->CurPopup;
        }
        // Starts at a non-null marker, so the null found later proves that OnEnter ran and read
        // Parent, not that a default was left in place.
        UIState* parentSeen = reinterpret_cast<UIState*>(1);
        BaseUISubState* topSeen = nullptr;
    };
    BaseUISubState* a = screen->AddPopup(Of<StatePopupA>());
    auto* peeking = static_cast<Peeking*>(screen->AddPopup(StateClass::Of<Peeking>()));
    EXPECT_EQ(peeking->parentSeen, nullptr);
    EXPECT_EQ(peeking->topSeen, a);
    EXPECT_EQ(peeking->Parent, screen);
    EXPECT_EQ(screen->AddPopup(StateClass::Of<StateScreen>()), nullptr);  // not a popup state
}

TEST_F(UIStateTest, SinglePopupsReuseTheTopOneOnlyAndInactivePopupsOpenNothing) {
    auto* a = static_cast<StatePopupA*>(screen->AddSinglePopup(Of<StatePopupA>(), EventParam<>::Share(EventParam<int>(1))));
    // Taken before the second call, so the comparison below shows that the reuse left StateParams
    // alone.
    IEventParamPtr firstParams = a->StateParams;
    EXPECT_EQ(screen->AddSinglePopup(Of<StatePopupA>(), EventParam<>::Share(EventParam<int>(2))), a);
    EXPECT_EQ(a->StateParams, firstParams);  // parameters unchanged; SetOpen got the new ones
    EXPECT_NE(a->opened, nullptr);

    screen->AddPopup(Of<StatePopupB>());
    EXPECT_EQ(a->AddPopup(Of<StatePopupC>()), nullptr);  // A lies below B: inactive
    // A exists but is no longer the top, so a second instance is opened instead of reusing it.
    BaseUISubState* second = screen->AddSinglePopup(Of<StatePopupA>());
    EXPECT_NE(second, a);
    EXPECT_EQ(Chain(screen), (Lines{"StatePopupA", "StatePopupB", "StatePopupA"}));
}

TEST_F(UIStateTest, CloseAddAndTheClimbToAHolder) {
    BaseUISubState* a = screen->AddPopup(Of<StatePopupA>());
    BaseUISubState* b = screen->CloseAddPopup(Of<StatePopupB>());
    EXPECT_EQ(Chain(screen), (Lines{"StatePopupB"}));
    EXPECT_EQ(a->Parent, nullptr);

    // From B's own popup, one holder up is B, two is the screen, three is too far.
    BaseUISubState* inner = b->AddPopup(Of<StatePopupC>());
    EXPECT_EQ(inner->RecursiveAddParentPopup(3, Of<StatePopupA>()), nullptr);
    EXPECT_NE(inner->RecursiveAddParentPopup(2, Of<StatePopupA>()), nullptr);
    EXPECT_EQ(Chain(screen), (Lines{"StatePopupB", "StatePopupA"}));
    // Zero steps up is inner itself. The A just opened on the screen covers B, and inner is B's
    // top popup, so inner has become inactive and opens nothing.
    EXPECT_EQ(inner->RecursiveAddParentPopup(0, Of<StatePopupA>()), nullptr);  // inner lies under top now

    screen->AddPopup(Of<StateLocked>());
    // The close comes first and fails because IsLockClose is true, so C is not opened and the
    // stack keeps its three popups.
    EXPECT_EQ(screen->CloseAddPopup(Of<StatePopupC>()), nullptr);  // the top refused
    EXPECT_EQ(Chain(screen), (Lines{"StatePopupB", "StatePopupA", "StateLocked"}));
}

TEST_F(UIStateTest, InsertPopupLinksBetweenItsNeighboursAndLeavesTheTop) {
    screen->AddPopup(Of<StatePopupA>());
    BaseUISubState* b = screen->AddPopup(Of<StatePopupB>());
    // The index counts from the bottom: A is 0, C takes 1 and B moves up to 2.
    BaseUISubState* c = screen->InsertPopup(1, Of<StatePopupC>());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(screen->CurPopup, b);
    EXPECT_EQ(Chain(screen), (Lines{"StatePopupA", "StatePopupC", "StatePopupB"}));
    // The popup machine's list runs in the same bottom-up order as the links, so an insertion has
    // to update both.
    EXPECT_EQ(screen->PopupFSM->CurrentStates[1], c);

    // Taking C out of the middle must join A and B again in both directions, which Chain checks.
    screen->RemovePopup(c, true);
    EXPECT_EQ(Chain(screen), (Lines{"StatePopupA", "StatePopupB"}));
}

TEST_F(UIStateTest, SetPopupReplacesTheFirstMatchWithEverythingAboveIt) {
    screen->AddPopup(Of<StatePopupA>());
    BaseUISubState* b = screen->AddPopup(Of<StatePopupB>());
    // B gets a C of its own, which in turn holds an A, so two popups of class C exist once the
    // screen's third one is open.
    BaseUISubState* nested = b->AddPopup(Of<StatePopupC>());
    nested->AddPopup(Of<StatePopupA>());
    screen->AddPopup(Of<StatePopupC>());
    bustest::Journal().clear();

    // The search starts at the top: the screen's own top C is the first match and is replaced on the screen;
    // the C inside B is left alone.
    BaseUISubState* opened = screen->SetPopup(Of<StatePopupC>());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Parent, screen);
    EXPECT_EQ(Chain(screen), (Lines{"StatePopupA", "StatePopupB", "StatePopupC"}));
    EXPECT_EQ(Chain(b), (Lines{"StatePopupC"}));

    // Without a match the popup simply opens on top.
    opened->SetPopup(Of<StateLocked>());
    EXPECT_EQ(Chain(opened), (Lines{"StateLocked"}));
}

TEST_F(UIStateTest, SetPopupInsideARootPopupClosesTheRootPopupsAboveIt) {
    screen->AddPopup(Of<StatePopupA>());
    BaseUISubState* b = screen->AddPopup(Of<StatePopupB>());
    b->AddPopup(Of<StatePopupC>());
    b->AddPopup(Of<StatePopupA>());
    screen->AddPopup(Of<StatePopupB>());

    // The screen holds A, B, B and the lower B holds C, A. The match is that inner C, so the upper
    // B closes on the screen, the old C and the A above it close inside the lower B, and a new C
    // opens there.
    BaseUISubState* opened = screen->SetPopup(Of<StatePopupC>());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Parent, b);
    EXPECT_EQ(Chain(b), (Lines{"StatePopupC"}));
    EXPECT_EQ(Chain(screen), (Lines{"StatePopupA", "StatePopupB"}));
    EXPECT_EQ(screen->CurPopup, b);
}

TEST_F(UIStateTest, SelfRemoveAndLookups) {
    BaseUISubState* a = screen->AddPopup(Of<StatePopupA>());
    BaseUISubState* b = screen->AddPopup(Of<StatePopupB>());
    b->AddPopup(Of<StatePopupC>());
    EXPECT_TRUE(screen->IsCurrentPopupState(platform::Type::Of<StatePopupB>()));
    EXPECT_EQ(b->FindPopup(platform::Type::Of<StatePopupA>()), a);
    EXPECT_EQ(screen->FindSubPopup(platform::Type::Of<StatePopupC>()), nullptr);  // one level only

    // B still holds a C when it removes itself. The result tells that it went as a popup, and A
    // below it becomes active again.
    EXPECT_EQ(b->SelfRemove(true), RemoveType::Popup);
    EXPECT_EQ(Chain(screen), (Lines{"StatePopupA"}));
    EXPECT_TRUE(a->IsActive);
    EXPECT_FALSE(screen->IsEmptyPopup());
}

}  // namespace
