/*
 * Runs rewarded adverts against a scripted advert service and checks what each request leaves
 * behind: the answer to the caller, the player's watched count, the loading overlay, the toasts
 * and the analytics events. Most tests start the service with an outcome or with no advert ready,
 * make a request, and move time on to just before and then exactly onto a deadline. Reading the
 * events also clears them, so each reading covers what happened since the one before.
 */
#include "services/AdsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/SDK/FirebaseManager.h"
#include "flow/UILoading.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/AnalyticsRecord.h"
#include "platform/storage/Preferences.h"
#include "rules/Logic_Purchase.h"
#include "support/FakePayments.h"
#include "support/FakeRewardNeighbours.h"
#include "support/TempHome.h"
#include "ui/lobby/UIManager.h"
#include "userdata/PlayInfo.h"

namespace {

using Json = nlohmann::ordered_json;
using Lines = std::vector<std::string>;
using Showing = platform::AdsService::Showing;

// A player with records, the UI manager's loading overlay, analytics on and recorded.
class AdsManagerTest : public rewardtest::PaymentRulesTest {
protected:
    // The base fixture comes first, and the temporary home is in place before any analytics are
    // read. The closing call to Taken() throws away events recorded during the setup, so a test's
    // first reading holds its own events alone.
    void SetUp() override {
        PaymentRulesTest::SetUp();
        home = std::make_unique<testsupport::TempHome>();
        GameConfig::Instance()->EnableLogEvent = true;
        (void)Tessary::FirebaseManager::Instance();
        auto* root = platform::GameObject::Create("UIManager");
        // The lambda runs at once and its result goes both to the UI manager's field and to the
        // fixture's pointer, so the tests watch the very overlay that the game code shows and
        // hides.
        root->AddComponent<UIManager>()->Loading = loading = [&] {
            auto* object = platform::GameObject::Create("Loading");
            object->transform()->SetParent(root->transform(), false);
            UILoading* made = object->AddComponent<UILoading>();
            auto* overlay = platform::GameObject::Create("Overlay");
            overlay->transform()->SetParent(object->transform(), false);
            overlay->SetActive(false);
            made->objLoading = overlay;
            return made;
        }();
        (void)Taken();
    }
    void TearDown() override {
        // One test stops game time by setting the scale to 0. The scale is global, so it is put
        // back here for the tests that follow.
        platform::Time::timeScale(1.0f);
        home.reset();
        PaymentRulesTest::TearDown();
    }

    // The analytics service's events since the last call, by outgoing name; a failure or watch with its network.
    Lines Taken() {
        // Events still waiting in memory must reach the file before it is read.
        platform::AnalyticsRecord::Flush();
        const auto path = platform::Application::persistentDataPath() / platform::AnalyticsRecord::FILE_NAME;
        Lines out;
        {
            // The inner scope closes the stream before the file is removed. If no file exists, the
            // stream does not open, the loop ends at once and the list stays empty.
            std::ifstream in(path);
            for (std::string text; std::getline(in, text);) {
                const Json line = Json::parse(text);
                if (line["sink"] != "analytics" || line["kind"] != "event") continue;
                std::string name = line["name"];
                for (const Json& p : line.value("parameters", Json::array())) {
                    // An ad_impression whose ad_source is TestNetwork becomes
                    // "ad_impression:TestNetwork". An event with neither parameter keeps its bare
                    // name.
                    if (p["name"] == "ads_network" || p["name"] == "ad_source") name += ":" + p["value"].get<std::string>();
                }
                out.push_back(name);
            }
        }
        std::filesystem::remove(path);
        return out;
    }
    // Answers are appended, so the list shows how many came as well as what they were; an empty
    // list means that the caller was not answered.
    std::function<void(eResult)> Record() {
        return [this](eResult r) { results.push_back(r); };
    }
    bool OverlayShown() const { return loading->IsShown(); }
    int64_t Watched() const { return Core().playInfo()->totalAD; }

    std::unique_ptr<testsupport::TempHome> home;
    UILoading* loading = nullptr;
    std::vector<eResult> results;
};

TEST_F(AdsManagerTest, AnAdvertReadyAfterThreeSecondsIsShownAtTheThirdCheckUnderTheOverlay) {
    paytest::StartAdverts(std::nullopt);
    AdsManager::ShowRewardVideoAds("SHOP_GEM_MAIN", Record());
    EXPECT_TRUE(OverlayShown());
    Seconds(2.5);
    // The advert becomes ready at 2.5 s, between two checks. Readiness is looked at once a second,
    // so nothing is shown at 2.75 s and the advert appears at 3 s.
    platform::AdsService::ScriptAdvert(Showing::Earned, {"TestNetwork", 0.015, "", ""});
    Seconds(0.25);
    EXPECT_EQ(platform::AdsService::showRequests(), 0);
    Seconds(0.25);  // 3 s: the third check
    EXPECT_EQ(platform::AdsService::showRequests(), 1);
    EXPECT_EQ(results, (std::vector<eResult>{eResult::Success}));
    EXPECT_EQ(Watched(), 1);
    EXPECT_EQ(Taken(), (Lines{"advertisement_try", "advertisement_watch:TestNetwork", "et_adsview_1",
                              "ad_impression:TestNetwork"}));
    // The overlay of the wait ends by its own time-out, 12 s after the request.
    Seconds(8.75);
    // 3 + 8.75 = 11.75 s after the request, just short of the time-out; the next quarter second
    // completes the 12.
    EXPECT_TRUE(OverlayShown());
    Seconds(0.25);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(rewardtest::Toasts().empty());
}

TEST_F(AdsManagerTest, ASecondRequestEndsTheFirstWaitAndOnlyItIsAnswered) {
    paytest::StartAdverts(std::nullopt);
    std::vector<std::string> answered;
    // Reports any result, even a failure, so the first request cannot end unnoticed.
    AdsManager::ShowRewardVideoAds("FIRST", [&](eResult) { answered.push_back("first"); });
    Seconds(5);
    AdsManager::ShowRewardVideoAds("SECOND", [&](eResult r) {
        answered.push_back(r == eResult::Failure ? "second failed" : "second");
    });
    // 5 + 9.75 = 14.75 s in all. The first wait would have ended at 10 s, and the second ends 10 s
    // after its own start, at 15 s.
    Seconds(9.75);  // past the first wait's end
    EXPECT_TRUE(answered.empty());
    Seconds(0.25);
    EXPECT_EQ(answered, (Lines{"second failed"}));
    EXPECT_EQ(rewardtest::Toasts(), ToastKeys({"Lo_AD_NotReady"}));
    // Both requests count as tries, but the replaced one leaves no failure event behind.
    EXPECT_EQ(Taken(), (Lines{"advertisement_try", "advertisement_try", "advertisement_fail:AdIsNotReady"}));
}

TEST_F(AdsManagerTest, TheFirstAndTheTenthWatchedAdvertsAreMilestones) {
    paytest::StartAdverts(Showing::Earned);
    // The advert is ready from the start, so each request is answered inside its own call and no
    // time has to pass.
    for (int i = 0; i < 10; ++i) AdsManager::ShowRewardVideoAds("SHOP_GEM_MAIN", Record());
    EXPECT_EQ(Watched(), 10);
    EXPECT_EQ(results, std::vector<eResult>(10, eResult::Success));
    Lines milestones;
    for (const std::string& name : Taken())
        if (name.rfind("et_adsview", 0) == 0) milestones.push_back(name);
    EXPECT_EQ(milestones, (Lines{"et_adsview_1", "et_adsview_10"}));
}

TEST_F(AdsManagerTest, AnAdvertClosedEarlyFailsWithItsNetworkAndHidesTheOverlay) {
    paytest::StartAdverts(Showing::Closed, {"EarlyNet", 0.0, "", ""});
    // The overlay is put up by hand because an advert that is ready needs no wait. Finding it gone
    // afterwards then proves that the early close took it down.
    loading->Show(12.0f, nullptr);
    AdsManager::ShowRewardVideoAds("SHOP_GEM_MAIN", Record());
    EXPECT_EQ(results, (std::vector<eResult>{eResult::Failure}));
    EXPECT_EQ(Watched(), 0);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Taken(), (Lines{"advertisement_try", "advertisement_fail:EarlyNet"}));
}

TEST_F(AdsManagerTest, AnAdvertThatFailsToDisplayAnswersFailureAtOnceAndHidesTheOverlay) {
    paytest::StartAdverts(Showing::DisplayFails);
    loading->Show(12.0f, nullptr);
    AdsManager::ShowRewardVideoAds("SHOP_GEM_MAIN", Record());
    EXPECT_EQ(results, (std::vector<eResult>{eResult::Failure}));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Taken(), (Lines{"advertisement_try"}));  // nothing was shown, so nothing failed to watch
    // One load belongs to the start and at least one more follows the failed display.
    EXPECT_GE(platform::AdsService::loadRequests(), 2);  // the next one is asked for
}

TEST_F(AdsManagerTest, WithLoggingOffNoImpressionRecordGoesOut) {
    // Turning logging off silences the events alone: the reward and the watched count below come
    // out as usual.
    GameConfig::Instance()->EnableLogEvent = false;
    paytest::StartAdverts(Showing::Earned);
    AdsManager::ShowRewardVideoAds("SHOP_GEM_MAIN", Record());
    EXPECT_EQ(results, (std::vector<eResult>{eResult::Success}));
    EXPECT_EQ(Watched(), 1);
    EXPECT_TRUE(Taken().empty());
}

TEST_F(AdsManagerTest, TheDesktopFailsAfterTenSecondsOfRealTimeEvenPausedAndTheShopHearsNothing) {
    Connect(platform::ReachabilityStatus::Verified);
    paytest::StartAdverts(std::nullopt);  // no SDK key on a desktop: the same road
    // Game time stands still from here, so a wait measured in scaled time would not end. The
    // overlay goes at 10 s, ahead of its own 12 s time-out.
    platform::Time::timeScale(0.0f);
    Logic_Purchase::OnAdsPurchase("SHOP_GEM_MAIN", Record());
    EXPECT_TRUE(OverlayShown());
    Seconds(9.75);
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(rewardtest::Toasts().empty());
    Seconds(0.25);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(rewardtest::Toasts(), ToastKeys({"Lo_AD_NotReady"}));
    // The shop does not pass the failure on to its caller; the player learns of it from the toast.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Taken(), (Lines{"advertisement_try", "advertisement_fail:AdIsNotReady"}));
}

TEST_F(AdsManagerTest, WithoutAProviderEachRequestIsGrantedAfterHalfASecondWithAWarning) {
    platform::LogCapture log;
    // No advert service was started, so the manager grants the reward itself. The answer comes at
    // 0.5 s, not at once, and the watch is recorded under the network name LocalAds with no
    // advertisement_try before it.
    AdsManager::ShowRewardVideoAds("SHOP_GEM_MAIN", Record());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "No advert provider yet"));
    Seconds(0.25);
    EXPECT_TRUE(results.empty());
    Seconds(0.25);
    EXPECT_EQ(results, (std::vector<eResult>{eResult::Success}));
    EXPECT_EQ(Watched(), 1);
    EXPECT_EQ(Taken(), (Lines{"advertisement_watch:LocalAds", "et_adsview_1", "ad_impression:LocalAds"}));
}

TEST_F(AdsManagerTest, RevenueAddsUpPerStepUntilItsThresholdSendsAnEventAndStartsAgain) {
    // The running sum is kept in the preferences under a key that ends in the step's number, so
    // each step has its own sum and its own threshold.
    AdsManager::SetEventTotalAdsRevenue(0.06, 1);
    EXPECT_TRUE(Taken().empty());
    EXPECT_FLOAT_EQ(platform::Preferences::Shared().GetFloat("Ad_revenue_1"), 0.06f);
    AdsManager::SetEventTotalAdsRevenue(0.05, 1);  // 0.11 reaches 1 x 0.1
    EXPECT_EQ(Taken(), (Lines{"Ad_revenue_1"}));
    // The sum restarts at zero; the 0.01 above the threshold is not carried over.
    EXPECT_FLOAT_EQ(platform::Preferences::Shared().GetFloat("Ad_revenue_1"), 0.0f);
    AdsManager::SetEventTotalAdsRevenue(0.11, 2);  // below 2 x 0.1
    EXPECT_TRUE(Taken().empty());
}

}  // namespace
