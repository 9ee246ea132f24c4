/*
 * Checks the experiment lab popup against the point generator behind it: what it shows at and
 * below capacity, and what taking the points does to the balance and to the running interval.
 * Tests write the generator's stored points and start time directly, open the popup, press its
 * handler and then walk the clock to see when the next output comes. The last test covers the
 * package button and the minute text.
 */
#include "ui/factory/UIPopExperimentLabView.h"

#include <gtest/gtest.h>

#include <string>

#include "Tessary/Text/StringEx.h"
#include "game/ui/LabScreensFixture.h"
#include "platform/ui/Slider.h"
#include "ui/UITool.h"
#include "ui/factory/UIPopExperimentLabState.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/UINoti.h"
#include "userdata/Experiment.h"
#include "core/time/TimeTools.h"
#include "userdata/Shop.h"

using namespace labtest;

namespace {

class UIPopExperimentLabTest : public LabScreensFixture {
protected:
    // Returns the live record by reference, so what Store writes here is what the popup reads when
    // it opens.
    static UserData::Experiment& Generator() { return Labs()->experiment; }
    UIPopExperimentLabView* OpenIt() { return Open<UIPopExperimentLabState>("OpenUIExperimentLab"); }
    static UIPopExperimentLabView* Popup() { return Find<UIPopExperimentLabState>(); }
    // The generator with this many points stored and `intoInterval` seconds of the current interval run.
    static void Store(int points, int intoInterval) {
        Generator().point = points;
        // Start times are in milliseconds. With intoInterval 30 the start lies 30000 before now,
        // so 30 seconds of the interval have run.
        Generator().startTs = TimeMan::NowJs() - static_cast<int64_t>(intoInterval) * 1000;
    }
};

TEST_F(UIPopExperimentLabTest, AtCapacityTheTimeIsBlankAndTakingRestartsTheIntervalAtTheTake) {
    const int capacity = Generator().CalcMaxCapacity();
    const int output = Generator().CalcOutput();
    const int interval = Generator().GetDelay();
    ASSERT_GT(output, 0);
    Store(capacity, 30);
    SetPoints(7);
    ASSERT_NE(OpenIt(), nullptr) << Said();
    EXPECT_EQ(Popup()->txtLeftTime->text(), "");
    EXPECT_FALSE(Popup()->toggleStateText->_toggle);
    EXPECT_TRUE(Popup()->notiFull->toggler->_toggle);
    EXPECT_TRUE(Popup()->toggleTakeButton->_toggle);
    EXPECT_FLOAT_EQ(Popup()->pointAmountBar->value(), 1.0f);
    EXPECT_EQ(Popup()->txtCurPoint->text(), std::to_string(capacity) + " / " + std::to_string(capacity));
    EXPECT_EQ(Popup()->txtProduceDelay->text(), UITool::SecToMin(interval));

    Popup()->OnBtnReceivePoint();
    Frames(1);
    EXPECT_EQ(Points(), 7 + capacity);
    EXPECT_EQ(Heard("OpenUIRewardPage"), 1);
    EXPECT_EQ(Heard("OnRefreshExperimentPoint"), 1);
    EXPECT_EQ(Popup(), nullptr);
    // Time spent full earned nothing: the next output comes one whole interval after the take.
    EXPECT_EQ(Generator().GetPoint(TimeMan::NowJs()), 0);
    // One second short of the interval there is still nothing. The next 1.5 seconds carry the
    // clock half a second past it, and exactly one output is stored.
    Walk(interval - 1);
    EXPECT_EQ(Generator().GetPoint(TimeMan::NowJs()), 0);
    Walk(1.5);
    EXPECT_EQ(Generator().GetPoint(TimeMan::NowJs()), output);
}

TEST_F(UIPopExperimentLabTest, BelowCapacityTakingKeepsTheProgressAndAnEmptyStoreTakesNothing) {
    const int interval = Generator().GetDelay();
    // The test uses up 25 seconds of a single interval, so the interval must be long enough not to
    // end on the way and add points.
    ASSERT_GT(interval, 40);
    Store(3, 20);
    SetPoints(0);
    ASSERT_NE(OpenIt(), nullptr) << Said();
    EXPECT_TRUE(Popup()->toggleStateText->_toggle);
    EXPECT_FALSE(Popup()->notiFull->toggler->_toggle);
    const std::string before = Popup()->txtLeftTime->text();
    EXPECT_EQ(before, TimeTools::MakeTimeText(0, 0, interval - 20));
    Popup()->OnBtnReceivePoint();
    Frames(1);
    EXPECT_EQ(Points(), 3);
    EXPECT_EQ(Generator().GetLeftSec(TimeMan::NowJs()), interval - 20) << "the interval carries on";

    // Taking closed the popup, so it is opened again, now with an empty store.
    ASSERT_NE(OpenIt(), nullptr);
    EXPECT_FALSE(Popup()->toggleTakeButton->_toggle);
    // The successful take above already logged one reward page; without clearing, the zero below
    // could not hold.
    ui->names.clear();
    Popup()->OnBtnReceivePoint();
    Frames(1);
    EXPECT_EQ(Heard("OpenUIRewardPage"), 0);
    EXPECT_NE(Popup(), nullptr);
    EXPECT_EQ(Points(), 3);

    // The play timer's second walks the time text on (its tick may lag the wall clock by under a second).
    Walk(5);
    const int left = Generator().GetLeftSec(TimeMan::NowJs());
    EXPECT_EQ(left, interval - 25);
    const std::string shown = Popup()->txtLeftTime->text();
    // The text may be one tick behind the record, so the current second and the one before it are
    // both accepted.
    EXPECT_TRUE(shown == TimeTools::MakeTimeText(0, 0, left) || shown == TimeTools::MakeTimeText(0, 0, left + 1))
        << shown;
}

TEST_F(UIPopExperimentLabTest, ThePackageButtonHidesOnThePurchaseAndMinutesAreWhole) {
    ASSERT_NE(OpenIt(), nullptr) << Said();
    EXPECT_TRUE(Popup()->togglePackageButton->_toggle);
    // The purchase changes the record; the message then makes the open popup read it again.
    User::data()->shop()->Buy(UIPopExperimentLabView::PACKAGE_KEY);
    Tessary::UIStateManager::Send("OnPurchasePackage");
    Frames(1);
    EXPECT_FALSE(Popup()->togglePackageButton->_toggle);
    // Ninety seconds are one whole minute; the other 30 are dropped, not rounded up.
    EXPECT_EQ(UITool::SecToMin(90), "1" + StringEx::ToLang("Lo_Time_Minute"));
}

}  // namespace
