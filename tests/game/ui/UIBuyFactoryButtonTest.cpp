/*
 * Plays factory purchases through the buy button and reads what it opens from the records in
 * PurchaseScreen. A click leads to a confirm popup, which the tests answer by calling its stored
 * onClickYes; the outcome shows in the wallet, the activation flag and the recorded messages. A
 * short wallet leads to a quick-buy offer in the main world, but to a grey button and a toast in
 * an event world. The balance is checked again at the answer, so the tests move it between click
 * and answer.
 */
#include "ui/factory/UIBuyFactoryButton.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/ui/FactoryWidgetFixture.h"
#include "platform/engine/GameObject.h"
#include "kinds/Contents.h"
#include "rules/EasyBuyAction.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/UIButtonPayment.h"

namespace {

using factorywidget::PurchaseScreen;

// Searches the messages recorded since heard was last cleared; their order does not matter.
bool BuyButtonHeard(const std::string& msg) {
    return std::find(PurchaseScreen::heard.begin(), PurchaseScreen::heard.end(), msg) != PurchaseScreen::heard.end();
}

// Factory_1_1_3 (main world) and Factory_1000_1_3 (gold mine) each cost 50 of their world's wallet.
class UIBuyFactoryButtonTest : public factorywidget::FactoryWidgetTest {
protected:
    // Adds the factory without activating it and builds the button with its payment part and gray
    // toggler on one object. Both references are set before OnEnter() and OnRefresh(), which work
    // through them. The grey state follows the wallet at the refresh, so fill the wallet before
    // calling this.
    UI::UIBuyFactoryButton* Button(const std::string& facKey) {
        data->facInfo()->AddFactory(facKey, false);
        auto* go = platform::GameObject::Create("BuyFactory");
        payment = go->AddComponent<UI::UIButtonPayment>();
        gray = go->AddComponent<UI::GrayToggler>();
        auto* button = go->AddComponent<UI::UIBuyFactoryButton>();
        button->paymentBuyFactory = payment;
        button->grayToggler = gray;
        button->OnEnter(facKey);
        button->OnRefresh(facKey);
        return button;
    }
    UI::UIButtonPayment* payment = nullptr;
    UI::GrayToggler* gray = nullptr;
};

TEST_F(UIBuyFactoryButtonTest, InTheMainWorldAShortfallIsOfferedAsQuickBuyForExactlyWhatIsMissing) {
    Wallet(BigsetKind::Money, 30);
    UI::UIBuyFactoryButton* button = Button("Factory_1_1_3");
    EXPECT_TRUE(gray->_toggle);  // never greyed in the main world
    EXPECT_FALSE(button->IsBuyable());

    payment->OnClick();
    // A short wallet does not stop the popup in the main world. It shows the full price of 50, and
    // only the answer leads to the offer for the missing 50 - 30 = 20.
    ASSERT_NE(PurchaseScreen::confirm, nullptr);
    EXPECT_EQ(PurchaseScreen::confirm->price, Tessary::BigNum(50));
    EXPECT_EQ(PurchaseScreen::confirm->curType, CurrencyType::Money);
    EXPECT_FALSE(PurchaseScreen::confirm->onClickYes());
    ASSERT_NE(PurchaseScreen::goods, nullptr);
    EXPECT_EQ(PurchaseScreen::goods->lackPrice, Tessary::BigNum(20));
    EXPECT_EQ(PurchaseScreen::goods->contents, Contents::FactoryPurchase);
    EXPECT_EQ(PurchaseScreen::goods->easyBuyAction, EasyBuyAction::BuyFactory);
    EXPECT_EQ(PurchaseScreen::goods->worldType, WorldType::Main);
    // Declined: nothing is bought.
    EXPECT_EQ(Balance(BigsetKind::Money), Tessary::BigNum(30));
    EXPECT_FALSE(data->facInfo()->IsActivation("Factory_1_1_3"));

    // The quick-buy answer comes after the balance moved away: still short, so only the toast.
    const auto finish = PurchaseScreen::goods->onClickYes;
    Wallet(BigsetKind::Money, 10);
    finish();
    EXPECT_EQ(PurchaseScreen::toasts.size(), 1u);
    EXPECT_EQ(Balance(BigsetKind::Money), Tessary::BigNum(10));
    EXPECT_FALSE(data->facInfo()->IsActivation("Factory_1_1_3"));

    // Gems covered the shortfall: the floor is bought, and the button then ignores clicks.
    Wallet(BigsetKind::Money, 50);
    // Emptied so that the messages checked below can only come from this purchase.
    PurchaseScreen::heard.clear();
    finish();
    EXPECT_EQ(Balance(BigsetKind::Money), Tessary::BigNum(0));
    EXPECT_TRUE(data->facInfo()->IsActivation("Factory_1_1_3"));
    EXPECT_TRUE(BuyButtonHeard("RefreshBigset"));
    EXPECT_TRUE(BuyButtonHeard("BuyFactory"));
    // The earlier popup is still recorded; clearing it makes a null after the click prove that no
    // new one opened.
    PurchaseScreen::confirm = nullptr;
    payment->OnClick();
    EXPECT_EQ(PurchaseScreen::confirm, nullptr);
}

TEST_F(UIBuyFactoryButtonTest, InAnEventWorldAShortWalletGreysTheButtonAndOnlyToasts) {
    Wallet(BigsetKind::Gold, 10);
    UI::UIBuyFactoryButton* button = Button("Factory_1000_1_3");
    EXPECT_FALSE(gray->_toggle);
    // The greyed button still takes the click, which ends in one toast and no popup.
    payment->OnClick();
    EXPECT_EQ(PurchaseScreen::confirm, nullptr);
    ASSERT_EQ(PurchaseScreen::toasts.size(), 1u);

    // Enough at the click, short again at the answer: nothing is bought and no quick-buy is offered.
    Wallet(BigsetKind::Gold, 60);
    button->OnRefresh("Factory_1000_1_3");
    EXPECT_TRUE(gray->_toggle);
    payment->OnClick();
    ASSERT_NE(PurchaseScreen::confirm, nullptr);
    Wallet(BigsetKind::Gold, 40);
    EXPECT_FALSE(PurchaseScreen::confirm->onClickYes());
    EXPECT_EQ(PurchaseScreen::goods, nullptr);
    EXPECT_EQ(Balance(BigsetKind::Gold), Tessary::BigNum(40));

    // The same popup can be answered again after a refusal: 60 - 50 leaves 10.
    Wallet(BigsetKind::Gold, 60);
    EXPECT_TRUE(PurchaseScreen::confirm->onClickYes());
    EXPECT_EQ(Balance(BigsetKind::Gold), Tessary::BigNum(10));
    EXPECT_TRUE(data->facInfo()->IsActivation("Factory_1000_1_3"));
}

}  // namespace
