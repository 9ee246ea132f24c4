/*
 * Checks the connectivity status and web requests with the answers supplied by the test instead of
 * a network. An answer given by hand waits until the engine steps a frame, and only then do the
 * status and the callbacks change. The state is static but starts afresh with a new engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdk/Reachability.h"
#include "platform/sdk/ReachabilitySettings.h"

namespace platform {
namespace {

class ReachabilityTest : public ::testing::Test {
protected:
    void SetUp() override { Reachability::SetManual(true); }
    // The engine member would outlive TearDown, so it is destroyed here by hand, while manual mode
    // is still on.
    void TearDown() override {
        engine.reset();
        Reachability::SetManual(false);
    }
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

TEST_F(ReachabilityTest, AnAnswerArrivesAtTheNextEngineServicesStageAndAForcedCheckJoinsARunningOne) {
    std::vector<ReachabilityStatus> seen;
    Reachability::AddStatusChanged([&](ReachabilityStatus s) { seen.push_back(s); });
    EXPECT_EQ(Reachability::status(), ReachabilityStatus::Offline);
    Reachability::ForceReverification();
    Reachability::ForceReverification();
    // The second call joined the check already running. Once that one is answered, a further call
    // below starts a second check.
    EXPECT_EQ(Reachability::verificationCount(), 1u);
    EXPECT_EQ(Reachability::status(), ReachabilityStatus::PendingVerification);
    Reachability::Answer(ReachabilityStatus::Verified);
    EXPECT_EQ(Reachability::status(), ReachabilityStatus::PendingVerification);
    engine->StepFrame();
    EXPECT_EQ(Reachability::status(), ReachabilityStatus::Verified);
    EXPECT_EQ(seen, (std::vector{ReachabilityStatus::PendingVerification, ReachabilityStatus::Verified}));
    Reachability::ForceReverification();
    EXPECT_EQ(Reachability::verificationCount(), 2u);
}

TEST_F(ReachabilityTest, ANewEngineStartsUnverifiedAndDropsLateAnswers) {
    Reachability::ForceReverification();
    // This answer is still waiting when its engine goes, and it must not reach the next one.
    Reachability::Answer(ReachabilityStatus::Verified);
    engine.reset();
    engine = std::make_unique<Engine>();
    EXPECT_EQ(Reachability::verificationCount(), 0u);  // even before the new engine's first frame
    engine->StepFrame();
    EXPECT_EQ(Reachability::status(), ReachabilityStatus::Offline);
    EXPECT_EQ(Reachability::verificationCount(), 0u);
}

TEST_F(ReachabilityTest, RequestsAreAnsweredOnceOnTheMainThreadInOrder) {
    std::vector<int> answers;
    // The numbers tell both request and result: 1 or 0 for the first, 11 or 10 for the second.
    // Answers go to requests in the order asked, giving 1 and then 10.
    Reachability::Request("https://example.invalid/a", [&](bool ok) { answers.push_back(ok ? 1 : 0); });
    Reachability::Request("https://example.invalid/b", [&](bool ok) { answers.push_back(ok ? 11 : 10); });
    Reachability::AnswerRequest(true);
    Reachability::AnswerRequest(false);
    EXPECT_TRUE(answers.empty());
    engine->StepFrame();
    EXPECT_EQ(answers, (std::vector{1, 10}));
}

TEST(ReachabilitySettingsTest, TheShippedProbeIsHttps) {
    EXPECT_EQ(ReachabilitySettings::Current().probeUrl.rfind("https://", 0), 0u);
    EXPECT_GT(ReachabilitySettings::Current().timeoutSeconds, 0.0f);
}

}  // namespace
}  // namespace platform
