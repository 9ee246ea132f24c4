/*
 * Checks the life of a popup from opening to closing: which callbacks run, in what order its parts
 * are released, how the back key picks its target and what happens when the view is missing. The
 * test popup, its view, parameter and camera write lines to a shared Journal, and most checks
 * compare that record. Cases clear it after opening when just the closing lines matter. Parameters
 * come from a pool and go back to it on closing, so their callbacks must be set before the popup
 * is opened.
 */
#include "ui/UIPopupState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "flow/PopupRequest.h"
#include "game/ui/GamePopupFixture.h"
#include "platform/engine/LogCapture.h"
#include "ui/UIPopShopSampleState.h"

using namespace gamepop;
using Ext = Tessary::UI::UIBasePopupContextExtention;
using Lines = std::vector<std::string>;

namespace {

class UIPopupStateTest : public GamePopupFixture {
protected:
    // A pooled parameter whose close callback leaves a "closed" line. Cases add further callbacks
    // to the same object before sending it.
    static UIPopGameTestParam* Tracked() {
        UIPopGameTestParam* param = UIPopGameTestParam::Create();
        Ext::SetCloseCallback(param, [] { Journal().push_back("closed"); });
        return param;
    }
    // Uses the stacking variant, so a second call puts a new popup above the first instead of
    // keeping the one on top. The result is whatever stands on top after the event.
    UIPopGameTestState* OpenStacked(UIPopGameTestParam* param) {
        Tessary::UIStateManager::Send("OpenUIPopGameTestStacked", param);
        return Top();
    }
};

TEST_F(UIPopupStateTest, ConfirmClosesThePopupWholeBeforeItsCallbackRuns) {
    UIPopGameTestParam* param = Tracked();
    // Looks at the screen from inside the callback, the one moment that shows whether the popup
    // was already gone when it ran.
    Ext::SetConfirmCallback(param, [this] {
        Journal().push_back(std::string("confirm") + (screen->CurPopup == nullptr ? " (popup gone)" : ""));
    });
    UIPopGameTestState* popup = OpenStacked(param);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->View(), nullptr);
    EXPECT_EQ(popup->View()->transform()->parent(), root->transform());
    Journal().clear();

    popup->View()->OnBtnConfirm();
    // The order is the contract: the close callback, the parameter's return to its pool, the
    // view's exit, the drag block, the sound, and confirm last. A confirm callback that opens
    // another popup therefore finds the screen free.
    EXPECT_EQ(Journal(), (Lines{"closed", "param.pooled", "view.exit destroyed", "drag.free",
                                "sound:Sound_Sfx_Popup_Close", "confirm (popup gone)"}));
    EXPECT_EQ(UIPopGameTestParam::Create(), param);  // back in its pool, callbacks cleared
    EXPECT_FALSE(param->onConfirmCallback);
}

TEST_F(UIPopupStateTest, CloseWithoutCallbackRunsNone) {
    UIPopGameTestParam* param = Tracked();
    Ext::SetCancelCallback(param, [] { Journal().push_back("cancel"); });
    OpenStacked(param)->View()->OnCloseWithoutCallBack();
    EXPECT_EQ(screen->CurPopup, nullptr);
    // The opening lines are still in the Journal, so the loop rules out the two callback lines
    // instead of comparing the whole record.
    for (const std::string& line : Journal()) EXPECT_TRUE(line != "closed" && line != "cancel") << line;
}

TEST_F(UIPopupStateTest, EachStandingPopupHoldsOneDragBlock) {
    OpenStacked(Tracked());
    UIPopGameTestState* upper = OpenStacked(Tracked());
    // Blocks are counted, not switched: two popups make 2, and each close gives back one, whether
    // it comes from the view or from the event.
    EXPECT_EQ(camera.blocks, 2);
    upper->View()->OnClose();
    EXPECT_EQ(camera.blocks, 1);
    Tessary::UIStateManager::Send(EventName::ClosePopup);
    EXPECT_EQ(camera.blocks, 0);
}

TEST_F(UIPopupStateTest, BackKeyClosesTheNestedChildFirstAndReachesTheScreenWithoutPopups) {
    UIPopGameTestState* outer = OpenStacked(Tracked());
    // The child hangs under the outer popup and not under the screen, so outer->CurPopup and
    // screen->CurPopup can be checked separately. One key press must clear the first and leave the
    // second.
    auto* child = outer->AddPopup(Tessary::StateClass::Of<UIPopGameTestState>(),
                                  Tessary::SendParam::One(UIPopGameTestParam::Create()));
    ASSERT_NE(child, nullptr);
    Tessary::UIStateManager::Send(EventName::OnClickBackKey);
    EXPECT_EQ(outer->CurPopup, nullptr);
    EXPECT_EQ(screen->CurPopup, outer);

    Tessary::UIStateManager::Send(EventName::LockBackKey, true);
    // While the lock is on, the press has no effect and the popup stays.
    Tessary::UIStateManager::Send(EventName::OnClickBackKey);
    EXPECT_EQ(screen->CurPopup, outer);
    Tessary::UIStateManager::Send(EventName::LockBackKey, false);
    Tessary::UIStateManager::Send(EventName::OnClickBackKey);
    EXPECT_EQ(screen->CurPopup, nullptr);
    Journal().clear();
    Tessary::UIStateManager::Send(EventName::OnClickBackKey);
    // With no popup left, the press reaches the screen itself, which writes this line.
    EXPECT_EQ(Journal(), Lines{"screen.noPopup"});
}

TEST_F(UIPopupStateTest, AnEmptySoundKeyOpensSilentlyAndAMissingTemplateIsLogged) {
    // Registered before opening, so that the view is built with its sound key already empty.
    platform::Prefab::Register("UI/Popup/UIPopGameTest", [](platform::GameObject& root) {
        root.AddComponent<UIPopGameTestView>()->openSoundKey.clear();
    });
    OpenStacked(Tracked());
    EXPECT_EQ(Journal(), (Lines{"drag.block", "sound:"}));  // the base plays nothing for an empty key

    platform::LogCapture log;
    UIPopGameTestParam* missing = UIPopGameTestParam::Create();
    missing->popupName = "NoSuchPopup";
    UIPopGameTestState* popup = OpenStacked(missing);
    ASSERT_NE(popup, nullptr);
    // The state opens even though no template matches the name; only its view is null. Closing it
    // must still return the parameter, as the last check shows.
    EXPECT_EQ(popup->View(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "View Is Null // Name UI/Popup/NoSuchPopup"));
    Tessary::UIStateManager::Send(EventName::ClosePopup);
    EXPECT_EQ(Journal().back(), "param.pooled");
}

// A single popup already on top keeps its own parameter: the request's parameter is closed once, by the request.
TEST_F(UIPopupStateTest, ASingleVariantReopenThroughTheRequestClosesItsParameterOnce) {
    UIPopGameTestParam* first = Tracked();
    ASSERT_TRUE(PopupRequest::Open("OpenUIPopGameTest", first));
    UIPopGameTestParam* second = UIPopGameTestParam::Create();
    int closes = 0;
    bool confirmed = false;
    Ext::SetCloseCallback(second, [&] { ++closes; });
    Ext::SetConfirmCallback(second, [&] { confirmed = true; });
    platform::LogCapture log;
    // False tells the caller that no popup was opened for its parameter. The request closes that
    // parameter itself, running the close callback but not confirm.
    EXPECT_FALSE(PopupRequest::Open("OpenUIPopGameTest", second));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(Top()->Model()->Param(), first);
    Tessary::UIStateManager::Send(EventName::ClosePopup);
    // This close ends the popup that holds the first parameter, so the second one's count must
    // stay at 1.
    EXPECT_EQ(closes, 1);
}

// The screen tool's generated popup builds on these bases and opens like any other.
TEST_F(UIPopupStateTest, TheGeneratedSamplePopupOpens) {
    platform::LogCapture log;
    auto* popup = screen->AddPopup(Tessary::StateClass::Of<UI::UIPopShopSampleState>());
    ASSERT_NE(popup, nullptr);
    // The state is created without its template, and the logged path shows which prefab it asked
    // for.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "View Is Null // Name Popup/Shop/UIPopShopSample"));
}

}  // namespace
