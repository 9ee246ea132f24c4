/*
 * Drives FirebaseManager against a scripted analytics service, stepping engine frames to see when
 * it becomes ready. Readiness needs two independent results, the activated remote config and the
 * install id, and the tests delay, fail or withhold each of them. Scripts and readiness settings
 * go in before Initialize, because that call starts the work. Restart gives a test a second run in
 * the same body, with singletons and registries reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Tessary/SDK/FirebaseManager.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AnalyticsService.h"
#include "support/TempHome.h"

namespace {

using Tessary::FirebaseManager;
using platform::AnalyticsService;
using Answer = AnalyticsService::FetchAnswer;
using End = AnalyticsService::FetchEnd;
using Status = AnalyticsService::LastFetchStatus;

class FirebaseManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Tessary::SingletonRegistry::ResetAll(); }
    void TearDown() override {
        engine.reset();
        Tessary::SingletonRegistry::ResetAll();
        platform::StaticRegistries::ResetAll();
    }
    FirebaseManager& Manager() { return *FirebaseManager::Instance(); }
    // A new run: a fresh engine and service, the same player folder.
    void Restart() {
        // The old engine is destroyed explicitly first; assigning the new one alone would
        // construct it while the old one still existed.
        engine.reset();
        Tessary::SingletonRegistry::ResetAll();
        platform::StaticRegistries::ResetAll();
        platform::Application::SetHome(home.folder);
        engine = std::make_unique<platform::Engine>();
    }
    // Steps tenth-of-a-second frames until the service has been asked for `fetches` fetches; the real seconds
    // that took.
    double SecondsUntilFetch(int fetches) {
        const double start = platform::Time::realtimeSinceStartupAsDouble();
        // Gives up after 2000 frames, 200 seconds at 0.1 each, so a fetch that never comes shows
        // up as a wrong duration and not as a hang. If the count is already reached, no frame is
        // stepped.
        for (int i = 0; i < 2000 && AnalyticsService::fetchCount() < fetches; ++i) engine->StepFrame(0.1);
        return platform::Time::realtimeSinceStartupAsDouble() - start;
    }

    // Declared before the engine, so it is destroyed after it.
    testsupport::TempHome home;
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
};

TEST_F(FirebaseManagerTest, ReadyOnlyOnceBothTheActivationAndTheIdHaveArrivedInEitherOrder) {
    struct Case {
        int configFrames;
        int idFrames;
    };
    // The first case lets the config arrive ahead of the id, the second the id ahead of the
    // config.
    for (const Case c : {Case{1, 6}, Case{6, 1}}) {
        SCOPED_TRACE(c.configFrames);
        AnalyticsService::service().readiness(platform::SdkReadiness::AfterFrames(c.configFrames));
        AnalyticsService::instanceIdService().readiness(platform::SdkReadiness::AfterFrames(c.idFrames));
        Manager().Initialize();
        bool sawHalf = false;
        for (int i = 0; i < 40 && !Manager().IsInitialized(); ++i) {
            engine->StepFrame();
            const bool configured = Manager().RemoteConfigStatus() == Tessary::RemoteConfigStatus::Initialized;
            const bool identified = !Manager().UserID().empty();
            // True only while exactly one of the two has arrived, which is the state in which the
            // manager must still report not ready.
            if (configured != identified) {
                sawHalf = true;
                EXPECT_FALSE(Manager().IsInitialized());
            }
        }
        // Without this, a run in which both arrived in the same frame would pass without the check
        // inside the loop ever being made.
        EXPECT_TRUE(sawHalf);
        EXPECT_TRUE(Manager().IsInitialized());
        EXPECT_EQ(Manager().UserID(), AnalyticsService::installId());
        EXPECT_EQ(AnalyticsService::lastCacheAge(), 0);  // always from the service
        Restart();
    }
}

TEST_F(FirebaseManagerTest, AFetchThatFailsOrStaysPendingNeverMakesItReadyAndIsNotRetried) {
    for (const Status status : {Status::Failure, Status::Pending}) {
        // The fetch itself ends as Completed and only its status is bad. That is a different path
        // from a Faulted or Canceled end, which does lead to retries.
        AnalyticsService::ScriptFetchAnswers({Answer{End::Completed, status}});
        Manager().Initialize();
        // 1200 frames of 0.1 make 120 seconds, twice the longest retry pause of 60, so a retry
        // would have shown in the fetch count.
        engine->StepFrames(1200, 0.1);
        EXPECT_EQ(Manager().RemoteConfigStatus(), Tessary::RemoteConfigStatus::NotInitialized);
        EXPECT_FALSE(Manager().IsInitialized());
        // The id arrives regardless of how the fetch went.
        EXPECT_FALSE(Manager().UserID().empty());
        EXPECT_EQ(AnalyticsService::fetchCount(), 1);
        Restart();
    }
}

TEST_F(FirebaseManagerTest, ACancelledOrFaultedFetchStartsOverFromTheDefaultsOnADoublingPause) {
    std::vector<Answer> answers;
    // Four faults, one cancellation and three more faults make eight bad answers, so the ninth
    // fetch is the first to succeed. The cancellation sits in the middle to show that it continues
    // the same doubling and does not reset it.
    for (int i = 0; i < 4; ++i) answers.push_back({End::Faulted, Status::Success});
    answers.push_back({End::Canceled, Status::Success});
    for (int i = 0; i < 3; ++i) answers.push_back({End::Faulted, Status::Success});
    AnalyticsService::ScriptFetchAnswers(answers);  // then a success
    Manager().Initialize();
    ASSERT_EQ(AnalyticsService::fetchCount(), 1);
    std::vector<double> pauses;
    for (int fetch = 2; fetch <= 9; ++fetch) {
        pauses.push_back(SecondsUntilFetch(fetch));
        // Skipped for the ninth fetch, since its success may already have made the manager ready.
        if (fetch < 9) {
            EXPECT_FALSE(Manager().IsInitialized());
        }
    }
    // Eight pauses lie between nine fetches. The pause doubles from 1 to 32, and the next one is
    // held at 60 where doubling would give 64.
    const std::vector<double> expected = {1, 2, 4, 8, 16, 32, 60, 60};
    ASSERT_EQ(pauses.size(), expected.size());
    // Time moves in steps of 0.1, so a pause can be seen up to one frame late; 0.15 allows for
    // that.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(pauses[i], expected[i], 0.15) << i;
    EXPECT_EQ(AnalyticsService::defaultsCount(), 9);  // every start over sets the defaults again
    EXPECT_TRUE(Manager().IsInitialized());  // the last one succeeded
}

TEST_F(FirebaseManagerTest, ServiceThatNeverAnswersOrIsUnavailableLeavesItUnready) {
    AnalyticsService::ScriptDependencyStatus(2);
    Manager().Initialize();
    engine->StepFrames(10);
    EXPECT_EQ(Manager().dependencyStatus(), 2);
    EXPECT_FALSE(Manager().IsInitialized());
    // An unavailable dependency stops the start before any fetch is made.
    EXPECT_EQ(AnalyticsService::fetchCount(), 0);
    Restart();

    // Here the config side succeeds and only the id is withheld, so the config alone must not be
    // enough.
    AnalyticsService::instanceIdService().readiness(platform::SdkReadiness::Never());
    Manager().Initialize();
    engine->StepFrames(10);
    EXPECT_EQ(Manager().RemoteConfigStatus(), Tessary::RemoteConfigStatus::Initialized);
    EXPECT_TRUE(Manager().UserID().empty());
    EXPECT_FALSE(Manager().IsInitialized());
}

}  // namespace
