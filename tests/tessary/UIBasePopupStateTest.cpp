#include "Tessary/Popup/UIBasePopupState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "tessary/popup/PopupScreenFixture.h"
#include "tessary/popup/TestPopup.h"
#include "tessary/state/BusFixture.h"

using namespace Tessary;
using namespace Tessary::UI;
using namespace poptest;
using Ext = UIBasePopupContextExtention;
using Lines = std::vector<std::string>;

namespace {

class UIBasePopupStateTest : public PopupScreenFixture {
protected:
    // Opens a test popup the way a screen answers an open request: the parameter travels as a one-item tuple.
    template <class State = TestPopState>
    State* Open(TestPopParam* param, UIState* holder = nullptr) {
        UIState* on = holder != nullptr ? holder : screen;
        return static_cast<State*>(on->AddPopup(StateClass::Of<State>(), SendParam::One(param)));
    }
    // A parameter whose close callback writes "closed:<text>", noting when its own view is no longer standing.
    static TestPopParam* Tracked(const std::string& text) {
        TestPopParam* param = TestPopParam::Create(text);
        Ext::SetCloseCallback(param, [text] {
            bool viewStanding = false;
            for (TestPopView* view : platform::Object::FindObjectsOfType<TestPopView>())
                viewStanding = viewStanding || (!view->IsDestroyed() && view->Model && view->Model->text == text);
            poptest::Journal().push_back("closed:" + text + (viewStanding ? "" : " (view gone)"));
        });
        return param;
    }
    long Count(const std::string& line) const { return std::count(poptest::Journal().begin(), poptest::Journal().end(), line); }
};

TEST_F(UIBasePopupStateTest, EntryMakesTheModelFromTheRequestAndTheViewUnderTheRoot) {
    TestPopParam* param = TestPopParam::Create("hello");
    EXPECT_FALSE(param->isOpened);
    TestPopState* popup = Open(param);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(param->isOpened);  // a requester can tell that a popup took it
    ASSERT_NE(popup->Model(), nullptr);
    EXPECT_EQ(popup->Model()->text, "hello");
    EXPECT_EQ(popup->Model()->stateType, platform::Type::Of<TestPopState>());
    EXPECT_EQ(popup->Model()->PopupName(), "TestPop");
    EXPECT_EQ(popup->Model()->PopupRoot(), root->transform());

    TestPopView* view = popup->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Model, popup->Model());
    EXPECT_EQ(view->gameObject()->name(), "TestPop(Clone)");
    EXPECT_EQ(view->transform()->parent(), root->transform());
    EXPECT_EQ(poptest::Journal(), (Lines{"view.enter:hello"}));

    // Opened without a parameter: a fresh one from the pool, set up by the class's Initialize.
    TestPopState* bare = Open(nullptr);
    ASSERT_NE(bare->Model()->BaseParam, nullptr);
    EXPECT_EQ(bare->Model()->PopupPath(), "UI/Popup/");
    EXPECT_NE(bare->View(), nullptr);
}

TEST_F(UIBasePopupStateTest, AMissingTemplateLeavesThePopupOpenWithoutAView) {
    platform::Prefab::Unregister("UI/Popup/TestPop");
    platform::LogCapture log;
    TestPopState* popup = Open(Tracked("lost"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->View(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "UI/Popup/TestPop"));
    EXPECT_EQ(screen->CurPopup, popup);

    UIStateManager::Send(EventName::ClosePopup);
    EXPECT_EQ(screen->CurPopup, nullptr);
    EXPECT_EQ(poptest::Journal(), (Lines{"closed:lost (view gone)"}));

    // A template without the view component gives no view either, and leaves no stray copy behind.
    platform::Prefab::Register("UI/Popup/TestPop", [](platform::GameObject&) {});
    popup = Open(TestPopParam::Create());
    EXPECT_EQ(popup->View(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "UI/Popup/TestPop"));
    EXPECT_EQ(platform::GameObject::Find("TestPop(Clone)"), nullptr);
}

// Every way a popup can close runs its close callback exactly once, while its view still stands, and gives the
// parameter back to its pool once.
TEST_F(UIBasePopupStateTest, EveryClosePathRunsTheCloseCallbackOnceBeforeTheViewGoes) {
    struct Path {
        const char* name;
        bool nested;  // opened on another popup rather than on the screen
        void (*close)(TestPopState* popup);
    };
    const Path paths[] = {
        {"ClosePopup", false, [](TestPopState*) { UIStateManager::Send(EventName::ClosePopup); }},
        {"nested ClosePopup", true, [](TestPopState*) { UIStateManager::Send(EventName::ClosePopup); }},
        {"ClearPopup", true, [](TestPopState*) { UIStateManager::Send(EventName::ClearPopup); }},
        {"ClosePopupSelf", true, [](TestPopState* popup) { popup->View()->OnCloseSelf(); }},
        {"back key", false, [](TestPopState*) { UIStateManager::Send(EventName::OnClickBackKey); }},
        {"screen leaves", true,
         [](TestPopState*) { UIStateManager::Instance()->SetNextStateImmediately<OtherScreen>(); }},
        {"close click, then ClosePopup", false,
         [](TestPopState* popup) {
             popup->View()->OnCloseClick();
             UIStateManager::Send(EventName::ClosePopup);
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        screen = UIStateManager::Instance()->SetNextStateImmediately<poptest::Screen>();
        UIState* holder = path.nested ? static_cast<UIState*>(Open<OtherPopState>(TestPopParam::Create("holder")))
                                      : static_cast<UIState*>(screen);
        poptest::Journal().clear();

        TestPopParam* param = Tracked(path.name);
        TestPopState* popup = Open(param, holder);
        ASSERT_NE(popup, nullptr);
        path.close(popup);
        const std::string closed = std::string("closed:") + path.name;
        const std::string viewExit = std::string("view.exit:") + path.name + " destroyed";
        EXPECT_EQ(Count(closed), 1);
        EXPECT_EQ(Count(viewExit), 1);
        EXPECT_LT(std::find(poptest::Journal().begin(), poptest::Journal().end(), closed),
                  std::find(poptest::Journal().begin(), poptest::Journal().end(), viewExit));
        {
            // Back in the pool already: a second return is refused.
            platform::LogCapture log;
            TestPopParam::Dispose(param);
            EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
        }
        EXPECT_EQ(popup->Model(), nullptr);
        EXPECT_EQ(popup->View(), nullptr);
        EXPECT_EQ(popup->Parent, nullptr);

        // A second exit finds nothing to release.
        popup->OnExit();
        EXPECT_EQ(Count(std::string("closed:") + path.name), 1);
        UIStateManager::Send(EventName::ClearPopup);
        UIStateManager::Instance()->SetNextStateImmediately<OtherScreen>();
        engine->StepFrame();
        EXPECT_EQ(root->transform()->childCount(), 0u);
    }
}

TEST_F(UIBasePopupStateTest, ALockClosedPopupRefusesEveryCloseUntilItsFlagIsCleared) {
    TestPopParam* param = Ext::SetLockClose(Tracked("locked"), true);
    TestPopState* popup = Open(param);
    EXPECT_TRUE(popup->IsLockClose());
    for (const char* msg : {EventName::ClosePopup, EventName::ClearPopup, EventName::OnClickBackKey}) {
        SCOPED_TRACE(msg);
        UIStateManager::Send(msg);
        EXPECT_EQ(screen->CurPopup, popup);
        EXPECT_EQ(screen->RemovePopup(true), RemoveType::Block);
    }
    EXPECT_EQ(Count("closed:locked"), 0);

    param->IsLockClose(false);
    UIStateManager::Send(EventName::OnClickBackKey);
    EXPECT_EQ(screen->CurPopup, nullptr);
    EXPECT_EQ(Count("closed:locked"), 1);
}

TEST_F(UIBasePopupStateTest, TheBackKeyRoundTripClosesTheTopPopupOnly) {
    TestPopState* lower = Open(Tracked("lower"));
    TestPopState* upper = Open(Tracked("upper"));
    poptest::Journal().clear();
    UIStateManager::Send(EventName::OnClickBackKey);
    // "OnCloseBackKey" named the upper popup; its view asked for "ClosePopup"; the lower one is top and active.
    EXPECT_EQ(poptest::Journal(), (Lines{"closed:upper", "view.exit:upper destroyed"}));
    EXPECT_EQ(screen->CurPopup, lower);
    EXPECT_TRUE(lower->IsActive);
    (void)upper;
}

// Views close themselves by their state's class: every popup of that class goes, the lowest first, and the popup
// left on top can open popups again.
TEST_F(UIBasePopupStateTest, SelfCloseClosesEveryPopupOfItsClassLowestFirstAndTheNewTopOpensAgain) {
    Open(Tracked("bottom"));
    OtherPopState* middle = Open<OtherPopState>(Tracked("middle"));
    TestPopState* top = Open(Tracked("top"));
    poptest::Journal().clear();

    top->View()->OnCloseSelf();
    EXPECT_EQ(poptest::Journal(),
              (Lines{"closed:bottom", "view.exit:bottom destroyed", "closed:top", "view.exit:top destroyed"}));
    EXPECT_EQ(screen->CurPopup, middle);
    EXPECT_EQ(middle->PreState, nullptr);
    EXPECT_TRUE(middle->IsActive);

    TestPopState* next = Open(Tracked("next"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->PreState, middle);
    EXPECT_FALSE(middle->IsActive);

    // The same inside a popup's own stack: the popup left on top there is the one made active again.
    UIStateManager::Send(EventName::ClosePopup);
    OtherPopState* lower = Open<OtherPopState>(Tracked("lower"), middle);
    TestPopState* upper = Open(Tracked("upper"), middle);
    EXPECT_FALSE(lower->IsActive);
    upper->View()->OnCloseSelf();
    EXPECT_EQ(middle->CurPopup, lower);
    EXPECT_TRUE(lower->IsActive);
    EXPECT_NE(Open(TestPopParam::Create(), lower), nullptr);
}

}  // namespace
