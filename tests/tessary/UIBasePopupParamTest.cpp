/*
 * Checks the life of a pooled popup parameter: taken with Create, filled through chained setters,
 * and given back by Dispose or by OnExit, which runs the close callback first. A reused parameter
 * must carry nothing over from its last use. The pool must refuse a second return and objects it
 * did not hand out. Singletons are reset around each test, so the pool starts empty.
 */
#include "Tessary/Popup/UIBasePopupParamT.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Pool/ObjectPoolManager.h"
#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/LogCapture.h"
#include "tessary/popup/TestPopup.h"

using namespace Tessary;
using namespace Tessary::UI;
using poptest::TestPopParam;
using Ext = UIBasePopupContextExtention;
using Lines = std::vector<std::string>;

namespace {

class UIBasePopupParamTest : public ::testing::Test {
protected:
    void SetUp() override { SingletonRegistry::ResetAll(); }
    void TearDown() override { SingletonRegistry::ResetAll(); }
    // Counts the parameters resting in the pool, not those handed out.
    size_t Spare() { return ObjectPoolManager<TestPopParam>::Instance()->GetPool().Count(); }
};

TEST_F(UIBasePopupParamTest, APooledParameterComesBackClearedByInitialize) {
    TestPopParam* first = TestPopParam::Create("first");
    TestPopParam* second = TestPopParam::Create();
    EXPECT_NE(first, second);

    std::vector<std::string> ran;
    // The calls run from the inside out, and each returns the parameter it was given, which is
    // what allows the nesting.
    Ext::SetLockClose(Ext::SetCloseCallback(Ext::SetConfirmCallback(first, [&] { ran.push_back("confirm"); }),
                                            [&] { ran.push_back("close"); }),
                      true);
    Ext::SetCancelCallback(first, [&] { ran.push_back("cancel"); });
    Ext::SetPopupName(first, "Renamed");

    first->OnExit();  // the close callback, then back to the pool
    // Only the close callback runs on exit; the confirm and cancel callbacks are dropped unheard.
    EXPECT_EQ(ran, Lines{"close"});
    EXPECT_EQ(Spare(), 1u);

    TestPopParam* again = TestPopParam::Create();
    // The same object comes back, so the checks below really test clearing and not a newly built
    // parameter.
    EXPECT_EQ(again, first);
    EXPECT_EQ(Spare(), 0u);
    EXPECT_FALSE(again->OnConfirmCallback());
    EXPECT_FALSE(again->OnCancelCallback());
    EXPECT_FALSE(again->OnCloseCallback());
    EXPECT_FALSE(again->IsLockClose());
    EXPECT_EQ(again->popupName, "TestPop");  // the class's own Initialize sets it again
    EXPECT_EQ(again->text, "");
    TestPopParam::Dispose(again);
    TestPopParam::Dispose(second);
}

TEST_F(UIBasePopupParamTest, AParameterReachesItsPoolOnlyOnce) {
    TestPopParam* param = TestPopParam::Create();
    TestPopParam::Dispose(param);
    platform::LogCapture log;
    // If this return were accepted, the pool would hold one object twice and hand it to two
    // popups. It must only warn.
    TestPopParam::Dispose(param);
    EXPECT_EQ(Spare(), 1u);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);

    // Two takes after that hand out two different objects.
    TestPopParam* a = TestPopParam::Create();
    // One object was spare, so the first take reuses it and this one needs a new object.
    TestPopParam* b = TestPopParam::Create();
    EXPECT_NE(a, b);
    TestPopParam::Dispose(a);
    TestPopParam::Dispose(b);

    // Something that never came from the pool is not taken in.
    TestPopParam local;
    TestPopParam::Dispose(&local);
    // Just the two parameters disposed above, without the local one.
    EXPECT_EQ(Spare(), 2u);
}

TEST_F(UIBasePopupParamTest, CallbacksAddInOrderAndSetReplacesOrClears) {
    TestPopParam* param = TestPopParam::Create();
    Lines ran;
    Ext::AddCloseCallback(param, [&] { ran.push_back("one"); });
    Ext::AddCloseCallback(param, [&] { ran.push_back("two"); });
    param->OnCloseCallback().Invoke();
    EXPECT_EQ(ran, (Lines{"one", "two"}));

    // Set drops both added callbacks, so only "three" runs afterwards.
    Ext::SetCloseCallback(param, [&] { ran.push_back("three"); });
    ran.clear();
    param->OnCloseCallback().Invoke();
    EXPECT_EQ(ran, Lines{"three"});

    Ext::SetCloseCallback(param, nullptr);
    ran.clear();
    // Gives the parameter back to the pool as well, so it must not be disposed again or used after
    // this.
    param->OnExit();
    EXPECT_TRUE(ran.empty());

    // A missing parameter passes through the chain untouched.
    EXPECT_EQ(Ext::SetLockClose(static_cast<TestPopParam*>(nullptr), true), nullptr);
}

}  // namespace
