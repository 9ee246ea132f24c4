/*
 * Checks that a message carries one tuple in and one tuple out, and that it returns to the
 * manager's pool, cleared, once its pointer is released.
 */
#include "Tessary/Event/EventMessage.h"

#include <gtest/gtest.h>

#include "Tessary/Event/EventMessageManager.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Singleton/SingletonRegistry.h"

using namespace Tessary;

namespace {

class EventMessageTest : public ::testing::Test {
protected:
    // Resetting the registry before and after each test gives it a new manager, so the exact pool
    // counts do not depend on test order.
    void SetUp() override { SingletonRegistry::ResetAll(); }
    void TearDown() override { SingletonRegistry::ResetAll(); }
};

TEST_F(EventMessageTest, ParamIndexesAreZeroBasedAndNeedATuple) {
    EventMessage::Ptr msg = EventMessageManager::CreateMessage("M", EventParam<>::Share(EventParam<int>(1)));
    EXPECT_EQ(msg->Msg, "M");
    EXPECT_TRUE(msg->IsInParam(0));
    EXPECT_FALSE(msg->IsInParam(1));
    EXPECT_FALSE(msg->IsOutParam(0));
    // Three values make 2 the last valid index.
    msg->Response(EventParam<>::Share(EventParam<int, int, int>(1, 2, 3)));
    EXPECT_TRUE(msg->IsOutParam(2));

    msg->SetMessage("", nullptr);  // stored unchanged, no check
    EXPECT_FALSE(msg->IsInParam(0));
    EXPECT_TRUE(msg->IsOutParam(0));  // SetMessage leaves the reply alone
}

TEST_F(EventMessageTest, ReleasedMessagesGoBackToThePoolCleared) {
    EventMessage* raw = nullptr;
    {
        EventMessage::Ptr msg = EventMessageManager::CreateMessage("M", EventParam<>::Share(EventParam<int>(1)));
        msg->Response(EventParam<>::Share(EventParam<int>(2)));
        // Kept to look at the object after the pointer has let it go; the pool still holds it, so
        // reading it stays valid.
        raw = msg.get();
        EXPECT_EQ(EventMessageManager::Instance()->PoolCount(), 0u);
    }
    EXPECT_EQ(EventMessageManager::Instance()->PoolCount(), 1u);
    EXPECT_EQ(raw->Msg, "");
    EXPECT_EQ(raw->InParams, nullptr);
    EXPECT_EQ(raw->OutParams, nullptr);

    // A message taken while another is out is a second object; both return.
    EventMessage::Ptr again = EventMessageManager::CreateMessage("N", nullptr);
    // The pool's one object is handed out again, which leaves the pool empty, so the next request
    // has to create another.
    EXPECT_EQ(again.get(), raw);
    EventMessage::Ptr nested = EventMessageManager::CreateMessage("O", nullptr);
    EXPECT_NE(nested.get(), raw);
    again.reset();
    nested.reset();
    EXPECT_EQ(EventMessageManager::Instance()->PoolCount(), 2u);
}

}  // namespace
