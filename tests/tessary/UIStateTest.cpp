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

struct Screen : Listening<BaseUIState> {};
struct PopupA : Listening<BaseUISubState> {
    void SetOpen(IEventParamPtr nextParams) override { opened = nextParams; }
    IEventParamPtr opened;
};
struct PopupB : Listening<BaseUISubState> {};
struct PopupC : Listening<BaseUISubState> {};
struct Locked : Listening<BaseUISubState> {
    bool IsLockClose() override { return true; }
};

// Reads a stack from the bottom up by its chain, checking that every link points back.
Lines Chain(UIState* holder) {
    Lines names;
    BaseUISubState* bottom = holder->CurPopup;
    while (bottom != nullptr && bottom->PreState != nullptr) bottom = bottom->PreState;
    for (BaseUISubState* p = bottom; p != nullptr; p = p->NextState) {
        EXPECT_EQ(p->Parent, holder);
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
        screen = UIStateManager::Instance()->SetNextStateImmediately<Screen>();
    }
    template <class P>
    static StateClass Of() {
        return StateClass::Of<P>();
    }

    Screen* screen = nullptr;
};

TEST_F(UIStateTest, APopupIsEnteredBeforeItIsLinked) {
    struct Peeking : Listening<BaseUISubState> {
        void OnEnter() override {
            Listening<BaseUISubState>::OnEnter();
            parentSeen = Parent;
            topSeen = Owner->GetCurState()->CurPopup;
        }
        UIState* parentSeen = reinterpret_cast<UIState*>(1);
        BaseUISubState* topSeen = nullptr;
    };
    BaseUISubState* a = screen->AddPopup(Of<PopupA>());
    auto* peeking = static_cast<Peeking*>(screen->AddPopup(StateClass::Of<Peeking>()));
    EXPECT_EQ(peeking->parentSeen, nullptr);
    EXPECT_EQ(peeking->topSeen, a);
    EXPECT_EQ(peeking->Parent, screen);
    EXPECT_EQ(screen->AddPopup(StateClass::Of<Screen>()), nullptr);  // not a popup state
}

TEST_F(UIStateTest, SinglePopupsReuseTheTopOneOnlyAndInactivePopupsOpenNothing) {
    auto* a = static_cast<PopupA*>(screen->AddSinglePopup(Of<PopupA>(), EventParam<>::Share(EventParam<int>(1))));
    IEventParamPtr firstParams = a->StateParams;
    EXPECT_EQ(screen->AddSinglePopup(Of<PopupA>(), EventParam<>::Share(EventParam<int>(2))), a);
    EXPECT_EQ(a->StateParams, firstParams);  // parameters unchanged; SetOpen got the new ones
    EXPECT_NE(a->opened, nullptr);

    screen->AddPopup(Of<PopupB>());
    EXPECT_EQ(a->AddPopup(Of<PopupC>()), nullptr);  // A lies below B: inactive
    BaseUISubState* second = screen->AddSinglePopup(Of<PopupA>());
    EXPECT_NE(second, a);
    EXPECT_EQ(Chain(screen), (Lines{"PopupA", "PopupB", "PopupA"}));
}

TEST_F(UIStateTest, CloseAddAndTheClimbToAHolder) {
    BaseUISubState* a = screen->AddPopup(Of<PopupA>());
    BaseUISubState* b = screen->CloseAddPopup(Of<PopupB>());
    EXPECT_EQ(Chain(screen), (Lines{"PopupB"}));
    EXPECT_EQ(a->Parent, nullptr);

    // From B's own popup, one holder up is B, two is the screen, three is too far.
    BaseUISubState* inner = b->AddPopup(Of<PopupC>());
    EXPECT_EQ(inner->RecursiveAddParentPopup(3, Of<PopupA>()), nullptr);
    EXPECT_NE(inner->RecursiveAddParentPopup(2, Of<PopupA>()), nullptr);
    EXPECT_EQ(Chain(screen), (Lines{"PopupB", "PopupA"}));
    EXPECT_EQ(inner->RecursiveAddParentPopup(0, Of<PopupA>()), nullptr);  // inner lies under top now

    screen->AddPopup(Of<Locked>());
    EXPECT_EQ(screen->CloseAddPopup(Of<PopupC>()), nullptr);  // the top refused
    EXPECT_EQ(Chain(screen), (Lines{"PopupB", "PopupA", "Locked"}));
}

TEST_F(UIStateTest, InsertPopupLinksBetweenItsNeighboursAndLeavesTheTop) {
    screen->AddPopup(Of<PopupA>());
    BaseUISubState* b = screen->AddPopup(Of<PopupB>());
    BaseUISubState* c = screen->InsertPopup(1, Of<PopupC>());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(screen->CurPopup, b);
    EXPECT_EQ(Chain(screen), (Lines{"PopupA", "PopupC", "PopupB"}));
    EXPECT_EQ(screen->PopupFSM->CurrentStates[1], c);

    screen->RemovePopup(c, true);
    EXPECT_EQ(Chain(screen), (Lines{"PopupA", "PopupB"}));
}

TEST_F(UIStateTest, SetPopupReplacesTheFirstMatchWithEverythingAboveIt) {
    screen->AddPopup(Of<PopupA>());
    BaseUISubState* b = screen->AddPopup(Of<PopupB>());
    BaseUISubState* nested = b->AddPopup(Of<PopupC>());
    nested->AddPopup(Of<PopupA>());
    screen->AddPopup(Of<PopupC>());
    Journal().clear();

    // The search starts at the top: the screen's own top C is the first match and is replaced on the screen;
    // the C inside B is left alone.
    BaseUISubState* opened = screen->SetPopup(Of<PopupC>());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Parent, screen);
    EXPECT_EQ(Chain(screen), (Lines{"PopupA", "PopupB", "PopupC"}));
    EXPECT_EQ(Chain(b), (Lines{"PopupC"}));

    // Without a match the popup simply opens on top.
    opened->SetPopup(Of<Locked>());
    EXPECT_EQ(Chain(opened), (Lines{"Locked"}));
}

TEST_F(UIStateTest, SetPopupInsideARootPopupClosesTheRootPopupsAboveIt) {
    screen->AddPopup(Of<PopupA>());
    BaseUISubState* b = screen->AddPopup(Of<PopupB>());
    b->AddPopup(Of<PopupC>());
    b->AddPopup(Of<PopupA>());
    screen->AddPopup(Of<PopupB>());

    BaseUISubState* opened = screen->SetPopup(Of<PopupC>());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Parent, b);
    EXPECT_EQ(Chain(b), (Lines{"PopupC"}));
    EXPECT_EQ(Chain(screen), (Lines{"PopupA", "PopupB"}));
    EXPECT_EQ(screen->CurPopup, b);
}

TEST_F(UIStateTest, SelfRemoveAndLookups) {
    BaseUISubState* a = screen->AddPopup(Of<PopupA>());
    BaseUISubState* b = screen->AddPopup(Of<PopupB>());
    b->AddPopup(Of<PopupC>());
    EXPECT_TRUE(screen->IsCurrentPopupState(platform::Type::Of<PopupB>()));
    EXPECT_EQ(b->FindPopup(platform::Type::Of<PopupA>()), a);
    EXPECT_EQ(screen->FindSubPopup(platform::Type::Of<PopupC>()), nullptr);  // one level only

    EXPECT_EQ(b->SelfRemove(true), RemoveType::Popup);
    EXPECT_EQ(Chain(screen), (Lines{"PopupA"}));
    EXPECT_TRUE(a->IsActive);
    EXPECT_FALSE(screen->IsEmptyPopup());
}

}  // namespace
