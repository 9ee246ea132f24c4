/*
 * Opens message boxes and checks their buttons, callbacks, timing, stacking and hidden areas. A
 * creator such as SetYesNo returns an owned Param; Open takes it over and gives back the box, or
 * null if none was opened. A button click runs its callback and closes the box. Closing destroys
 * the box, so tests that look at one afterwards hold it through a WeakRef.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Window/AndroidBack.h"
#include "WindowFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/window/MsgBox.h"
#include "ui/window/UIGame.h"
#include "ui/window/UIOverlay.h"

namespace {

using namespace windowtest;
using ButtonType = MsgBox::ButtonType;

class MsgBoxTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Asks for the back-key handler first, so that it exists before a box opens.
        Tessary::Window::AndroidBack::Instance();
        game = MakeCanvas<UIGame>("UIGame");
    }

    // Taps the box's button with that caption.
    static void Tap(MsgBox* box, const std::string& caption) {
        // Returns right after the click, since the click can destroy the box together with the
        // buttons this loop walks over.
        for (platform::Button* button : box->gameObject()->GetComponentsInChildren<platform::Button>()) {
            const auto* label = button->gameObject()->GetComponentInChildren<platform::Label>();
            if (label != nullptr && label->text() == caption) {
                button->onClick().Invoke();
                return;
            }
        }
        ADD_FAILURE() << "no button " << caption;
    }

    UIGame* game = nullptr;
};

TEST_F(MsgBoxTest, TheCreatorsAddTheirButtonsInTheFixedOrderWithFixedCaptions) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the creators' lambdas below capture nothing.
        std::unique_ptr<MsgBox::Param> (*make)();
        std::vector<ButtonType> order;
    };
    // The refusing button comes first in the order, although SetYesNo takes its yes callback
    // before the no one.
    const Case cases[] = {
        {"OkConfirm", [] { return MsgBox::SetOkConfirm("t", "m"); }, {ButtonType::Confirm}},
        {"OkConfirmCancel", [] { return MsgBox::SetOkConfirmCancel("t", "m"); },
         {ButtonType::Cancel, ButtonType::Confirm}},
        {"YesNo", [] { return MsgBox::SetYesNo("t", "m"); }, {ButtonType::No, ButtonType::Yes}},
        {"AutoClose", [] { return MsgBox::SetAutoClose(2.0f, "t", "m", MsgBox::IconType::None, false); }, {}},
    };
    for (const Case& c : cases) {
        platform::WeakRef<MsgBox> box = MsgBox::Param::Open(c.make());
        ASSERT_TRUE(box) << c.name;
        EXPECT_EQ(box->buttonOrder(), c.order) << c.name;
        box->Close();
    }
    MsgBox* box = MsgBox::Param::Open(MsgBox::SetYesNo("t", "m"));
    // The tap is itself the check: Tap reports a failure when no button carries the caption.
    Tap(box, MsgBox::CAPTION_YES);  // the captions are the fixed Korean words
}

TEST_F(MsgBoxTest, AButtonTellsItsCallbackAndClosesTheBoxAndTheBackKeyIsCancel) {
    std::vector<std::string> calls;
    platform::WeakRef<MsgBox> box = MsgBox::Param::Open(
        MsgBox::SetYesNo("Title", "Message", [&] { calls.push_back("yes"); }, [&] { calls.push_back("no"); }));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title->text(), "Title");
    Tap(box.get(), MsgBox::CAPTION_YES);
    EXPECT_EQ(calls, (std::vector<std::string>{"yes"}));
    EXPECT_FALSE(box);  // not pooled: destroyed

    box = MsgBox::Param::Open(MsgBox::SetOkConfirmCancel("", "", [&] { calls.push_back("ok"); },
                                                          [&] { calls.push_back("cancel"); }));
    // The back key runs the cancel callback and closes the box, and the box's entry leaves
    // AndroidBack, hence the count of 0 below.
    PressBack();
    EXPECT_EQ(calls.back(), "cancel");
    EXPECT_FALSE(box);
    EXPECT_EQ(Tessary::Window::AndroidBack::count(), 0u);
}

TEST_F(MsgBoxTest, AnAutoClosingBoxHasNoButtonsAndClosesAfterItsTimeWithNoneClicked) {
    platform::WeakRef<MsgBox> box =
        MsgBox::Param::Open(MsgBox::SetAutoClose(2.0f, "Saved", "", MsgBox::IconType::Confirm, false));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->buttonOrder().empty());
    // In toggleContent, 0 is the item area and 1 the button row; in toggleText, 0 is the title and
    // 1 the message.
    EXPECT_FALSE(box->toggleContent->GetToggle(1));  // no button row
    EXPECT_FALSE(box->toggleText->GetToggle(1));     // an empty message is hidden
    EXPECT_TRUE(box->toggleIcons->GetToggle(1));     // Confirm is icon 2
    // 1.75 s is short of the 2 s limit and the later 0.5 s makes 2.25 s, so the result does not
    // hang on the exact frame of closing.
    Seconds(1.75);
    EXPECT_TRUE(box);
    EXPECT_EQ(box->buttonClicked, ButtonType::None);
    Seconds(0.5);
    EXPECT_FALSE(box);
}

TEST_F(MsgBoxTest, OnlyOnceOpensOneBoxPerCanvasOtherwiseTheyStack) {
    UIOverlay* overlay = MakeCanvas<UIOverlay>("UIOverlay");
    // Builds a new Param for each call, because Open takes ownership of the one it is given.
    auto once = [] {
        auto p = MsgBox::SetOkConfirm("t", "m");
        p->onlyOnce = true;
        return p;
    };
    EXPECT_NE(MsgBox::Param::Open(once(), overlay), nullptr);
    // The second onlyOnce box is refused while the first is open. The plain one after it still
    // opens, so the flag restrains just the request that carries it and the list ends at 2.
    EXPECT_EQ(MsgBox::Param::Open(once(), overlay), nullptr);
    EXPECT_NE(MsgBox::Param::Open(MsgBox::SetOkConfirm("t", "m"), overlay), nullptr);
    const auto* list = overlay->GetOpenedList(UIID::MsgBox);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 2u);
    // The cast gives the null a canvas type; with no canvas to open on, the result is null.
    EXPECT_EQ(MsgBox::Param::Open(MsgBox::SetOkConfirm("t", "m"), static_cast<UICanvas*>(nullptr)), nullptr);
}

TEST_F(MsgBoxTest, AnEmptyTitleAndMessageShowNeitherAndItemsOpenTheItemArea) {
    MsgBox* box = MsgBox::Param::Open(MsgBox::SetOkConfirm("", ""));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->toggleText->GetToggle(0));
    EXPECT_FALSE(box->toggleText->GetToggle(1));
    EXPECT_FALSE(box->toggleContent->GetToggle(0));
    // A null asset still yields an item with its amount as text, and adding it switches the item
    // area on. An unknown item name gives null instead.
    platform::GameObject* item = box->AddItem_Asset(nullptr, 5);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(box->toggleContent->GetToggle(0));
    EXPECT_EQ(item->transform()->Find("Text")->gameObject()->GetComponent<platform::Label>()->text(), "5");
    EXPECT_EQ(box->AddItem("NoSuchItem"), nullptr);
}

}  // namespace
