/*
 * Checks cooldowns kept per key: TryAction runs its action and blocks the key for the delay, and a
 * request made meanwhile is dropped, not queued. The static call goes through the registered
 * cooler, so a test places one first and then advances the engine's time with Seconds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Tessary/Cooldown/Cooler.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/FreshEngineTest.h"

namespace {

class CoolerTest : public testsupport::FreshEngineTest {
protected:
    static Tessary::Cooler* Place() { return FreshEngineTest::Place<Tessary::Cooler>("Cooler"); }

    // Counts the actions that ran; gtest builds a new fixture for each test, so it starts at 0.
    int runs = 0;
};

TEST_F(CoolerTest, AKeyIsBlockedForItsDelay) {
    Place();
    Tessary::Cooler::TryAction(1.0f, "shoot", [this] { ++runs; });
    EXPECT_EQ(runs, 1);
    Seconds(0.75);
    Tessary::Cooler::TryAction(1.0f, "shoot", [this] { ++runs; });
    EXPECT_EQ(runs, 1);
    // 0.75 + 0.25 is exactly the delay, so the key must be free at 1 second, and the refused
    // request at 0.75 must not have restarted the wait.
    Seconds(0.25);
    EXPECT_FALSE(Tessary::Cooler::In()->IsCooling("shoot"));
    Tessary::Cooler::TryAction(1.0f, "shoot", [this] { ++runs; });
    EXPECT_EQ(runs, 2);
}

TEST_F(CoolerTest, KeysCoolIndependentlyAndWithoutAnAction) {
    Place();
    Tessary::Cooler::TryAction(2.0f, "silent", {});
    Tessary::Cooler::TryAction(1.0f, "other", [this] { ++runs; });
    Seconds(1);
    Tessary::Cooler::TryAction(1.0f, "other", [this] { ++runs; });
    // "silent" still has 1 of its 2 seconds left, so the 100 is not added and runs is 2, both from
    // "other".
    Tessary::Cooler::TryAction(1.0f, "silent", [this] { runs += 100; });
    EXPECT_EQ(runs, 2);
    Seconds(1);
    Tessary::Cooler::TryAction(1.0f, "silent", [this] { runs += 100; });
    EXPECT_EQ(runs, 102);
}

TEST_F(CoolerTest, AnActionAskingForItsOwnKeyIsIgnored) {
    Place();
    // The key has to be blocked before its action runs; otherwise the inner request would run too
    // and runs would be 2.
    Tessary::Cooler::TryAction(1.0f, "again", [this] {
        ++runs;
        Tessary::Cooler::TryAction(1.0f, "again", [this] { ++runs; });
    });
    EXPECT_EQ(runs, 1);
}

TEST_F(CoolerTest, CoolingStopsWhileTheTimeScaleIsZero) {
    Place();
    Tessary::Cooler::TryAction(1.0f, "frozen", {});
    platform::Time::timeScale(0.0f);
    // Three seconds are well past the delay, yet at scale zero the key stays blocked; one second
    // at scale 1 then frees it.
    Seconds(3);
    EXPECT_TRUE(Tessary::Cooler::In()->IsCooling("frozen"));
    platform::Time::timeScale(1.0f);
    Seconds(1);
    EXPECT_FALSE(Tessary::Cooler::In()->IsCooling("frozen"));
}

TEST_F(CoolerTest, WithoutARegisteredCoolerNothingHappens) {
    Tessary::Cooler::TryAction(1.0f, "none", [this] { ++runs; });
    EXPECT_EQ(runs, 0);

    // The last created is registered; destroying either clears the registration and drops its keys.
    Tessary::Cooler* first = Place();
    Tessary::Cooler* second = Place();
    EXPECT_EQ(Tessary::Cooler::In(), second);
    Tessary::Cooler::TryAction(1.0f, "held", [this] { ++runs; });
    platform::Object::Destroy(first->gameObject());
    EXPECT_EQ(Tessary::Cooler::In(), nullptr);
    // With no cooler registered the request is dropped, not run unchecked, so runs keeps the 1
    // from before the destruction.
    Tessary::Cooler::TryAction(1.0f, "held", [this] { ++runs; });
    EXPECT_EQ(runs, 1);
    Seconds(2);  // the routines of the cooler that is gone end with it
}

}  // namespace

namespace {

TEST_F(CoolerTest, ACopiedCoolerStartsWithNothingCooling) {
    Tessary::Cooler* original = Place();
    Tessary::Cooler::TryAction(1.0f, "shoot", [this] { ++runs; });
    platform::GameObject* copy = platform::Object::Instantiate(*original->gameObject());
    auto* copied = copy->GetComponent<Tessary::Cooler>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(Tessary::Cooler::In(), copied);  // the last created registers itself
    EXPECT_FALSE(copied->IsCooling("shoot"));
    EXPECT_TRUE(original->IsCooling("shoot"));
    // This goes to the copy, where the key is free, so runs rises from 1 to 2 although the
    // original still blocks "shoot".
    Tessary::Cooler::TryAction(1.0f, "shoot", [this] { ++runs; });
    EXPECT_EQ(runs, 2);
}

}  // namespace
