/*
 * Checks the lifetime of an object reached through In(): it is built and initialised on first
 * access, dropped by Destroy() or a registry reset, and built anew on the next access. Two
 * file-level counters record the runs of the constructor and of Initialize(), and the fixture
 * zeroes them along with the registry, so neither test sees the other's object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "core/SingletonPure.h"

namespace {

int constructed = 0;
int initialised = 0;

class PureThing : public SingletonPure<PureThing> {
public:
    PureThing() { ++constructed; }
    void Initialize() override {
        ++initialised;
        // The registration is already in place, so this reaches the object being initialised.
        seenSelf = In().get() == this;
    }
    bool seenSelf = false;
    int value = 0;
};

class SingletonPureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tessary::SingletonRegistry::ResetAll();
        constructed = initialised = 0;
    }
    void TearDown() override { Tessary::SingletonRegistry::ResetAll(); }
};

}  // namespace

TEST_F(SingletonPureTest, FirstAccessConstructsAndInitialisesOnce) {
    PureThing& first = *PureThing::In();
    PureThing::In()->value = 5;
    EXPECT_EQ(&first, PureThing::In().get());
    EXPECT_EQ(constructed, 1);
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(first.seenSelf);
    EXPECT_EQ(first.value, 5);
}

TEST_F(SingletonPureTest, DestroyLeavesTheOldObjectToItsHolderAndTheNextAccessStartsAfresh) {
    std::shared_ptr<PureThing> kept = PureThing::In();
    kept->value = 3;
    kept->Destroy();
    EXPECT_EQ(kept->value, 3);
    // kept still owns the old object, so the new one cannot reuse its address and the comparison
    // means something.
    EXPECT_NE(PureThing::In(), kept);
    EXPECT_EQ(PureThing::In()->value, 0);
    EXPECT_EQ(initialised, 2);

    // A second object made by hand is simply not registered.
    PureThing loose;
    EXPECT_NE(PureThing::In().get(), &loose);

    Tessary::SingletonRegistry::ResetAll();
    PureThing::In();
    // One run each for the first object, the one after Destroy() and the one after ResetAll();
    // loose raises only constructed.
    EXPECT_EQ(initialised, 3);
}
