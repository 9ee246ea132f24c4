/*
 * Follows one payment button through its life: clicks before OnEnter() and after OnExit() do
 * nothing, and only the one in between runs the action.
 */
#include "ui/widget/UIButtonPayment.h"

#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"
#include "ui/text/TMPText.h"

namespace {

using UIButtonPaymentTest = testsupport::FreshEngineTest;

TEST_F(UIButtonPaymentTest, ClicksRunTheActionOnlyBetweenEntryAndExit) {
    auto* go = platform::GameObject::CreateWith<platform::RectTransform>("Price");
    go->AddComponent<platform::Label>();
    auto* price = go->AddComponent<UI::TMPText>();
    auto* button = go->AddComponent<UI::UIButtonPayment>();
    button->txtCost = price;
    int clicks = 0;
    button->OnClick();  // never entered
    button->OnEnter(CurrencyType::Money, "1.5K", [&] { ++clicks; });
    EXPECT_EQ(price->text(), "1.5K");
    button->OnClick();
    // A refresh brings a new price but no new action.
    button->OnRefresh("2K");
    EXPECT_EQ(price->text(), "2K");
    button->OnExit();
    // OnExit() has dropped the action, so only the second of the three clicks counts.
    button->OnClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->hasClickAction());
}

}  // namespace
