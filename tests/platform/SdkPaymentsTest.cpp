/*
 * Runs the advert, store and remote-configuration services on a desktop and compares what they
 * call back with an expected list. A test sets its listener and any scripted outcome first, then
 * starts the service and makes requests, while the callbacks append to a local record whose order
 * is compared afterwards. The services are reached through static calls, so their state outlives a
 * test body and the fixture resets it. Readiness decides whether an answer comes inside the call
 * or in a later engine frame.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/StoreService.h"
#include "support/TempHome.h"

namespace {

using Ads = platform::AdsService;
using Store = platform::StoreService;

class SdkPaymentsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The engine goes first, so nothing it does while being destroyed runs against registries
        // that were already reset.
        engine.reset();
        platform::StaticRegistries::ResetAll();
    }
    // Held by pointer so that TearDown can destroy it ahead of the reset.
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
};

TEST_F(SdkPaymentsTest, ADesktopHasNoAdvertAndNoStore) {
    std::vector<std::string> heard;
    Ads::Listener listener;
    listener.loaded = [&](const std::string&, const platform::AdInfo&) { heard.push_back("loaded"); };
    listener.loadFailed = [&](const std::string&, int) { heard.push_back("loadFailed"); };
    listener.displayFailed = [&](const std::string&, int, const platform::AdInfo&) { heard.push_back("displayFailed"); };
    Ads::SetRewardedListener(listener);
    bool started = false;
    Ads::InitializeSdk([&] { started = true; });
    EXPECT_FALSE(started);  // no key, no start
    Ads::SetSdkKey("key");
    // The same call with a key set runs its callback before it returns, so no frame is stepped
    // here.
    Ads::InitializeSdk([&] { started = true; });
    EXPECT_TRUE(started);
    Ads::LoadRewardedAd("unit");
    EXPECT_FALSE(Ads::IsRewardedAdReady("unit"));
    EXPECT_TRUE(heard.empty());  // the load stays open
    Ads::ShowRewardedAd("unit");
    EXPECT_EQ(heard, (std::vector<std::string>{"displayFailed"}));

    std::string failed;
    Store::Listener store;
    store.initializeFailed = [&](const std::string& reason) { failed = reason; };
    std::vector<Store::FailureReason> purchaseFailures;
    store.purchaseFailed = [&](const Store::Product& p, Store::FailureReason r) {
        EXPECT_EQ(p.id, "gem_pack");
        purchaseFailures.push_back(r);
    };
    // The product also carries a store-specific id, g.gem_pack, but the failure callback sees the
    // catalogue id gem_pack.
    Store::Initialize({{"gem_pack", "Consumable", {{"GooglePlay", "g.gem_pack"}}}}, store);
    // A refusal counts as an answer: isAnswered turns true while isInitialized stays false, and a
    // later purchase is still reported through the listener.
    EXPECT_TRUE(Store::isAnswered());
    EXPECT_FALSE(Store::isInitialized());
    EXPECT_EQ(failed, "no store on this desktop");
    Store::InitiatePurchase("gem_pack");
    EXPECT_EQ(purchaseFailures, (std::vector<Store::FailureReason>{Store::FailureReason::PurchasingUnavailable}));
}

TEST_F(SdkPaymentsTest, AScriptedAdvertPlaysItsNotificationsWhenTheReadinessSays) {
    std::vector<std::string> heard;
    Ads::Listener listener;
    // The four callbacks share one type, so pointers to members let a single loop fill them.
    for (auto [slot, name] : {std::pair{&Ads::Listener::displayed, "displayed"},
                              std::pair{&Ads::Listener::rewardReceived, "reward"},
                              std::pair{&Ads::Listener::revenuePaid, "revenue"},
                              std::pair{&Ads::Listener::hidden, "hidden"}}) {
        // The name is copied into the callback, since the loop's variable is gone by the time the
        // advert plays.
        listener.*slot = [&heard, name = name](const std::string& unit, const platform::AdInfo& info) {
            heard.push_back(std::string(name) + ":" + unit + ":" + info.NetworkName + ":" + info.AdFormat);
        };
    }
    Ads::SetRewardedListener(listener);
    Ads::SetSdkKey("key");
    Ads::InitializeSdk(nullptr);
    // The last two fields are scripted empty, yet the callbacks report REWARDED as the format, so
    // the service fills that in.
    Ads::ScriptAdvert(Ads::Showing::Earned, {"Net", 0.02, "", ""});
    // Set after InitializeSdk, so the delay falls on the showing: frame 1 stays silent and frame 2
    // brings the four notices together.
    Ads::service().readiness(platform::SdkReadiness::AfterFrames(2));
    ASSERT_TRUE(Ads::IsRewardedAdReady("unit"));
    Ads::ShowRewardedAd("unit");
    engine->StepFrame();
    EXPECT_TRUE(heard.empty());
    engine->StepFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"displayed:unit:Net:REWARDED", "reward:unit:Net:REWARDED",
                                               "revenue:unit:Net:REWARDED", "hidden:unit:Net:REWARDED"}));
    heard.clear();
    Ads::service().readiness(platform::SdkReadiness::AtOnce());
    Ads::ScriptAdvert(Ads::Showing::Closed, {"Net", 0, "", ""});
    Ads::ShowRewardedAd("unit");
    EXPECT_EQ(heard, (std::vector<std::string>{"displayed:unit:Net:REWARDED", "hidden:unit:Net:REWARDED"}));
}

TEST_F(SdkPaymentsTest, AScriptedStoreListsDeliversFailsAndRestores) {
    std::vector<std::string> heard;
    // Captured by reference, so changing it between deliveries changes what the listener answers
    // next.
    Store::Processing processing = Store::Processing::Complete;
    Store::Listener listener;
    listener.initialized = [&](const std::vector<Store::Product>& products) {
        for (const auto& p : products) heard.push_back("listed:" + p.id);
    };
    listener.processPurchase = [&](const Store::Product& p) {
        heard.push_back("delivered:" + p.id);
        return processing;
    };
    listener.purchaseFailed = [&](const Store::Product& p, Store::FailureReason r) {
        heard.push_back("failed:" + p.id + (r == Store::FailureReason::UserCancelled ? ":cancelled" : ""));
    };
    // The script offers a and z while the catalogue asks for a and b; just a is in both, so it
    // alone is listed.
    Store::ScriptStore({{"a", "Consumable", true, "$1.00", 1.0, "USD"}, {"z", "Consumable", true, "", 0, "USD"}});
    Store::ScriptRestored({"a"});
    Store::Initialize({{"a", "Consumable", {}}, {"b", "Consumable", {}}}, listener);
    Store::InitiatePurchase("a");
    Store::ScriptPurchaseFailure(Store::FailureReason::UserCancelled);
    Store::InitiatePurchase("a");
    // From here deliveries stay pending: b, then the restored a. The first delivery of a was
    // answered Complete and left nothing behind.
    processing = Store::Processing::Pending;
    Store::Deliver("b");
    bool restored = false;
    Store::RestoreTransactions([&](bool ran) { restored = ran; });
    EXPECT_TRUE(restored);
    EXPECT_EQ(heard, (std::vector<std::string>{"listed:a", "delivered:a", "failed:a:cancelled", "delivered:b",
                                               "delivered:a"}));
    EXPECT_EQ(Store::pendingTransactions(), (std::vector<std::string>{"b", "a"}));
    // The purchase that was cancelled counts as a request; Deliver and the restore do not.
    EXPECT_EQ(Store::purchaseRequests(), 2);
}

TEST_F(SdkPaymentsTest, RemoteEntriesComeFromTheDataFolderFileReadAfresh) {
    testsupport::TempHome home;
    EXPECT_EQ(platform::AnalyticsService::GetRemoteConfigValue("COUPON_A"), std::nullopt);  // no file
    const auto path = platform::Application::persistentDataPath() / "remote-config.json";
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next read. An object value comes back as compact JSON, a string value as its unescaped
    // content.
    std::ofstream(path) << R"({"COUPON_A": {"Gem": 5}, "COUPON_B": "{\"Hammer\":1}"})";
    EXPECT_EQ(platform::AnalyticsService::GetRemoteConfigValue("COUPON_A"), std::optional<std::string>(R"({"Gem":5})"));
    EXPECT_EQ(platform::AnalyticsService::GetRemoteConfigValue("COUPON_B"),
              std::optional<std::string>(R"({"Hammer":1})"));
    EXPECT_EQ(platform::AnalyticsService::GetRemoteConfigValue("COUPON_C"), std::nullopt);
    std::ofstream(path) << "[1, 2";  // broken: no entries
    EXPECT_EQ(platform::AnalyticsService::GetRemoteConfigValue("COUPON_A"), std::nullopt);
}

}  // namespace
