/*
 * Tests the yes-or-no question and the notice as they are opened by UI messages on the lobby and
 * event screens. Set-up registers two small templates holding just a view and its text; the last
 * test swaps in the program's own templates to press real buttons. Control runs from Send to the
 * current screen, whose CurPopup becomes the dialog, and back through the view's handlers to the
 * callbacks stored on the param. The lobby keeps an open question when a second one arrives, while
 * the event screen stacks its notices.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "modes/GameScenes.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tessary/state/BusFixture.h"
#include "ui/UIPopConfirmYesOrNoState.h"
#include "ui/lobby/UIPopupClasses.h"
#include "ui/UIPopNotificationState.h"
#include "ui/lobby/UIEventRunState.h"
#include "ui/lobby/UILobbyRunState.h"
#include "ui/text/TMPText.h"

namespace {

using Ext = Tessary::UI::UIBasePopupContextExtention;

// The two dialog templates, each with its text component on a child.
class UIPopGenericDialogTest : public bustest::BusFixture {
protected:
    void SetUp() override {
        BusFixture::SetUp();
        // The popup classes and both templates have to be known before a message asks for a
        // dialog. Send opens it within the call, so the tests read CurPopup straight afterwards
        // without running a frame.
        UIPopupClasses::Register();
        platform::Prefab::Register("UI/Popup/UIPopConfirmYesOrNo", [](platform::GameObject& root) {
            auto* view = root.AddComponent<UI::UIPopConfirmYesOrNoView>();
            platform::GameObject* text = platform::GameObject::Create("Contents");
            text->transform()->SetParent(root.transform());
            (void)text->AddComponent<platform::Label>();
            // The view holds the text through a weak reference, so it doesn't keep it alive; the
            // component lives on the child object that was just parented to the root.
            view->contents = platform::WeakRef<UI::UIText>(text->AddComponent<UI::TMPText>());
        });
        platform::Prefab::Register("UI/Popup/UIPopNotification", [](platform::GameObject& root) {
            auto* view = root.AddComponent<UI::UIPopNotificationView>();
            platform::GameObject* text = platform::GameObject::Create("Contents");
            text->transform()->SetParent(root.transform());
            (void)text->AddComponent<platform::Label>();
            view->txtContents = platform::WeakRef<UI::UIText>(text->AddComponent<UI::TMPText>());
        });
    }
    void TearDown() override {
        // Registrations outlive a single test object, so they are taken back here. The same two
        // names also cover the program's templates when a test has swapped them in.
        platform::Prefab::Unregister("UI/Popup/UIPopConfirmYesOrNo");
        platform::Prefab::Unregister("UI/Popup/UIPopNotification");
        BusFixture::TearDown();
    }
    // The program's own templates in place of the test's.
    static void UseProgramTemplates() {
        // The names are freed first so that the program's registrations can take them over. Call
        // this before a dialog is opened, as a view already built keeps its old template.
        platform::Prefab::Unregister("UI/Popup/UIPopConfirmYesOrNo");
        platform::Prefab::Unregister("UI/Popup/UIPopNotification");
        GameScenes::Register();
    }
    // False covers three cases: no child of that name, a child without a Button, and a button
    // whose Click() reports false. A test that expects true therefore checks the template's wiring
    // too.
    static bool Press(platform::Component* view, const char* button) {
        platform::Transform* found = view->transform()->Find(button);
        auto* pressed = found != nullptr ? found->gameObject()->GetComponent<platform::Button>() : nullptr;
        return pressed != nullptr && pressed->Click();
    }
    // Gives null both when no popup is open and when the current one is of another type, because
    // dynamic_cast passes a null pointer through.
    template <class TState>
    static TState* Top(Tessary::BaseUIState* screen) {
        return dynamic_cast<TState*>(screen->CurPopup);
    }
};

TEST_F(UIPopGenericDialogTest, TheLobbyKeepsTheFirstQuestionAndConfirmRunsAfterTheClose) {
    auto* lobby = Tessary::UIStateManager::Instance()->SetNextStateImmediately<UILobbyRunState>();
    ASSERT_NE(lobby, nullptr);
    std::string journal;
    auto* first = UI::UIPopConfirmYesOrNoParam::Create("Quit?");
    // The callback reads CurPopup at the moment it runs, so the journal records whether the dialog
    // had already gone. A confirm that ran before the close would write "first(open)".
    Ext::SetConfirmCallback(first, [&] { journal += lobby->CurPopup == nullptr ? "first(closed)" : "first(open)"; });
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopConfirmYesOrNo, first);
    auto* dialog = Top<UI::UIPopConfirmYesOrNoState>(lobby);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->View(), nullptr);
    EXPECT_EQ(dialog->View()->contents->text(), "Quit?");

    auto* second = UI::UIPopConfirmYesOrNoParam::Create("Level up?");
    // Leaves a trace if the second question's callback is ever run; the final journal must not
    // contain it.
    Ext::SetConfirmCallback(second, [&] { journal += "second"; });
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopConfirmYesOrNo, second);
    // The same state object, the same param and the same text together show that the second
    // question neither replaced the first nor was merged into it.
    ASSERT_EQ(Top<UI::UIPopConfirmYesOrNoState>(lobby), dialog);
    EXPECT_EQ(dialog->Model()->Param(), first);
    EXPECT_EQ(dialog->View()->contents->text(), "Quit?");

    dialog->View()->OnBtnConfirm();
    EXPECT_EQ(journal, "first(closed)");
    EXPECT_EQ(lobby->CurPopup, nullptr);
}

// A refused question closes, with or without a cancel callback, and never confirms.
TEST_F(UIPopGenericDialogTest, RefusingClosesWithoutConfirming) {
    auto* lobby = Tessary::UIStateManager::Instance()->SetNextStateImmediately<UILobbyRunState>();
    for (bool withCancel : {false, true}) {
        // A fresh journal for each pass keeps the two cases apart. The callbacks hold it by
        // reference, which works because the dialog is closed before the pass ends.
        std::string journal;
        auto* param = UI::UIPopConfirmYesOrNoParam::Create("Quit?");
        Ext::SetConfirmCallback(param, [&] { journal += "confirm"; });
        if (withCancel) Ext::SetCancelCallback(param, [&] { journal += "cancel"; });
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopConfirmYesOrNo, param);
        auto* dialog = Top<UI::UIPopConfirmYesOrNoState>(lobby);
        ASSERT_NE(dialog, nullptr);
        dialog->View()->OnBtnCancel();
        EXPECT_EQ(lobby->CurPopup, nullptr);
        // Without a cancel callback the journal must stay empty, so the close can't fall back on
        // the confirm callback.
        EXPECT_EQ(journal, withCancel ? "cancel" : "") << withCancel;
    }
}

TEST_F(UIPopGenericDialogTest, TheEventScreenStacksNotices) {
    auto* event = Tessary::UIStateManager::Instance()->SetNextStateImmediately<UIEventRunState>();
    ASSERT_NE(event, nullptr);
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopNotification, UI::UIPopNotificationParam::Create("Saved"));
    // The lower notice has to be fetched before the second message, since Top sees just the
    // current popup.
    auto* lower = Top<UI::UIPopNotificationState>(event);
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopNotification, UI::UIPopNotificationParam::Create("Pet"));
    auto* upper = Top<UI::UIPopNotificationState>(event);
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    EXPECT_NE(lower, upper);
    EXPECT_EQ(upper->View()->txtContents->text(), "Pet");
    // Closing the upper notice must bring back the very state object that was under it, with its
    // own text intact.
    upper->View()->OnClose();
    EXPECT_EQ(Top<UI::UIPopNotificationState>(event), lower);
    EXPECT_EQ(lower->View()->txtContents->text(), "Saved");
}

// The program's dialogs: the question shows with a confirming and a refusing button, the notice with a closing one.
TEST_F(UIPopGenericDialogTest, TheProgramsDialogsAnswerByTheirButtons) {
    UseProgramTemplates();
    auto* lobby = Tessary::UIStateManager::Instance()->SetNextStateImmediately<UILobbyRunState>();
    // This journal spans both passes, so its order also tells which button ran which callback: one
    // confirm from the first pass, then one cancel from the second.
    std::string journal;
    for (const char* button : {"BtnConfirm", "BtnCancel"}) {
        auto* param = UI::UIPopConfirmYesOrNoParam::Create("Quit?");
        Ext::SetConfirmCallback(param, [&] { journal += "confirm;"; });
        Ext::SetCancelCallback(param, [&] { journal += "cancel;"; });
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopConfirmYesOrNo, param);
        auto* dialog = Top<UI::UIPopConfirmYesOrNoState>(lobby);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->View(), nullptr);
        EXPECT_EQ(dialog->View()->contents->text(), "Quit?");
        EXPECT_TRUE(Press(dialog->View(), button)) << button;
        EXPECT_EQ(lobby->CurPopup, nullptr);
    }
    EXPECT_EQ(journal, "confirm;cancel;");

    // Both questions have closed by now, so the notice becomes the lobby's current popup.
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopNotification, UI::UIPopNotificationParam::Create("Saved"));
    auto* notice = Top<UI::UIPopNotificationState>(lobby);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->View(), nullptr);
    EXPECT_EQ(notice->View()->txtContents->text(), "Saved");
    EXPECT_TRUE(Press(notice->View(), "BtnClose"));
    EXPECT_EQ(lobby->CurPopup, nullptr);
}

}  // namespace
