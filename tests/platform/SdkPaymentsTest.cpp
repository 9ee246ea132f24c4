#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/StoreService.h"
#include "support/TempHome.h"

namespace {

using Rewarded = platform::AdsService::RewardedResult;
using Answer = platform::StoreService::PurchaseAnswer;

class SdkPaymentsTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
        platform::StaticRegistries::ResetAll();
    }
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
};

TEST_F(SdkPaymentsTest, ADesktopHasNoAdvertAndNoStore) {
    std::optional<Rewarded> shown;
    platform::AdsService::ShowRewardedVideo("ADS_SHOP", [&](Rewarded r) { shown = r; });
    EXPECT_EQ(shown, Rewarded::NoAdvert);
    EXPECT_EQ(platform::AdsService::lastPlacement(), "ADS_SHOP");

    std::optional<Answer> bought;
    std::string reason;
    platform::StoreService::Purchase("gem_pack", [&](Answer a, const std::string& id, const std::string& why) {
        bought = a;
        reason = why;
        EXPECT_EQ(id, "gem_pack");
    });
    EXPECT_EQ(bought, Answer::Failed);
    EXPECT_EQ(reason, "store not available here");
}

TEST_F(SdkPaymentsTest, TestsScriptEveryAnswerEvenNone) {
    std::vector<Rewarded> shown;
    platform::AdsService::ScriptRewardedResult(Rewarded::Earned);
    platform::AdsService::ShowRewardedVideo("A", [&](Rewarded r) { shown.push_back(r); });
    platform::AdsService::ScriptRewardedResult(Rewarded::NotEarned);
    platform::AdsService::service().readiness(platform::SdkReadiness::AfterFrames(2));
    platform::AdsService::ShowRewardedVideo("A", [&](Rewarded r) { shown.push_back(r); });
    EXPECT_EQ(shown, (std::vector<Rewarded>{Rewarded::Earned}));
    engine->StepFrames(2);
    EXPECT_EQ(shown, (std::vector<Rewarded>{Rewarded::Earned, Rewarded::NotEarned}));

    std::vector<Answer> bought;
    platform::StoreService::ScriptPurchaseAnswer(Answer::Restore);
    platform::StoreService::Purchase("p",
                                     [&](Answer a, const std::string&, const std::string&) { bought.push_back(a); });
    platform::StoreService::service().readiness(platform::SdkReadiness::Never());
    platform::StoreService::Purchase("p",
                                     [&](Answer a, const std::string&, const std::string&) { bought.push_back(a); });
    engine->StepFrames(5);
    EXPECT_EQ(bought, (std::vector<Answer>{Answer::Restore}));
}

TEST_F(SdkPaymentsTest, RemoteEntriesComeFromTheDataFolderFileReadAfresh) {
    testsupport::TempHome home;
    EXPECT_EQ(platform::AnalyticsService::GetRemoteConfigValue("COUPON_A"), std::nullopt);  // no file
    const auto path = platform::Application::persistentDataPath() / "remote-config.json";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << R"({"COUPON_A": {"Gem": 5}, "COUPON_B": "{\"Hammer\":1}"})";
    EXPECT_EQ(platform::AnalyticsService::GetRemoteConfigValue("COUPON_A"), std::optional<std::string>(R"({"Gem":5})"));
    EXPECT_EQ(platform::AnalyticsService::GetRemoteConfigValue("COUPON_B"),
              std::optional<std::string>(R"({"Hammer":1})"));
    EXPECT_EQ(platform::AnalyticsService::GetRemoteConfigValue("COUPON_C"), std::nullopt);
    std::ofstream(path) << "[1, 2";  // broken: no entries
    EXPECT_EQ(platform::AnalyticsService::GetRemoteConfigValue("COUPON_A"), std::nullopt);
}

}  // namespace
