/*
 * Drives a canvas through opening, hiding, stacking, pooling and closing windows, and checks what
 * each step leaves behind. Windows are opened from rows built in the test, so options, pooling and
 * order can be chosen per case. The canvas keeps a list of open windows in opening order, and
 * views, sorting layers and closing work from it. Closed windows are destroyed or go back to a
 * pool, so the tests hold weak references wherever a window may be gone. Canvases register
 * themselves by name, which the last tests rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Window/AndroidBack.h"
#include "WindowFixture.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "ui/window/Blind.h"
#include "ui/window/UIIDEx.h"

namespace {

using namespace windowtest;
using Tessary::Window::AndroidBack;

class UICanvasTest : public WindowTest {};

TEST_F(UICanvasTest, AViewHidesTheWindowsBehindItButConstantOnesAndShowsThemAgainWhenItCloses) {
    UICanvas* canvas = MakeCanvas("UIGame");
    ProbeWindow* a = OpenProbe(canvas);
    ProbeWindow* b = OpenProbe(canvas);
    ProbeWindow* c = OpenProbe(canvas, UIOpt::Const);
    int viewEvents = 0;
    (void)canvas->onOpenedView.Add([&](UIObject*) { ++viewEvents; });

    ProbeWindow* view = OpenProbe(canvas, UIOpt::View);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_TRUE(a->isHidden);
    // The constant window is never told to hide, so its counter stays at zero as well as its
    // object staying active.
    EXPECT_EQ(c->hides, 0);
    EXPECT_EQ(canvas->openedViewCount, 1);
    EXPECT_EQ(viewEvents, 1);

    canvas->Close(b);  // closed while hidden: the view must not bring it back
    view->Close();
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FALSE(a->isHidden);
    EXPECT_EQ(a->unhides, 1);
    EXPECT_EQ(canvas->openedViewCount, 0);
    // The list keeps opening order: with b and the view closed, a still comes before c.
    EXPECT_EQ(canvas->opened(), (std::vector<UIObject*>{a, c}));
}

TEST_F(UICanvasTest, EachNewWindowTakesTheNextSortingLayerClampedAtTheLast) {
    struct Case {
        const char* canvasLayer;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"UI_0", {"UI_1", "UI_2", "UI_3"}},
        {"UI_5", {"UI_6", "UI_6", "UI_6"}},
        {"NoSuchLayer", {"Default", "Fx", "UI_0"}},  // a base that is no layer starts from the first
    };
    // With the fixture's layers, UI_0 has index 2, so three windows take indices 3, 4 and 5. UI_5
    // has index 7, so the first window takes 8, the last one, and the next two stay there. An
    // unknown base behaves like index -1, which gives 0, 1 and 2.
    for (const Case& c : cases) {
        // The layer is part of the name because a second canvas of the same name would not survive
        // its creation.
        UICanvas* canvas = MakeCanvas(std::string("Canvas") + c.canvasLayer, c.canvasLayer);
        std::vector<std::string> got;
        for (int i = 0; i < 3; ++i) got.push_back(OpenProbe(canvas)->sortingLayerName());
        EXPECT_EQ(got, c.expected) << c.canvasLayer;
    }
    UICanvas* fixed = MakeCanvas("Fixed", "UI_0");
    EXPECT_EQ(OpenProbe(fixed, UIOpt::FixedLayer)->sortingLayerName(), "UI_0");
}

TEST_F(UICanvasTest, CloseAllSparingConstantWindowsClosesNewestFirst) {
    UICanvas* canvas = MakeCanvas("UIGame");
    ProbeWindow* a = OpenProbe(canvas);
    ProbeWindow* b = OpenProbe(canvas, UIOpt::Const);
    ProbeWindow* c = OpenProbe(canvas);
    std::vector<UIObject*> closed;
    (void)canvas->onClosedUI.Add([&](UIObject* window) { closed.push_back(window); });

    canvas->CloseAll(true);
    // Opened as a, b, c and walked from the end: c closes, b is constant and is passed over, then
    // a closes.
    EXPECT_EQ(closed, (std::vector<UIObject*>{c, a}));
    EXPECT_EQ(canvas->opened(), (std::vector<UIObject*>{b}));
    EXPECT_EQ(canvas->openedCount, 1);
    canvas->CloseAll(false);
    EXPECT_EQ(canvas->GetLastOpened(), nullptr);
}

TEST_F(UICanvasTest, APooledWindowComesBackAsTheSameObjectAndAPlainOneIsMadeAnew) {
    UICanvas* canvas = MakeCanvas("UIGame");
    ProbeWindow* pooled = OpenProbe(canvas, UIOpt::None, true);
    // The weak reference tells a window that was put away from one that was destroyed: after the
    // close it must still point to an object.
    platform::WeakRef<ProbeWindow> first = pooled;
    pooled->Close();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(canvas->IsInPool(PROBE, first->gameObject()));
    // The same address and an open count of 2 show that the component was reused with its state,
    // not built again.
    EXPECT_EQ(OpenProbe(canvas, UIOpt::None, true), first.get());
    EXPECT_FALSE(canvas->IsInPool(PROBE, first->gameObject()));
    EXPECT_EQ(first->opens, 2);

    platform::WeakRef<ProbeWindow> plain = OpenProbe(canvas);
    plain->Close();
    EXPECT_FALSE(plain);  // destroyed on close
}

TEST_F(UICanvasTest, AlwaysOnTopWindowsSitAboveTheRestTheSmallestOrderTopmost) {
    UICanvas* canvas = MakeCanvas("UIGame");
    ProbeWindow* one = OpenProbe(canvas, UIOpt::None, false, 1);
    ProbeWindow* zero = OpenProbe(canvas, UIOpt::None, false, 0);
    ProbeWindow* plain = OpenProbe(canvas);
    canvas->BringToFront(plain);
    // A higher sibling index is drawn later and so lies on top.
    const auto index = [](UIObject* w) { return w->transform()->GetSiblingIndex(); };
    EXPECT_LT(index(plain), index(one));
    EXPECT_LT(index(one), index(zero));

    // Once its flag is off, the window is an ordinary one: bringing it to the front lifts it only
    // up to the windows that are still always on top.
    one->SetAlwaysOnTop(false, 1);
    canvas->BringToFront(one);
    EXPECT_LT(index(one), index(zero));  // zero stays above once re-stacked
}

TEST_F(UICanvasTest, TheFirstParameterOfATypeMakesItsPoolAndClosingGivesItBack) {
    // -1 means that no pool exists for this type yet, which is different from an empty pool with
    // count 0.
    EXPECT_EQ(UIObject::ParamPoolCount<Blind::Param>(), -1);
    auto param = UIObject::NewParam<Blind::Param>();
    // One parameter is out and four are left, so giving it back on close makes five.
    EXPECT_EQ(UIObject::ParamPoolCount<Blind::Param>(), 4);

    UICanvas* canvas = MakeCanvas("UIGame");
    ProbeWindow* owner = OpenProbe(canvas);
    // The link is set so that the last check can tell whether a returned parameter was wiped: a
    // reused one must not point to the earlier owner.
    param->link = owner;
    const UIInfo row = Row();
    UIObject* window = canvas->OpenManual(std::move(param), &row);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->param(), nullptr);
    window->Close();
    EXPECT_EQ(UIObject::ParamPoolCount<Blind::Param>(), 5);
    auto again = UIObject::NewParam<Blind::Param>();
    EXPECT_FALSE(again->link);  // cleared before reuse
}

TEST_F(UICanvasTest, ABlindClosesWithItsWindowAndClosesItOnATapOrTheBackKey) {
    AndroidBack::Instance();
    UICanvas* canvas = MakeCanvas("UIGame");
    platform::WeakRef<ProbeWindow> window = OpenProbe(canvas, UIOpt::Popup);
    window->OpenBlind();
    platform::WeakRef<Blind> blind = window->uiBlind;
    ASSERT_TRUE(blind);
    EXPECT_FLOAT_EQ(blind->imageBlind->color().a, 1.0f);  // Popup darkens
    EXPECT_TRUE(blind->IsOpened());

    PressBack();
    EXPECT_FALSE(window);
    // The blind can still be asked after closing because it is pooled; its window was destroyed by
    // the same key press.
    EXPECT_FALSE(blind->IsOpened());  // closed with its window, back in its pool
    EXPECT_EQ(AndroidBack::count(), 0u);

    // Without close-on-click the blind holds the back key while open and a tap does nothing.
    platform::WeakRef<ProbeWindow> plain = OpenProbe(canvas, UIOpt::Blind);
    plain->OpenBlind();
    EXPECT_TRUE(AndroidBack::locked());
    plain->uiBlind->OnClick();
    EXPECT_TRUE(plain);
    plain->Close();
    EXPECT_FALSE(AndroidBack::locked());
}

TEST_F(UICanvasTest, BadRowsAndMissingCanvasesAnswerNoneWithAnError) {
    platform::LogCapture log;
    UICanvas* canvas = MakeCanvas("UIGame");
    EXPECT_EQ(canvas->Open(static_cast<UIID>(3)), nullptr);  // an id without a row
    EXPECT_EQ(UIIDEx::Open(UIID::MsgBox), nullptr);          // its canvas "UIOverlay" is not registered
    const UIInfo missing{"Test/NoTemplate", "", false, std::nullopt, UIOpt::None};
    EXPECT_EQ(canvas->OpenManual(nullptr, &missing), nullptr);
    // Three refused opens, three errors: an id without a row, an unregistered canvas and a
    // template that does not exist.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 3u);
    EXPECT_EQ(canvas->openedCount, 0);
}

TEST_F(UICanvasTest, ASecondCanvasOfANameGoesAndTheFirstKeepsItsRegistration) {
    UICanvas* first = MakeCanvas("UIGame");
    platform::WeakRef<UICanvas> second = MakeCanvas("UIGame");
    EXPECT_FALSE(second);
    EXPECT_EQ(UICanvas::Get("UIGame"), first);

    platform::LogCapture log;
    UICanvas::AddCanvas(MakeCanvas("Other"));  // already registered by its creation
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "canvasMap Already Has Canvas -  Other"));

    UICanvas::SetInteractable(false, {"Other"});
    // The list names the exceptions, so "Other" stays interactable while the canvas that is not
    // listed is switched off.
    EXPECT_FALSE(UICanvas::GetInteractable("UIGame"));
    EXPECT_TRUE(UICanvas::GetInteractable("Other"));
    platform::Object::Destroy(first->gameObject());
    // Destroying the object also removes its name from the registry, so the lookup answers null
    // and not a dangling pointer.
    EXPECT_EQ(UICanvas::Get("UIGame"), nullptr);
}

}  // namespace
