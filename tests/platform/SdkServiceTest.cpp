/*
 * Checks when SDK services answer: inside the call by default, after a set number of engine
 * frames, or not at all. Readiness is set on a service before the request, and stepping the engine
 * then brings the answer due. Requests still waiting belong to the current engine, so replacing it
 * discards them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/NotificationService.h"
#include "platform/sdk/StoreService.h"

namespace {

class SdkServiceTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
        platform::StaticRegistries::ResetAll();
    }
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
};

TEST_F(SdkServiceTest, AnswersAtOnceAfterItsFramesOrNeverAndTellTheTruth) {
    int answers = 0;
    bool granted = false;
    platform::NotificationService::RequestPermission([&](bool g) {
        granted = g;
        ++answers;
    });
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(granted);  // the desktop asks no permission

    platform::StoreService::service().readiness(platform::SdkReadiness::AfterFrames(3));
    std::string failed;
    platform::StoreService::Listener store;
    store.initializeFailed = [&](const std::string& reason) { failed = reason; };
    platform::StoreService::Initialize({{"gem_pack", "Consumable", {}}}, store);
    // Two of the three frames leave the request open; the third answers it with the refusal.
    engine->StepFrames(2);
    EXPECT_FALSE(platform::StoreService::isAnswered());
    engine->StepFrame();
    EXPECT_TRUE(platform::StoreService::isAnswered());
    EXPECT_EQ(failed, platform::StoreService::NO_STORE);

    platform::GameServices::service().readiness(platform::SdkReadiness::Never());
    // Starts true so that a refusal would be visible as a change to false.
    bool signedIn = true;
    platform::GameServices::SignIn([&](bool s) { signedIn = s; });
    engine->StepFrames(100);
    EXPECT_TRUE(signedIn);  // still no answer
    // A request that will not be answered is not counted as pending.
    EXPECT_EQ(platform::SdkService::pendingAnswers(), 0u);
}

TEST_F(SdkServiceTest, ANewEngineDropsWhatAnEarlierOneStillWaitedFor) {
    platform::GameServices::service().readiness(platform::SdkReadiness::AfterFrames(2));
    bool answered = false;
    platform::GameServices::SignIn([&](bool) { answered = true; });
    // The new engine is built before the assignment destroys the old one. Five frames are more
    // than the two the request needed.
    engine = std::make_unique<platform::Engine>();
    engine->StepFrames(5);
    EXPECT_FALSE(answered);
}

}  // namespace
