/*
 * Checks the two ways of asking for a connection: InternetVerifyer, which works from the
 * verification status, and InternetChecker, which sends a single probe. Reachability runs in
 * manual mode, so a test decides when and how a verification or request is answered, then steps
 * frames to let the waiting queries notice. The answers vector records each callback in order,
 * which shows double or lost answers as well as wrong ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "flow/InternetChecker.h"
#include "flow/InternetVerifyer.h"
#include "platform/sdk/Reachability.h"
#include "support/FreshEngineTest.h"

namespace {

using platform::Reachability;
using platform::ReachabilityStatus;

class InternetVerifyerTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        // Manual mode comes before the engine and the component, because the component's start
        // already forces a verification. TearDown undoes this in reverse.
        Reachability::SetManual(true);
        FreshEngineTest::SetUp();
        verifyer = Place<InternetVerifyer>("First");
        engine->StepFrame();  // its start forces the first verification
    }
    void TearDown() override {
        FreshEngineTest::TearDown();
        Reachability::SetManual(false);
    }
    void Verify(ReachabilityStatus status) {
        // An answer needs a running verification, so one is forced unless it is already pending,
        // as it is right after SetUp.
        if (Reachability::status() != ReachabilityStatus::PendingVerification) Reachability::ForceReverification();
        Reachability::Answer(status);
        engine->StepFrame();
    }
    InternetVerifyer* verifyer = nullptr;
    std::vector<bool> answers;
};

TEST_F(InternetVerifyerTest, AVerifiedStatusAnswersAtOnce) {
    EXPECT_EQ(Reachability::verificationCount(), 1u);
    Verify(ReachabilityStatus::Verified);
    verifyer->IsConnected([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(verifyer->IsConnected());
    // Still the one verification from SetUp: a verified status is answered without starting
    // another.
    EXPECT_EQ(Reachability::verificationCount(), 1u);
}

TEST_F(InternetVerifyerTest, APendingQueryWaitsOneSecondForTheRunningVerification) {
    verifyer->IsConnected([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(Reachability::verificationCount(), 1u);  // joins the running one
    Reachability::Answer(ReachabilityStatus::Verified);
    // The answer is already in, but the query keeps to its full second: nothing at 0.75 s, true at
    // 1 s.
    Seconds(0.75);
    EXPECT_TRUE(answers.empty());
    Seconds(0.25);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(InternetVerifyerTest, OtherStatusesForceAVerificationAndTwoQueriesInOneFrameAreAnsweredOnceEach) {
    for (ReachabilityStatus status :
         {ReachabilityStatus::Offline, ReachabilityStatus::Error, ReachabilityStatus::Mismatch}) {
        Verify(status);
        answers.clear();
        // Taken after Verify, which may force a verification itself, so only those caused by the
        // two queries are counted.
        const size_t before = Reachability::verificationCount();
        verifyer->IsConnected([&](bool ok) { answers.push_back(ok); });
        verifyer->IsConnected([&](bool ok) { answers.push_back(ok); });
        EXPECT_EQ(Reachability::verificationCount(), before + 1);  // the second joins the first
        Seconds(2);                                                // nobody answers the verification
        EXPECT_EQ(answers, (std::vector<bool>{false, false}));
        // Ends the verification left open, so the next round starts from a settled status.
        Reachability::Answer(ReachabilityStatus::Offline);
        engine->StepFrame();
    }
}

TEST_F(InternetVerifyerTest, AStatusOutsideTheFiveIsOutOfRange) {
    for (int s = 0; s <= 4; ++s) EXPECT_NO_THROW(verifyer->netStatusChanged(s));
    EXPECT_THROW(verifyer->netStatusChanged(5), std::out_of_range);
}

TEST_F(InternetVerifyerTest, TheProbeRunsOnceAtATimeAndAnswersWhetherTheRequestWentThrough) {
    InternetChecker* checker = InternetChecker::In();
    EXPECT_EQ(checker->gameObject()->name(), "InternetChecker");
    checker->IsConnected([&](bool ok) { answers.push_back(ok); });
    // This callback stores the negated result, so if it ran, a false would appear beside the
    // expected true.
    checker->IsConnected([&](bool ok) { answers.push_back(!ok); });  // a probe runs: ignored
    EXPECT_TRUE(checker->isChecking);
    Reachability::AnswerRequest(true);
    engine->StepFrames(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(checker->isChecking);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(InternetChecker::url().rfind("https://", 0), 0u);
}

}  // namespace

namespace {

// The coroutine keeps both pointers across frames, so the flag and the component must outlive it.
platform::Routine WaitForNet(InternetVerifyer* verifyer, bool* done) {
    co_yield verifyer->waitForNetwork();
    *done = true;
}

TEST_F(InternetVerifyerTest, WaitingForTheNetworkEndsInTheFrameAfterTheCheckVerified) {
    bool done = false;
    (void)verifyer->StartCoroutine(WaitForNet(verifyer, &done));
    engine->StepFrames(3);
    // Three frames pass with the verification pending, which shows that the wait doesn't end on
    // its own.
    EXPECT_FALSE(done);
    Reachability::Answer(ReachabilityStatus::Verified);
    engine->StepFrames(2);
    EXPECT_TRUE(done);
}

}  // namespace
