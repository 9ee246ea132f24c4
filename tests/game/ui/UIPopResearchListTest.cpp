/*
 * Exercises the research list popup end to end: a case sets up research and laboratory data, opens
 * the list, calls the handlers of its rows and tabs, then checks rows, dots, points and recorded
 * events. The data is put in place before the list opens, since the rows are read straight after.
 * Starting a research runs from a row to a confirmation popup and from there to the payment, so
 * the cases follow that chain. Frames are stepped between an action and the checks on the popups
 * it opens or closes.
 */
#include "ui/factory/UIPopResearchListView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Text/StringEx.h"
#include "game/ui/LabScreensFixture.h"
#include "tables/Research.h"
#include "tables/TableResearchData.h"
#include "ui/factory/UIPopConfirmResearchParam.h"
#include "ui/factory/UIPopConfirmResearchState.h"
#include "ui/factory/UIPopResearchAlarmState.h"
#include "ui/factory/UIPopResearchListParam.h"
#include "ui/factory/UIPopResearchListState.h"
#include "ui/factory/UISlotResearch.h"
#include "ui/lobby/UIPopPurchaseGoodsState.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UINoti.h"

using namespace labtest;

namespace {

constexpr const char* RESEARCH_LAB = "Laboratory_1";

class UIPopResearchListTest : public LabScreensFixture {
protected:
    // The laboratory key travels in the list's parameter. Callers assert that the result is not
    // null and print Said() if it is, because the helpers below rely on an open list.
    UIPopResearchListView* OpenList(const std::string& lab = RESEARCH_LAB) {
        return Open<UIPopResearchListState>("OpenUIPopResearchList", UIPopResearchListParam::Create(lab));
    }
    // Looked up anew on each call, so it turns null once the list has closed, which the cases use
    // as their check for closing. Rows, Row and Dots dereference it unchecked and need the list
    // open.
    static UIPopResearchListView* List() { return Find<UIPopResearchListState>(); }
    // Each row of the open list as "key:state".
    static std::vector<std::string> Rows() {
        // Indexed by the numeric value of the slot's state, so the names must keep the order of
        // that enum, and a state added to it needs a name here or the lookup runs past the array.
        static const char* const NAMES[] = {"Unlock", "NewResearch", "Discover"};
        std::vector<std::string> rows;
        for (const auto& slot : List()->resSlot)
            if (slot) rows.push_back(slot->key + ":" + NAMES[static_cast<int>(slot->state)]);
        return rows;
    }
    // Searches just the rows now in the list, so a research of another tab gives nullptr until
    // that tab is selected. The slot stays owned by the list's own reference.
    static UISlotResearch* Row(const std::string& key) {
        for (const auto& slot : List()->resSlot)
            if (slot && slot->key == key) return slot.get();
        return nullptr;
    }
    // One value per tab, in tab order: index 0 is the dismantle tab and index 3 the utility tab.
    static std::vector<bool> Dots() {
        std::vector<bool> dots;
        for (const auto& dot : List()->noti) dots.push_back(dot->toggler->_toggle);
        return dots;
    }
};

TEST_F(UIPopResearchListTest, EachTabShowsItsRootAndADiscoveryRevealsWhatItUnlocks) {
    // Both stores are emptied first so that progress set up by the fixture adds no rows or dots;
    // the one laboratory the list opens for is then put back.
    Res()->AllRemoveRes();
    Labs()->AllRemoveLabs();
    Labs()->AddLaboratory(RESEARCH_LAB);
    ASSERT_NE(OpenList(), nullptr) << Said();
    EXPECT_EQ(List()->researchType, ResearchType::Dismantle);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Research_Dismantle_1:NewResearch"}));
    // Every other tab has a root to discover; the current tab's dot stays off.
    EXPECT_EQ(Dots(), (std::vector<bool>{false, true, true, true}));
    EXPECT_TRUE(Row("Research_Dismantle_1")->noti->toggler->_toggle);

    Row("Research_Dismantle_1")->OnBtnClickDiscoverRes();
    Frames(1);
    EXPECT_TRUE(Res()->HasResearch("Research_Dismantle_1"));
    // A discovery only adds the research at level 0. Raising it is a separate, paid step.
    EXPECT_EQ(Res()->GetLv("Research_Dismantle_1"), 0);
    EXPECT_EQ(Heard("OnRefreshLab"), 1);
    // The notice stands on top with the discovery's title; the list below shows the unlocked researches.
    auto* notice = Find<UIPopResearchAlarmState>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->txtTitle->text(), StringEx::ToLang("Lo_NewDiscovery"));
    EXPECT_EQ(notice->txtName->text(), Logic_Research::GetResearchNameAndLv("Research_Dismantle_1", 0));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Research_Dismantle_1:Discover", "Research_Dismantle_2:Unlock",
                                                "Research_Dismantle_3:Unlock"}));
    EXPECT_EQ(Row("Research_Dismantle_2")->txtReqUnlockLv->text(), "2");

    List()->OnBtnClickBottom(3);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Research_Utility_1:NewResearch"}));
    // Tab 3 goes dark because it is now the current one, while tab 0 stays dark although it was
    // left, since its root has already been discovered.
    EXPECT_EQ(Dots(), (std::vector<bool>{false, true, true, false}));

    // Closing hands the rows back to their pool whole.
    const platform::WeakRef<UISlotResearch> row(Row("Research_Utility_1"));
    List()->OnCloseSelf();
    Frames(2);
    EXPECT_EQ(List(), nullptr);
    // The weak reference would read false had the row been destroyed along with the list, so this
    // tells a pooled row from a deleted one.
    EXPECT_TRUE(row) << "a row of the pool outlives the list";
}

TEST_F(UIPopResearchListTest, ChangingResearchWithPointsAndRefundExactlyThePriceEndsAtZero) {
    Res()->AllRemoveRes();
    Labs()->AllRemoveLabs();
    // The positive last argument leaves this research running; the case below passes -3 for one
    // that has already finished.
    Research(RESEARCH_LAB, "Research_Dismantle_1", 600);
    Res()->AddNew("Research_Sale_1");
    Res()->LvUp("Research_Sale_1", 5);
    // Read while the dismantle research still occupies the laboratory, because the refund belongs
    // to the research being replaced. The player then has to bring only price minus refund.
    const int refund = Logic_Research::GetCurResCost(RESEARCH_LAB);
    const int price = Logic_Research::GetResearchCost("Research_Sale_1", 5);
    // Guards the arithmetic below: with a refund as large as the price, one point short would mean
    // a negative balance.
    ASSERT_GT(price, refund);
    ASSERT_NE(OpenList(), nullptr) << Said();
    // The sale research sits on tab 2, and Row finds it only after the switch.
    List()->OnBtnClickBottom(2);
    ASSERT_NE(Row("Research_Sale_1"), nullptr);
    Row("Research_Sale_1")->OnBtnClickPurchase();
    Frames(1);
    auto* ask = Find<UIPopConfirmResearchState>();
    ASSERT_NE(ask, nullptr);
    // The popup names the full price, without taking the refund off.
    EXPECT_EQ(ask->txtCost->text(), std::to_string(price));

    // One point short: the quick-buy asks for exactly that point, and declining it changes nothing.
    SetPoints(price - refund - 1);
    // With a price of 100 and a refund of 30, for example, the player holds 69, which makes 99
    // with the refund.
    ask->OnClickYes();
    Frames(1);
    EXPECT_EQ(Heard("OpenUIPopPurchaseGoods"), 1);
    auto* quick = Find<UIPopPurchaseGoodsState>();
    ASSERT_NE(quick, nullptr);
    quick->OnCloseSelf();
    Frames(1);
    // The old research must still be running and its refund unpaid: a refund given before the
    // purchase was certain would show up in the points here.
    EXPECT_EQ(Labs()->GetResearch(RESEARCH_LAB), "Research_Dismantle_1");
    EXPECT_EQ(Points(), price - refund - 1);
    EXPECT_EQ(GameHeard("RemoveAlram"), 0);

    SetPoints(price - refund);
    // Declining left the confirmation standing, so the same popup is answered again. In the
    // example, 70 points and the refund of 30 pay the 100 exactly, leaving 0.
    ask->OnClickYes();
    Frames(1);
    EXPECT_EQ(Labs()->GetResearch(RESEARCH_LAB), "Research_Sale_1");
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(GameHeard("RemoveAlram"), 1);
    EXPECT_EQ(Heard("OnStartResearch"), 1);
    EXPECT_EQ(Find<UIPopConfirmResearchState>(), nullptr);
    EXPECT_EQ(List(), nullptr) << "the list closes when its research starts";
}

TEST_F(UIPopResearchListTest, NothingStartsAtTheTopLevelWhileRunningElsewhereOrOnAFinishedLaboratory) {
    Res()->AllRemoveRes();
    Labs()->AllRemoveLabs();
    Labs()->AddLaboratory(RESEARCH_LAB);
    Research("Laboratory_2", "Research_Dismantle_1", 600);
    // Taking the top level from the table keeps the case valid when the table's number of levels
    // changes.
    const auto* top = Tables::Research::Get("Research_Utility_1");
    ASSERT_NE(top, nullptr);
    Res()->AddNew("Research_Utility_1");
    Res()->LvUp("Research_Utility_1", top->maxLv());
    // Far more points than needed, so that none of the refusals below can come from a lack of
    // points.
    SetPoints(1'000'000);
    ASSERT_NE(OpenList(), nullptr) << Said();

    // Running in the other laboratory: its row shows it and its start does nothing.
    EXPECT_TRUE(Row("Research_Dismantle_1")->resToggler->_toggle);
    Row("Research_Dismantle_1")->OnBtnClickPurchase();
    Frames(1);
    EXPECT_EQ(Find<UIPopConfirmResearchState>(), nullptr);

    List()->OnBtnClickBottom(3);
    EXPECT_TRUE(Row("Research_Utility_1")->maxLvToggler->_toggle);
    Row("Research_Utility_1")->OnBtnClickPurchase();
    Frames(1);
    EXPECT_EQ(Find<UIPopConfirmResearchState>(), nullptr);

    // Asked for directly, the question shows the top level and its yes starts nothing.
    auto* ask = Open<UIPopConfirmResearchState>("OnpeUIPopConfirmResearch",
                                                UIPopConfirmResearchParam::Create(RESEARCH_LAB, "Research_Utility_1"));
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(ask->toggler->_toggle);
    ask->OnClickYes();
    Frames(1);
    EXPECT_FALSE(Labs()->Get(RESEARCH_LAB)->HasResearch());
    EXPECT_EQ(Points(), 1'000'000);

    // The laboratory's research finished while the question stood: a toast, both close, nothing is spent.
    Research(RESEARCH_LAB, "Research_Sale_1", -3);
    // The -3 puts the end of the sale research in the past, so the laboratory still holds it, but
    // as a finished one.
    ask = Open<UIPopConfirmResearchState>("OnpeUIPopConfirmResearch",
                                          UIPopConfirmResearchParam::Create(RESEARCH_LAB, "Research_Manufacture_1"));
    ASSERT_NE(ask, nullptr);
    Res()->AddNew("Research_Manufacture_1");
    ask->OnClickYes();
    Frames(1);
    EXPECT_EQ(Toasts().back(), StringEx::ToLang("Lo_Toast_ReserchComplete"));
    // A finished research is not replaced as a running one would be; it stays in the laboratory.
    EXPECT_EQ(Labs()->GetResearch(RESEARCH_LAB), "Research_Sale_1");
    EXPECT_EQ(Points(), 1'000'000);
    EXPECT_EQ(Find<UIPopConfirmResearchState>(), nullptr);
}

}  // namespace
