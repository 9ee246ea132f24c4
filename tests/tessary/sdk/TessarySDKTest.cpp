/*
 * Checks the settings that TessarySDK serves, first as loaded from the asset and then with
 * environment variables set. Reload drops both the loaded resources and the singletons, so each
 * test starts from freshly loaded settings. TearDown removes the variables before it reloads,
 * which keeps one test's identifiers out of the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Tessary/SDK/TessarySDK.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Resources.h"

namespace {

class TessarySDKTest : public ::testing::Test {
protected:
    void SetUp() override { Reload(); }
    void TearDown() override {
        ::unsetenv("SCRAPLINE_SDK_FACEBOOK_APP_ID");
        ::unsetenv("SCRAPLINE_SDK_DATABASE_URL");
        Reload();
    }
    static void Reload() {
        platform::Resources::Reset();
        Tessary::SingletonRegistry::ResetAll();
    }
};

TEST_F(TessarySDKTest, TheShippedAssetHoldsNoIdentifierAndKeepsTheBannerDefaults) {
    // An assertion and not an expectation, because the checks below have no meaning without a
    // loaded instance.
    ASSERT_NE(Tessary::TessarySDK::Instance(), nullptr);
    using Tessary::TessarySDK;
    EXPECT_EQ(TessarySDK::Facebook().appId, "");
    EXPECT_EQ(TessarySDK::FirebaseDatabase().databaseUrl, "");
    EXPECT_EQ(TessarySDK::MaxApplovin().maxSdkID, "");
    EXPECT_EQ(TessarySDK::MaxApplovin().aosRewardedUnitID, "");
    EXPECT_EQ(TessarySDK::Admob().aosBannerUnitID, "");
    EXPECT_EQ(TessarySDK::Admob().bannerSize, Tessary::SDKAdmobSettings::BannerSize::SmartBanner);
    EXPECT_EQ(TessarySDK::Admob().bannerPosition, Tessary::SDKAdmobSettings::BannerPosition::Bottom);
    EXPECT_TRUE(TessarySDK::IDFA().skAdNetworkIds.empty());
}

TEST_F(TessarySDKTest, AnIdentifierMayComeFromTheEnvironment) {
    ::setenv("SCRAPLINE_SDK_FACEBOOK_APP_ID", "1234", 1);
    ::setenv("SCRAPLINE_SDK_DATABASE_URL", "", 1);  // empty: the asset's value stays
    // The set variable wins over the empty identifier that the asset holds.
    EXPECT_EQ(Tessary::TessarySDK::Facebook().appId, "1234");
    EXPECT_EQ(Tessary::TessarySDK::FirebaseDatabase().databaseUrl, "");
}

}  // namespace
