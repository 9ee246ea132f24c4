/*
 * Tests the popup that raises the profit level for gold nuts and wins back missing nuts through an
 * advert. A test sets the assets, sends the open message, runs a frame and then compares the
 * view's texts, togglers and state with the user data. The view's state moves between no missing
 * nuts, advert possible and advert on cool-down, the last reached by swapping in shop tables with
 * a short cool-down. Those tables are shared beyond the test, so TearDown puts them back.
 */
#include "ui/progression/UIPopGoldNutFactoryView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "game/ui/EarningPopupFixture.h"
#include "kinds/AssetKind.h"
#include "platform/engine/RepeatingCall.h"
#include "tables/ProfitLv.h"
#include "ui/UITool.h"
#include "ui/progression/UIPopGoldNutFactoryState.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/Toggler.h"
#include "ui/widget/UINoti.h"
#include "userdata/Asset.h"
#include "userdata/GameProgressTables.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/Shop.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"

using namespace earningtest;

namespace {

using State = UIPopGoldNutFactoryView::State;

// The shipped tables with a cool-down on the missing-nut advert, which the shipped row does not have.
class CoolingAdvert : public GameProgressTables {
public:
    // In seconds. Long enough that the cool-down is still running after the 2.5 seconds the test
    // waits first, short enough to run to its end.
    static constexpr int COOL_TIME = 3;
    std::optional<ShopRow> GetShopRow(const std::string& productKey) const override {
        // The row is held by value, so setting the cool-down leaves the base tables as they are.
        // Other products, and a product without a row, pass through unchanged.
        std::optional<ShopRow> row = GameProgressTables::GetShopRow(productKey);
        if (row && productKey == UIPopGoldNutFactoryView::AD_PRODUCT) row->coolTime = COOL_TIME;
        return row;
    }
};

class UIPopGoldNutFactoryTest : public EarningPopupFixture {
protected:
    void TearDown() override {
        // Drops the replacement tables before the base class tears down, so the three-second
        // cool-down doesn't reach the next test.
        ProgressNeighbours::tables(nullptr);
        EarningPopupFixture::TearDown();
    }
    static int Get(AssetKind kind) { return User::data()->asset()->Get(kind); }
    static void Set(AssetKind kind, int amount) { User::data()->asset()->Set(kind, amount); }
    static int Level() { return User::data()->userInfo()->profitLv; }
    void Open() {
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopGoldNutFactory);
        Frames(1);
    }
    // Null when the popup isn't open. The tests use this both to check that it opened and, after
    // OnCloseSelf, that it is gone.
    static UIPopGoldNutFactoryView* View() {
        auto* state = Find<UIPopGoldNutFactoryState>();
        return state != nullptr ? state->View() : nullptr;
    }
};

TEST_F(UIPopGoldNutFactoryTest, WithoutMissingNutsTheAdvertIsNotOffered) {
    Set(AssetKind::MissingGoldNut, 0);
    Set(AssetKind::GoldNut, 3);
    Open();
    UIPopGoldNutFactoryView* view = View();
    ASSERT_NE(view, nullptr) << Said();
    EXPECT_EQ(view->txtProfitLV->text(), "1");
    EXPECT_EQ(view->txtCurProfitEffectVal->text(), "x1");
    EXPECT_EQ(view->txtNextProfitEffecVal->text(), "x1");  // 1.25, as a whole multiplier
    EXPECT_EQ(view->goldenNutCount->text(), "3/10");
    EXPECT_EQ(view->txtMinigameProfitCurVal->text(), "10");
    EXPECT_EQ(view->txtMinigameProfitNextVal->text(), "11");  // 10 × 1.15, truncated
    // Off here with 3 of the 10 nuts needed, and on in the next test at exactly the cost: on means
    // that the level can be bought.
    EXPECT_FALSE(view->lvUpButtonGrayToggler->_toggle);
    EXPECT_FALSE(view->UINoti->toggler->_toggle);
    // The first figure is what one advert would win back, the second what is missing in total.
    EXPECT_EQ(view->txtMissingGoldNut->text(), "0/0");
    EXPECT_EQ(view->_state, State::NoMissingNut);
    EXPECT_FALSE(view->missingNutToggler->_toggle);
    EXPECT_EQ(Impressions("MISSING_GOLD_NUT"), 0);
    // The timer runs even though no advert is on offer.
    EXPECT_TRUE(platform::RepeatingCall::IsRunning(*view, UIPopGoldNutFactoryView::AD_TIMER));

    // Too few nuts: the toast, nothing spent.
    view->OnClickBtn();
    EXPECT_EQ(Get(AssetKind::GoldNut), 3);
    EXPECT_EQ(Level(), 1);
    // Comparing the whole list requires exactly one toast.
    EXPECT_EQ(Toasts(), std::vector<std::string>{StringEx::ToLang("Lo_Toast_WealthLack")});
}

TEST_F(UIPopGoldNutFactoryTest, ExactlyTheCostLevelsUpOnceAndSpendsItAll) {
    // Taken from the table, so the test stays on the boundary if the cost of leaving level 1
    // changes.
    const int cost = Tables::ProfitLv::GetNextLvRequireCount(1);
    Set(AssetKind::GoldNut, cost);
    Open();
    UIPopGoldNutFactoryView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->lvUpButtonGrayToggler->_toggle);
    EXPECT_TRUE(view->UINoti->toggler->_toggle);

    view->OnClickBtn();
    Frames(1);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Get(AssetKind::GoldNut), 0);
    EXPECT_EQ(view->txtProfitLV->text(), "2");
    EXPECT_EQ(view->goldenNutCount->text(), "0/" + std::to_string(Tables::ProfitLv::GetNextLvRequireCount(2)));
    EXPECT_FALSE(view->lvUpButtonGrayToggler->_toggle);
    EXPECT_FALSE(view->UINoti->toggler->_toggle);
    // At least one refresh is required; the exact number is left open.
    EXPECT_GE(Heard(EventName::UI::RefreshAsset), 1);
    // The wallet is at 0 after the purchase, so a second press must leave the level at 2.
    view->OnClickBtn();
    EXPECT_EQ(Level(), 2);
}

// Seven missing with a cap of five: the advert wins back five, leaving two; the product itself grants no nut.
TEST_F(UIPopGoldNutFactoryTest, OneAdvertWinsBackAtMostTheCap) {
    GiveNoAds();
    Set(AssetKind::MissingGoldNut, 7);
    Set(AssetKind::GoldNut, 0);
    Open();
    UIPopGoldNutFactoryView* view = View();
    ASSERT_NE(view, nullptr);
    // min(7, 5) = 5 can be won back out of 7 missing. After the first advert 7 - 5 = 2 are left,
    // below the cap, which gives "2/2".
    EXPECT_EQ(view->txtMissingGoldNut->text(), "5/7");
    EXPECT_EQ(view->_state, State::AdPossible);
    EXPECT_TRUE(view->missingNutToggler->_toggle);
    EXPECT_TRUE(view->btnRVToggler->_toggle);
    // The figure expected here is 1 and after the next redraw 0, so it stands for new impressions
    // and not for a running total.
    EXPECT_EQ(Impressions("MISSING_GOLD_NUT"), 1);

    view->OnBtnAd();
    Frames(1);
    EXPECT_EQ(Get(AssetKind::GoldNut), 5);
    EXPECT_EQ(Get(AssetKind::MissingGoldNut), 2);
    EXPECT_EQ(view->txtMissingGoldNut->text(), "2/2");
    EXPECT_EQ(Impressions("MISSING_GOLD_NUT"), 0);  // still offered: no new impression

    // The second advert wins back the remaining 2, not another 5: 5 + 2 = 7 nuts, and nothing is
    // left missing.
    view->OnBtnAd();
    Frames(1);
    EXPECT_EQ(Get(AssetKind::GoldNut), 7);
    EXPECT_EQ(Get(AssetKind::MissingGoldNut), 0);
    EXPECT_EQ(view->_state, State::NoMissingNut);
    EXPECT_EQ(view->txtMissingGoldNut->text(), "0/0");
}

// On cool-down the left time is redrawn every second; when it ends the advert is offered within a second, and
// announced once.
TEST_F(UIPopGoldNutFactoryTest, TheCoolDownEndsIntoTheOfferWithinASecond) {
    // The tables are swapped before the purchase and before the popup opens, so that both work
    // with the row that has a cool-down.
    ProgressNeighbours::tables(std::make_shared<CoolingAdvert>());
    Set(AssetKind::MissingGoldNut, 2);
    User::data()->shop()->Buy(UIPopGoldNutFactoryView::AD_PRODUCT);
    Open();
    UIPopGoldNutFactoryView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_state, State::AdCoolTime);
    EXPECT_TRUE(view->missingNutToggler->_toggle);
    EXPECT_FALSE(view->btnRVToggler->_toggle);
    const int left = User::data()->shop()->GetLeftCoolTime(UIPopGoldNutFactoryView::AD_PRODUCT);
    EXPECT_EQ(view->txtLeftTime->text(), UITool::LeftTimeToTextWithNextLine(left));
    // Redrawn once a second: at most a second behind the cool-down.
    const std::string first = view->txtLeftTime->text();
    Seconds(2.5);
    const int later = User::data()->shop()->GetLeftCoolTime(UIPopGoldNutFactoryView::AD_PRODUCT);
    EXPECT_NE(view->txtLeftTime->text(), first);
    // The text may date from the redraw before. With 1 second left, the text for 1 is accepted and
    // so is the text for 2.
    EXPECT_TRUE(view->txtLeftTime->text() == UITool::LeftTimeToTextWithNextLine(later) ||
                view->txtLeftTime->text() == UITool::LeftTimeToTextWithNextLine(later + 1))
        << view->txtLeftTime->text();
    EXPECT_EQ(Impressions("MISSING_GOLD_NUT"), 0);

    // 2.5 seconds have passed and 3 - 1.5 = 1.5 more follow, 4 in total: the three of the
    // cool-down plus the one second allowed for noticing its end.
    Seconds(CoolingAdvert::COOL_TIME - 1.5);
    EXPECT_EQ(view->_state, State::AdPossible);
    EXPECT_TRUE(view->btnRVToggler->_toggle);
    // Three more seconds give the timer time to fire again while the advert is on offer; the
    // impression must still be counted once.
    Seconds(3.0);
    EXPECT_EQ(Impressions("MISSING_GOLD_NUT"), 1);

    view->OnCloseSelf();
    Frames(1);
    EXPECT_EQ(View(), nullptr);
}

}  // namespace
