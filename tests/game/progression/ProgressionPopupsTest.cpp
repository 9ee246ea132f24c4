#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "Tessary/State/UIStateManager.h"
#include "game/lobby/LobbyRunFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rules/FocusObject.h"
#include "rules/FocusObjectManager.h"
#include "rules/UnlockManager.h"
#include "tables/UnlockDisplayState.h"
#include "tables/UnlockType.h"
#include "platform/engine/Timing.h"
#include "tables/Product.h"
#include "tables/TableProductData.h"
#include "rules/UIPopOpenNewContentsParam.h"
#include "ui/progression/UIPopOpenNewContentsState.h"
#include "ui/progression/UIPopProductFindParam.h"
#include "ui/progression/UIPopProductFindState.h"
#include "ui/progression/UISlotProductFind.h"

namespace {

class ProgressionPopupsTest : public lobbytest::LobbyRunFixture {
protected:
    template <class TState>
    static TState* Open() {
        for (Tessary::BaseUISubState* popup : Popups())
            if (auto* state = dynamic_cast<TState*>(popup)) return state;
        return nullptr;
    }
    // Opens the new-contents popup of the type; the flag turns true when its close callbacks run.
    std::shared_ptr<bool> ShowNewContents(UnlockType type) {
        auto closed = std::make_shared<bool>(false);
        UIPopOpenNewContentsParam* param = UIPopOpenNewContentsParam::Create(type);
        Tessary::UI::UIBasePopupContextExtention::AddCloseCallback(param, [closed] { *closed = true; });
        Tessary::UIStateManager::Send("OpenUIPopNewContents", param);
        Frames(1);
        return closed;
    }
};

using Scroll = UIPopProductFindView;

}  // namespace

// The icon shows for a second, then flies to the marker of the row's kind while the popup is see-through; on
// arrival the target bounces and the popup closes with its callbacks.
TEST_F(ProgressionPopupsTest, TheNewContentIconFliesToItsTargetAndThePopupClosesOnArrival) {
    const FocusObject* userLv = FocusObjectManager::FindFocusObject(FocusObjectType::UITopUserLv);
    ASSERT_NE(userLv, nullptr);
    const auto closed = ShowNewContents(UnlockType::LevelPass);
    auto* state = Open<UIPopOpenNewContentsState>();
    ASSERT_NE(state, nullptr) << Said();
    UIPopOpenNewContentsView* view = state->View();
    EXPECT_NE(view->icon->sprite(), nullptr);
    EXPECT_FLOAT_EQ(view->cg->alpha(), 1.0f);
    Seconds(0.9);
    EXPECT_FLOAT_EQ(view->cg->alpha(), 1.0f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(view->cg->alpha(), 0.0f);
    EXPECT_FALSE(*closed);
    ASSERT_TRUE(run.RunUntil([&] { return *closed; }, 2.0)) << Said();
    EXPECT_EQ(Open<UIPopOpenNewContentsState>(), nullptr);
    Seconds(0.3);  // the bounce settles back where it was
    EXPECT_FLOAT_EQ(userLv->transform()->localScale().x, 1.0f);
}

// With no marker of the row's kind the flight has nowhere to go: the popup closes after its show, with its
// callbacks and an error, so whoever waits on it goes on. The advert drone's row names no marker at all.
TEST_F(ProgressionPopupsTest, ANewContentWithoutATargetClosesAfterItsShow) {
    const auto closed = ShowNewContents(UnlockType::DroneAD);
    ASSERT_NE(Open<UIPopOpenNewContentsState>(), nullptr) << Said();
    Seconds(0.9);
    EXPECT_FALSE(*closed);
    Seconds(0.2);
    EXPECT_TRUE(*closed);
    EXPECT_EQ(Open<UIPopOpenNewContentsState>(), nullptr);
    EXPECT_GE(Count("UIPopOpenNewContents has no target"), 1) << Said();
}

// Two contents gained together: the display routine opens the second popup only after the first has closed, and
// each icon flies to its own target.
TEST_F(ProgressionPopupsTest, TwoUnlocksAreShownOneAfterTheOther) {
    UnlockManager* unlocks = UnlockManager::In();
    ASSERT_NE(unlocks, nullptr);
    unlocks->curUnlocks = {UnlockType::LevelPass, UnlockType::BossJunk};
    std::vector<UnlockType> shown;
    const auto display = platform::Timing::RunCoroutine(unlocks->UnlockDisplayCo(UnlockDisplayState::WorldEnter));
    const bool bothShown = run.RunUntil(
        [&] {
            const auto* state = Open<UIPopOpenNewContentsState>();
            const auto* param = state != nullptr ? state->Model()->Param() : nullptr;
            if (param != nullptr && (shown.empty() || shown.back() != param->unlockType)) {
                EXPECT_EQ(Popups().size(), 1u);
                shown.push_back(param->unlockType);
            }
            return unlocks->curUnlocks.empty();
        },
        6.0);
    EXPECT_TRUE(bothShown) << Said();
    EXPECT_EQ(shown, (std::vector<UnlockType>{UnlockType::LevelPass, UnlockType::BossJunk}));
    EXPECT_EQ(Count("has no target"), 0) << Said();
}

// Where the ladder starts and glides to, and how long the glide takes, for a slot height h and a spacing sp.
TEST(ProductFindLadder, StartTargetAndDurationByGrade) {
    constexpr float h = 300.0f;
    constexpr float sp = 30.0f;
    struct Case {
        int grade;
        float start;
        float end;
        float seconds;
    };
    const Case cases[] = {
        {1, -sp - 20.0f, -sp - 20.0f, 0.25f},
        {2, -sp - 20.0f, h - 20.0f, 0.40f},
        {5, sp + 2 * h - 20.0f, 3 * sp + 4 * h - 20.0f, 0.85f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Scroll::ScrollStart(c.grade, h, sp), c.start) << c.grade;
        EXPECT_FLOAT_EQ(Scroll::ScrollEnd(c.grade, h, sp), c.end) << c.grade;
        EXPECT_NEAR(Scroll::ScrollDuration(c.grade), c.seconds, 1e-5f) << c.grade;
    }
    // The icon: three times the sprite's pixels, or 270 x 270 once either side reaches 270.
    const platform::Vector2 wide = UISlotProductFind::IconSize(100.0f, 60.0f);
    EXPECT_FLOAT_EQ(wide.x, 270.0f);
    EXPECT_FLOAT_EQ(wide.y, 270.0f);
    const platform::Vector2 small = UISlotProductFind::IconSize(80.0f, 50.0f);
    EXPECT_FLOAT_EQ(small.x, 240.0f);
    EXPECT_FLOAT_EQ(small.y, 150.0f);
}

// The discovery of a fifth grade: the type's whole ladder, known below, revealed at 5, locked above, the top
// grade without its arrow; the close button and taps on the ladder wait for the reveal.
TEST_F(ProgressionPopupsTest, TheDiscoveryGlidesToTheNewGradeAndRevealsItBeforeTheCloseButton) {
    const std::string key = "Product_Fan_5";
    const auto* row = Tables::Product::Get(key);
    ASSERT_NE(row, nullptr);
    Tessary::UIStateManager::Send("OpenUIPopNewProduct", UIPopProductFindParam::Create(key));
    Frames(1);
    auto* state = Open<UIPopProductFindState>();
    ASSERT_NE(state, nullptr) << Said();
    UIPopProductFindView* view = state->View();
    const std::vector<std::string>& line = Tables::Product::GetProducts(row->productType());
    ASSERT_EQ(view->slots.size(), line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const UISlotProductFind* slot = view->slots[i].get();
        ASSERT_NE(slot, nullptr);
        const auto expected = i + 1 < 5 ? UISlotProductFind::State::UnLock
                              : i + 1 == 5 ? UISlotProductFind::State::Opening
                                           : UISlotProductFind::State::Lock;
        EXPECT_EQ(slot->state, expected) << i;
        EXPECT_EQ(slot->arrow->activeSelf(), i + 1 != line.size()) << i;
    }
    EXPECT_FLOAT_EQ(view->rectButton->localScale().x, 0.0f);
    EXPECT_FALSE(view->scrollViewImage->raycastTarget());
    const float h = view->slots[4]->height;
    const float sp = 30.0f;
    EXPECT_FLOAT_EQ(view->scrollRect->anchoredPosition().y, Scroll::ScrollStart(5, h, sp));

    Seconds(0.5 + 0.85 + 0.05);  // the pause and the glide
    EXPECT_NEAR(view->scrollRect->anchoredPosition().y, Scroll::ScrollEnd(5, h, sp), 1e-2f);
    EXPECT_FLOAT_EQ(view->rectButton->localScale().x, 0.0f);
    Seconds(UISlotProductFind::REVEAL_SEC + 0.45);  // the reveal, then the button pops in
    EXPECT_TRUE(view->scrollViewImage->raycastTarget());
    EXPECT_NEAR(view->rectButton->localScale().x, 1.0f, 1e-3f);

    // Closing hands every row back to the row pool.
    const platform::WeakRef<UISlotProductFind> first = view->slots[0];
    view->OnCloseSelf();
    Frames(1);
    EXPECT_EQ(Open<UIPopProductFindState>(), nullptr);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
}
