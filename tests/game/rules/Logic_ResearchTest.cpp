/*
 * Checks research in the laboratories: which researches a tab lists, what they cost in points,
 * time and gems, what starting one changes, and what its alarm carries. SetUp adds Lab_1, and the
 * tests assign researches and managers to it through the player's data. Cost and time build on the
 * level, the owned researches and the laboratory's manager, so the order in which a test adds
 * these decides the numbers it expects. Events are read from logs on the two buses, and the clock
 * is moved to test the alarms.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Tessary/Event/IEventParamExtensions.h"
#include "game/rules/RuleBusLog.h"
#include "game/world/StatFixture.h"
#include "platform/engine/LogCapture.h"
#include "rules/Logic_Research.h"
#include "Tessary/Text/StringEx.h"
#include "flow/IAlarmBanner.h"
#include "ui/UITool.h"
#include "userdata/Asset.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/UserConfig.h"

namespace {

using Tessary::BigNum;

class Logic_ResearchTest : public testsupport::StatTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the next line already works on data.
        StatTest::SetUp();
        data->labInfo()->AddLaboratory("Lab_1");
    }
};

TEST_F(Logic_ResearchTest, ATabShowsItsRootThenWhatTheOwnedResearchesReveal) {
    // The root is listed before anything is owned; the other two entries appear once R_Atk is.
    EXPECT_EQ(Logic_Research::GetResearchs(ResearchType::Dismantle), (std::vector<std::string>{"R_Atk"}));
    data->resInfo()->AddNew("R_Atk");
    EXPECT_EQ(Logic_Research::GetResearchs(ResearchType::Dismantle),
              (std::vector<std::string>{"R_Atk", "R_Junk", "Research_Dismantle_3"}));
    platform::LogCapture log;
    // A value outside the known types gives an empty list and an error in the log, not an
    // exception.
    EXPECT_TRUE(Logic_Research::GetResearchs(static_cast<ResearchType>(9)).empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no research of the type"));
}

TEST_F(Logic_ResearchTest, SomethingIsNewOnlyWhileALaboratoryIsIdle) {
    EXPECT_TRUE(Logic_Research::HasNewDiscoverRes());
    // Lab_1 is the only laboratory here, so giving it work leaves none idle.
    data->labInfo()->SetResearch("Lab_1", "R_Atk");
    EXPECT_FALSE(Logic_Research::HasNewDiscoverRes());
}

TEST_F(Logic_ResearchTest, AResearchIsRunningByItsExactKey) {
    data->labInfo()->SetResearch("Lab_1", "R_Atk");
    EXPECT_TRUE(Logic_Research::IsResearching("R_Atk"));
    // A prefix of the running key and an empty key must both miss, which a search for part of the
    // text would get wrong.
    EXPECT_FALSE(Logic_Research::IsResearching("R_At"));
    EXPECT_FALSE(Logic_Research::IsResearching(""));
}

TEST_F(Logic_ResearchTest, CostAndTimeFollowTheLevelTheResearchesAndTheManager) {
    // Cost 10 + 5 per level up to 30; time 60, then 120 for every level past the list.
    EXPECT_EQ(Logic_Research::GetResearchCost("R_Atk", 0), 10);
    EXPECT_EQ(Logic_Research::GetResearchCost("R_Atk", 2), 20);
    // Nine levels would make 10 + 9 x 5 = 55, so the cap of 30 applies.
    EXPECT_EQ(Logic_Research::GetResearchCost("R_Atk", 9), 30);
    EXPECT_EQ(Logic_Research::GetResearchTime("R_Atk"), 60);
    Research("R_Atk", 5);
    EXPECT_EQ(Logic_Research::GetResearchTime("R_Atk"), 120);
    Research("R_Delay", 1);    // times x 0.9
    Research("R_ResCost", 1);  // costs x 0.9
    // 120 x 0.9 = 108; the cost at level 0 drops from 10 to 9 in the same way.
    EXPECT_EQ(Logic_Research::GetResearchTime("R_Atk"), 108);
    EXPECT_EQ(Logic_Research::GetResearchCost("R_Atk", 0), 9);
    Own("Man_Sale", 1);  // a Legend takes 0.3 off
    // Owning Man_Sale changes nothing by itself; without a manager key the delay stays at the full
    // 108.
    EXPECT_EQ(Logic_Research::GetResearchDelay("", "R_Atk"), 108);
    EXPECT_EQ(Logic_Research::GetResearchDelay("Man_Sale", "R_Atk"), 76);  // ceil(0.7 x 108)
    data->labInfo()->SetResearch("Lab_1", "R_Atk");
    data->labInfo()->SetManager("Lab_1", "Man_Sale");
    // With only the laboratory given, the research and the manager are taken from what is set
    // there, so the result equals the line above for Man_Sale.
    EXPECT_EQ(Logic_Research::GetResearchDelay("Lab_1"), 76);
    EXPECT_EQ(Logic_Research::GetCurResCost("Lab_1"), 27);  // level 5: 35, capped at 30, x 0.9
}

TEST_F(Logic_ResearchTest, TheInstantPriceRunsThroughItsFourBands) {
    // 2 gems a minute for ten minutes, 1 for fifty, half a gem a minute for the rest of the day, then 3.
    const struct {
        int seconds;
        int gems;
    } cases[] = {{-5, 2}, {30, 2}, {119, 2}, {600, 20}, {660, 21}, {3600, 70}, {86460, 20 + 50 + 690 + 3}};
    // Whole minutes count, with at least one charged: 119 seconds and even -5 cost 2 gems. At 660
    // seconds the price is 20 for the first ten minutes plus 1 for the eleventh.
    for (const auto& c : cases) EXPECT_EQ(Logic_Research::GetImmediatelyCost(c.seconds), c.gems) << c.seconds;
}

TEST_F(Logic_ResearchTest, StartingPaysSetsTheResearchAndPlacesAManagerOnlyWhenChosen) {
    auto* ui = testsupport::RuleUIBusLog::Add();
    Own("Man_Dig", 1);
    data->asset()->Set(AssetKind::LabPoint, 50);
    // Leaves an old research and a manager in place, so that the start has something to replace
    // and to clear.
    data->labInfo()->SetResearch("Lab_1", "R_Junk");
    data->labInfo()->SetManager("Lab_1", "Man_Dig");

    Logic_Research::OnStartResearch("Lab_1", "R_Atk", 10);
    EXPECT_EQ(data->asset()->Get(AssetKind::LabPoint), 40);
    EXPECT_EQ(data->labInfo()->GetResearch("Lab_1"), "R_Atk");
    EXPECT_EQ(data->labInfo()->GetManager("Lab_1"), "") << "a start clears the manager";
    EXPECT_EQ(ui->names, (std::vector<std::string>{"OnRefreshLab", "RefreshAsset", "OnStartResearch"}));
    // Must stop the test when nothing was recorded, as back() on an empty list is undefined.
    ASSERT_FALSE(recorder->conditions.empty());
    EXPECT_EQ(recorder->conditions.back().category, CondiCategory::Research);
    EXPECT_EQ(recorder->conditions.back().target, "R_Atk");
    EXPECT_EQ(recorder->conditions.back().action, CondiAction::Start);

    ui->names.clear();
    // Man_Dig was released by the previous start, so the automatic choice can find him free.
    data->userConfig()->labManAuto = true;
    Logic_Research::OnStartResearch("Lab_1", "R_Atk", 10);
    EXPECT_EQ(data->labInfo()->GetManager("Lab_1"), "Man_Dig");
    // Only the first event is compared: the manager is announced ahead of the other refreshes.
    EXPECT_EQ(ui->names.front(), "OnSetLabManager");

    // With every conforming manager placed in another laboratory, none is placed.
    data->labInfo()->AddLaboratory("Lab_2");
    data->labInfo()->SetManager("Lab_2", "Man_Dig");
    Logic_Research::OnStartResearch("Lab_1", "R_Atk", 10);
    EXPECT_EQ(data->labInfo()->GetManager("Lab_1"), "");
}

// Keeps the texts in the order shown and ignores the sprite, so a test can see what an alarm's
// action displayed.
class FakeBanner : public IAlarmBanner {
public:
    void Show(const std::string& text, const ISprite*) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

TEST_F(Logic_ResearchTest, AlarmsCarryTheTimeLeftWithinTheDelayWhateverTheClockDoes) {
    auto* game = testsupport::RuleBusLog::Add();
    auto banner = std::make_shared<FakeBanner>();
    UITool::alarmBanner(banner);
    data->labInfo()->SetResearch("Lab_1", "R_Atk");  // 60 s
    // Sets the alarms anew and returns the seconds left that the single event carries. It also
    // runs the event's action, so each call can add a banner. The start value -1 lies outside the
    // valid range and would expose a failed cast.
    const auto leftNow = [&] {
        game->names.clear();
        game->params.clear();
        Logic_Research::SetAllResearchAlarms();
        EXPECT_EQ(game->names, (std::vector<std::string>{"SetResearchAlarm"}));
        std::string key;
        int left = -1;
        std::function<void()> action;
        EXPECT_TRUE(Tessary::TryCast(game->params.at(0), key, left, action));
        EXPECT_EQ(key, "R_Atk");
        if (action) action();
        return left;
    };
    EXPECT_EQ(leftNow(), 60);
    // Checked straight after the first call, since later calls run the action again.
    ASSERT_EQ(banner->shown.size(), 1u);
    EXPECT_EQ(banner->shown[0], StringEx::ToLang("Lo_Research_Dismantle_1_Name") + " " +
                                    StringEx::ToLang("Lo_Laboratory_ResearchCompletion"));

    // With the clock three days before the start, the time left must stay within 0 to 60 rather
    // than grow by three days. Otherwise finishing at once would cost far more than the full
    // research.
    clock->Advance(platform::TimeSpan::FromDays(-3));
    const int back = leftNow();
    EXPECT_GE(back, 0);
    EXPECT_LE(back, 60);
    EXPECT_LE(Logic_Research::GetImmediatelyCost(back), Logic_Research::GetImmediatelyCost(60));

    // Six days forward from three days back is three days after the start, long past the 60
    // seconds.
    clock->Advance(platform::TimeSpan::FromDays(6));
    EXPECT_EQ(leftNow(), 0) << "finished while away: the alarm fires a second after entry";
}

TEST_F(Logic_ResearchTest, EffectTexts) {
    // Three forms of text are expected: a percentage with a space, seconds with the letter
    // attached, and a bare number.
    EXPECT_EQ(Logic_Research::ConvertEffectValueToString("R_Junk", 1), "50 %");
    EXPECT_EQ(Logic_Research::ConvertEffectValueToString("R_Deal", 1), "5 %");
    EXPECT_EQ(Logic_Research::ConvertEffectValueToString("Research_Dismantle_4", 2), "6s");
    EXPECT_EQ(Logic_Research::ConvertEffectValueToString("R_Gem", 1), "1");
}

}  // namespace
