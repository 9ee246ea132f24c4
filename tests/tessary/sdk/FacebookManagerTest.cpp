/*
 * Checks how FacebookManager reacts to the application pausing and resuming, using a social
 * service whose readiness the test controls. The fixture resets singletons around each test and
 * drops the engine before the registries.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Tessary/SDK/FacebookManager.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/SocialService.h"

namespace {

class FacebookManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Tessary::SingletonRegistry::ResetAll(); }
    void TearDown() override {
        engine.reset();
        Tessary::SingletonRegistry::ResetAll();
        platform::StaticRegistries::ResetAll();
    }
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
};

TEST_F(FacebookManagerTest, AResumeActivatesTheAppOrStartsTheSdkAgainWhenItNeverFinished) {
    auto* manager = Tessary::FacebookManager::Instance();
    platform::SocialService::service().readiness(platform::SdkReadiness::Never());
    manager->Initialize();
    EXPECT_FALSE(manager->isInitialized());

    // Only the service's answer changes here; Initialize is not called again, so the later success
    // has to come from the resume.
    platform::SocialService::service().readiness(platform::SdkReadiness::AtOnce());
    engine->SendApplicationPause(true);
    EXPECT_FALSE(manager->isInitialized());  // a pause itself does nothing
    engine->SendApplicationPause(false);
    EXPECT_TRUE(manager->isInitialized());
    EXPECT_EQ(platform::SocialService::activations(), 1);

    // With the SDK already up, a second resume just adds one activation, from 1 to 2.
    engine->SendApplicationPause(true);
    engine->SendApplicationPause(false);
    EXPECT_EQ(platform::SocialService::activations(), 2);
}

}  // namespace
