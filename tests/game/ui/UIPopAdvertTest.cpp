/*
 * Drives the lobby's advert popups through UI state messages and checks what they change: booster
 * seconds in the world data, gems in the player's assets and the messages heard on the UI bus. A
 * fixture test sends an open message with its parameter, steps a frame so the popup is entered,
 * calls the view's handlers directly, and steps again before it looks at the popup list. Clearing
 * the message log and closing popups between cases keeps the counts and look-ups separate. The
 * last test works outside the fixture and starts its own program run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "game/lobby/LobbyRunFixture.h"
#include "game/rules/RuleBusLog.h"
#include "kinds/AssetKind.h"
#include "platform/engine/LogCapture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "rules/StatResearch.h"
#include "tables/ADS.h"
#include "tables/Define.h"
#include "tables/Reward.h"
#include "ui/UITool.h"
#include "rules/UIPopBoosterParam.h"
#include "ui/factory/UIPopBoosterState.h"
#include "ui/lobby/UIADDrone.h"
#include "ui/lobby/UIPopADDroneParam.h"
#include "ui/lobby/UIPopADDroneState.h"
#include "ui/lobby/UIPopATTGuide.h"
#include "ui/lobby/UITitleRunState.h"
#include "platform/engine/SceneManager.h"
#include "ui/text/UIText.h"
#include "userdata/Asset.h"
#include "userdata/RewardEtc.h"
#include "userdata/TimeBuff.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

using namespace lobbytest;

namespace {

// The shipped game in its running main world, with the player owning the no-ads perk where a test says so: the
// advert rules then answer at once, as they do after a watched advert.
class UIPopAdvertTest : public LobbyRunFixture {
protected:
    // The log is added once the base set-up has the game running, so messages sent before that are
    // not in it.
    void SetUp() override {
        LobbyRunFixture::SetUp();
        ui = testsupport::RuleUIBusLog::Add();
    }
    // The perk's key is read from the reward row, so the grant follows the table and not a key
    // written here.
    static void OwnNoAds() {
        User::AddEtc(Tables::Reward::Get("Reward_ETC_NoADS")->targetKey(), Tessary::BigNum(1), Contents::Shop);
    }
    static UserData::World& World() { return *User::data()->world(); }
    static int Left(WorldType type) { return World().GetBoosterLeftSec(type); }
    static int Charge(WorldType type) { return StatResearch::In()->GetBoosterChargeTime(type); }
    static int Max(WorldType type) { return StatResearch::In()->GetBoosterMaxTime(type); }
    // The booster charged that long ago with that many seconds.
    static void Booster(WorldType type, int chargedSeconds, int secondsAgo) {
        // Clearing first keeps the cases independent, since a charge adds to whatever time is
        // left. With zero seconds the work stops here, which is the never charged state.
        World().GetData(type).buff->Clear();
        if (chargedSeconds <= 0) return;
        World().ChargeAdBooster(type, chargedSeconds, chargedSeconds);
        // The time stamp counts milliseconds, so the seconds are widened to 64 bits and
        // multiplied. A charge of 600 made 100 seconds ago moves the stamp back by 100000 and
        // leaves 500 seconds.
        World().GetData(type).buff->ts -= static_cast<int64_t>(secondsAgo) * 1000;
    }
    // Searches the whole popup list, not just its top, and returns the first state of the type.
    // Tests read a null result as "not open".
    template <class TState>
    static TState* Open() {
        for (Tessary::BaseUISubState* popup : Popups())
            if (auto* state = dynamic_cast<TState*>(popup)) return state;
        return nullptr;
    }
    void OpenBooster(WorldType type) {
        Tessary::UIStateManager::Send("OpenUIPopBooster", UIPopBoosterParam::Create(type));
        Frames(1);
    }
    // Counts since the log was last cleared, so a test that repeats a step must clear it first to
    // get a count for that step alone.
    int Heard(const std::string& name) const {
        return static_cast<int>(std::count(ui->names.begin(), ui->names.end(), name));
    }

    testsupport::RuleUIBusLog* ui = nullptr;
};

TEST_F(UIPopAdvertTest, ABoosterChargeAddsToTheTimeLeftUpToTheMaximum) {
    OwnNoAds();
    const WorldType main = WorldType::Main;
    // If one charge filled the booster, every case below would end at the maximum and adding could
    // not be told from capping.
    ASSERT_GT(Max(main), Charge(main));
    struct Case {
        const char* what;
        int charged;
        int ago;
        int expected;
    };
    const int max = Max(main);
    const int charge = Charge(main);
    // Near the top, max - 10 seconds are left and one more charge would pass the limit, so the
    // result stops at max. In the run out case 700 seconds have passed on a charge of 600; the
    // missing 100 count as zero, not as a debt, and a full charge remains.
    for (const Case& c : {Case{"running", 600, 100, 500 + charge}, Case{"near the top", max, 10, max},
                          Case{"at the top", max, 0, max}, Case{"run out", 600, 700, charge},
                          Case{"never charged", 0, 0, charge}}) {
        SCOPED_TRACE(c.what);
        Booster(main, c.charged, c.ago);
        OpenBooster(main);
        UIPopBoosterState* booster = Open<UIPopBoosterState>();
        ASSERT_NE(booster, nullptr) << Said();
        UIPopBoosterView* view = booster->View();
        // Owning the perk makes the answer immediate, so the new time can be read on the next line
        // without stepping a frame.
        view->OnAdboosterTime();
        EXPECT_EQ(Left(main), c.expected);
        // The popup redraws at once through the booster broadcast.
        EXPECT_EQ(view->txtLeftTime->text(), UITool::TimeToTextAll(c.expected));
        EXPECT_FLOAT_EQ(view->timeSliderFront->value(), static_cast<float>(c.expected) / static_cast<float>(max));
        // The popup must be gone before the next case, because Open returns the first match and
        // would otherwise find this one again.
        view->OnCloseSelf();
        Frames(1);
    }
}

TEST_F(UIPopAdvertTest, TheBoosterExplainsItsWorldAndHidesTheNoAdsOfferFromItsOwner) {
    // Opened as a quest's quick move opens it, for an event world: plain table values, that world's text.
    OpenBooster(WorldType::GoldMine);
    UIPopBoosterState* booster = Open<UIPopBoosterState>();
    ASSERT_NE(booster, nullptr) << Said();
    UIPopBoosterView* view = booster->View();
    EXPECT_EQ(Max(WorldType::GoldMine), Tables::Define::GetWhole("ADS_BOOSTER_MAXTIME"));
    EXPECT_EQ(Charge(WorldType::GoldMine), Tables::Define::GetWhole("ADS_BOOSTER_TIME"));
    EXPECT_FLOAT_EQ(StatResearch::In()->GetBoosterProfit(WorldType::GoldMine),
                    Tables::Define::GetNumber("ADS_BOOSTER_PROFITRATE"));
    EXPECT_EQ(view->txtExplain->text(), Tessary::StringFormat::Format(StringEx::ToLang("Lo_Booster_ExplainEvent"),
                                                                       Tables::Define::GetNumber("ADS_BOOSTER_PROFITRATE")));
    EXPECT_EQ(view->txtLeftTime->text(), "");
    EXPECT_FLOAT_EQ(view->timeSliderFront->value(), 0.0f);
    EXPECT_FLOAT_EQ(view->cgAdPackage->alpha(), 1.0f);
    EXPECT_TRUE(view->cgAdPackage->blocksRaycasts());

    OwnNoAds();
    // The perk alone does not redraw a popup that is already open; this message is what the test
    // relies on to make it look again.
    Tessary::UIStateManager::Send("OnPurchasePackage");
    Frames(1);
    // The offer is hidden through its canvas group. Alpha zero by itself would leave an invisible
    // button that still catches taps, so the other two flags are checked as well.
    EXPECT_FLOAT_EQ(view->cgAdPackage->alpha(), 0.0f);
    EXPECT_FALSE(view->cgAdPackage->interactable());
    EXPECT_FALSE(view->cgAdPackage->blocksRaycasts());

    view->OnBtnSkipAllAd();
    Frames(1);
    EXPECT_EQ(Heard("OpenUIPopPackage"), 1);
}

TEST_F(UIPopAdvertTest, ABoosterForAnUnknownWorldTypeLogsAndCloses) {
    OpenBooster(static_cast<WorldType>(7));
    // OpenBooster has already stepped one frame; this second one lets the popup's own closing
    // reach the list.
    Frames(1);
    EXPECT_EQ(Open<UIPopBoosterState>(), nullptr);
    EXPECT_GE(Count("booster popup for world type 7"), 1);
}

TEST_F(UIPopAdvertTest, AWatchedDroneAdvertClosesTheOfferGrantsItsRewardAndShowsItAsItsRowSays) {
    OwnNoAds();
    const std::string key = "ADS_Main_Drone_1";  // 20 gems on the reward page
    auto* row = Tables::ADS::Get(key);
    ASSERT_NE(row, nullptr);
    struct Case {
        const char* display;
        int pages;
    };
    for (const Case& c : {Case{"Page", 1}, Case{"None", 0}}) {
        SCOPED_TRACE(c.display);
        // The shipped row, shown as the case says; its reward stays as it loaded.
        row->SetData({key, "", "Main", "Drone", "30", "Drone", "ADS", "0", "Reward_Asset_Gem", "20", "", "0", "", "0",
                      "", "0", c.display});
        // Read again in each case, because the gems granted by the case before stay with the
        // player.
        const int gems = User::data()->asset()->Get(AssetKind::Gem);
        ui->names.clear();
        ui->params.clear();
        Tessary::UIStateManager::Send("OpenUIPopDrone", UIPopADDroneParam::Create(key, nullptr));
        Frames(1);
        UIPopADDroneState* offer = Open<UIPopADDroneState>();
        ASSERT_NE(offer, nullptr) << Said();
        EXPECT_EQ(offer->View()->txtAmount->text(), row->rInfo.ToAmount());
        EXPECT_FALSE(offer->View()->txtReward->text().empty());
        offer->View()->OnClickBtn();
        Frames(1);
        EXPECT_EQ(Open<UIPopADDroneState>(), nullptr);
        EXPECT_EQ(User::data()->asset()->Get(AssetKind::Gem), gems + 20);
        EXPECT_EQ(Heard("OpenUIRewardPage"), c.pages);
        // The "Page" case leaves a reward page open. Clearing it gives the next case an empty
        // popup list.
        Tessary::UIStateManager::Send("ClearPopup");
        Frames(1);
    }
}

TEST_F(UIPopAdvertTest, ALateDroneAnswerGrantsItsRowOnceWithoutTheClosedPopupOrAGoneDrone) {
    const std::string key = "ADS_Main_Drone_1";
    const int gems = User::data()->asset()->Get(AssetKind::Gem);
    Tessary::UIStateManager::Send("OpenUIPopDrone", UIPopADDroneParam::Create(key, nullptr));
    Frames(1);
    ASSERT_NE(Open<UIPopADDroneState>(), nullptr);
    Open<UIPopADDroneState>()->View()->OnCloseSelf();
    Frames(1);
    // The parameter is back in its pool and may carry another offer now.
    UIPopADDroneParam* reused = UIPopADDroneParam::Create("ADS_Main_Drone_6", nullptr);
    // The answer is delivered by hand after the popup has closed. It carries its own copy of the
    // key and an empty weak reference in place of the drone, so the grant has neither the popup
    // nor its parameter to lean on. Exactly 20 gems more means that one grant was made.
    UIPopADDroneView::OnCompleteWatchAd(key, platform::WeakRef<UIADDrone>());
    Frames(1);
    EXPECT_EQ(User::data()->asset()->Get(AssetKind::Gem), gems + 20);
    EXPECT_EQ(reused->adKey, "ADS_Main_Drone_6");
    // No popup was opened with this parameter, so none will end its use; the test does that
    // itself.
    reused->OnExit();
}

// The title screen as the program shows it, before the connection check answers.
TEST(TrackingGuideTest, TheTitleOpensTheTrackingGuideStackedAndItsCloseRemovesIt) {
    testsupport::ProgramRun run{FRAME};
    run.Launch();
    ASSERT_TRUE(platform::SceneManager::LoadScene("Intro"));
    // Reads the current state afresh on each call and gives null while another state is current,
    // so it serves both as the wait condition and as access to the title.
    const auto title = [] {
        return dynamic_cast<UITitleRunState*>(Tessary::UIStateManager::Instance()->GetCurState());
    };
    ASSERT_TRUE(run.RunUntil([&] { return title() != nullptr; }));
    Tessary::UIStateManager::Send("OpenUIPopAttGuide");
    run.Step();
    // The guide is held as the title's current popup while the title stays the current state,
    // which is what stacked means here.
    auto* guide = dynamic_cast<UIPopATTGuideState*>(title()->CurPopup);
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->View(), nullptr);
    guide->View()->OnCloseSelf();
    run.Step();
    EXPECT_EQ(title()->CurPopup, nullptr);
    run.Shutdown();
}

}  // namespace
