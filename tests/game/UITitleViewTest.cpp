/*
 * Checks the title screen's loading display. A sequence of weighted steps feeds the view, which
 * turns its progress into a percentage and animates the status dots by a timer. The view's widgets
 * have to be wired before OnEnter receives the sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Seq/SeqProc.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "support/FreshEngineTest.h"
#include "ui/lobby/UITitleView.h"
#include "ui/text/TMPText.h"

namespace {

class UITitleViewTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        auto* object = platform::GameObject::Create("UITitleView");
        view = object->AddComponent<UITitleView>();
        view->loadingBar = platform::WeakRef<platform::Slider>(object->AddComponent<platform::Slider>());
        view->txtLoadingValue = platform::WeakRef<UI::UIText>(Label("Value"));
        view->txtStatus = platform::WeakRef<UI::UIText>(Label("Status"));
        view->txtStatusDots = platform::WeakRef<UI::UIText>(Label("Dots"));
        view->txtVersion = platform::WeakRef<UI::UIText>(Label("Version"));
        seq = object->AddComponent<Tessary::SeqProc>();
    }
    // The platform label is added first, so it is already on the object when the text component
    // joins it.
    static UI::UIText* Label(const char* name) {
        platform::GameObject* go = platform::GameObject::Create(name);
        go->AddComponent<platform::Label>();
        return go->AddComponent<UI::TMPText>();
    }
    UITitleView* view = nullptr;
    Tessary::SeqProc* seq = nullptr;
};

TEST_F(UITitleViewTest, ThePercentageIsTruncatedAndTheDotsCycleThroughFourStates) {
    // A first step worth 999 of 1000: once it is done the bar stands at 0.999.
    seq->Init("Test");
    seq->AddProc("Big", [](Tessary::ISeqProc& p) { p.GoNext(); }, 999.0f);
    // This step never calls GoNext, so the sequence stays on it and progress holds at 999 / 1000.
    seq->AddProc("Small", [](Tessary::ISeqProc&) {}, 1.0f);
    view->OnEnter(seq);
    EXPECT_EQ(view->txtLoadingValue->text(), "0%");
    std::vector<std::string> dots{view->txtStatusDots->text()};
    for (int i = 0; i < 4; ++i) {
        // One frame is exactly one dot interval. With the reading taken before the loop that makes
        // five, and the fifth must equal the first.
        engine->StepFrame(UITitleView::DOT_INTERVAL_SEC);
        dots.push_back(view->txtStatusDots->text());
    }
    EXPECT_EQ(dots, (std::vector<std::string>{"", ".", "..", "...", ""}));
    EXPECT_FLOAT_EQ(seq->progress(), 0.999f);
    // 0.999 is 99.9 percent. Rounding would show 100% while a step is still open.
    EXPECT_EQ(view->txtLoadingValue->text(), "99%");
}

}  // namespace
