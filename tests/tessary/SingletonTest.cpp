/*
 * Checks two kinds of singleton: one that builds itself on first access, and one that only
 * registers an object built elsewhere. Both keep their registration in static state, which
 * SingletonRegistry::ResetAll empties. The fixture calls it before and after each test, so no
 * instance reaches the next one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Tessary/Singleton/Singleton.h"
#include "Tessary/Singleton/SingletonDontCreate.h"
#include "Tessary/Singleton/SingletonRegistry.h"

namespace {

struct Counter : Tessary::Singleton<Counter> {
    static inline int constructed = 0;
    Counter() { ++constructed; }
    int value = 0;
};

struct Lookup : Tessary::SingletonDontCreate<Lookup> {
    int value = 0;
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tessary::SingletonRegistry::ResetAll();
        // Reset after the registry, and by hand, because a static count is not part of any
        // registration.
        Counter::constructed = 0;
    }
    void TearDown() override { Tessary::SingletonRegistry::ResetAll(); }
};

TEST_F(SingletonTest, MadeOnceOnFirstAccess) {
    EXPECT_FALSE(Counter::IsValid());
    EXPECT_EQ(Counter::constructed, 0);
    Counter* const first = Counter::Instance().get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Counter::IsValid());
    EXPECT_EQ(Counter::Instance().get(), first);
    EXPECT_EQ(Counter::constructed, 1);
}

TEST_F(SingletonTest, ClearMakesAFreshOneWhileAHolderKeepsTheOld) {
    // Copying the shared pointer makes the test a second owner, so the old object can still be
    // read after Clear has dropped the registration.
    std::shared_ptr<Counter> held = Counter::Instance();
    held->value = 5;
    held->Clear();
    EXPECT_FALSE(Counter::IsValid());

    const auto& fresh = Counter::Instance();
    EXPECT_NE(fresh.get(), held.get());
    EXPECT_EQ(fresh->value, 0);
    EXPECT_EQ(held->value, 5);
    EXPECT_EQ(Counter::constructed, 2);
}

TEST_F(SingletonTest, ClearOnTheOnlyHolderReleasesIt) {
    Counter::Instance()->Clear();
    EXPECT_FALSE(Counter::IsValid());
}

TEST_F(SingletonTest, DontCreateRegistersTheFirstConstructedOnly) {
    EXPECT_EQ(Lookup::Instance(), nullptr);
    EXPECT_FALSE(Lookup::IsValid());

    auto first = std::make_unique<Lookup>();
    // Built while the first is registered, so it is left out. Later the third does register,
    // because by then the slot is empty again.
    auto second = std::make_unique<Lookup>();
    EXPECT_EQ(Lookup::Instance(), first.get());

    // A destroyed object is never answered; the survivor is not promoted either.
    first.reset();
    EXPECT_EQ(Lookup::Instance(), nullptr);
    second.reset();

    auto third = std::make_unique<Lookup>();
    EXPECT_EQ(Lookup::Instance(), third.get());
    // Clear ends the registration only; the unique_ptr still owns the object.
    third->Clear();
    EXPECT_EQ(Lookup::Instance(), nullptr);
}

TEST_F(SingletonTest, ResetAllEmptiesEveryRegistration) {
    Counter::Instance();
    // A local object is owned by its scope, so ResetAll may forget it but must not delete it.
    Lookup lookup;
    ASSERT_TRUE(Counter::IsValid());
    ASSERT_TRUE(Lookup::IsValid());
    Tessary::SingletonRegistry::ResetAll();
    EXPECT_FALSE(Counter::IsValid());
    EXPECT_FALSE(Lookup::IsValid());
}

}  // namespace
