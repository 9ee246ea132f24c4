/*
 * Follows a factory's stacked reward through its bubble: hidden without a stack, visible but idle
 * below one whole unit, and ready to be taken from one unit up. Stack puts an exact amount in the
 * user data and refreshes the bubble, and OnTakeReward stands for the player's tap. The outcome is
 * read from the wallet, from the UI messages and from a recorder that replaces the reward's flight
 * animation.
 */
#include "ui/hud/HUDRewardBubble.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/FactoryWidgetFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "rules/IRewardFlyIn.h"
#include "rules/RewardNeighbours.h"
#include "tables/WorldInfo.h"
#include "ui/ColorConfig.h"
#include "ui/text/TMPText.h"
#include "userdata/Factory.h"

namespace {

using factorywidget::PurchaseScreen;
using Tessary::BigNum;

// Keeps the key and amount of each flight and ignores the start position, so a test can tell how
// often a reward was paid out and how much it was.
struct FlyInLog : IRewardFlyIn {
    std::vector<std::pair<std::string, BigNum>> played;
    void Play(const platform::Vector3&, const std::string& key, const BigNum& amount) override {
        played.emplace_back(key, amount);
    }
};

constexpr const char* BUBBLE_FACTORY = "Factory_1_1_3";

class HUDRewardBubbleTest : public factorywidget::FactoryWidgetTest {
protected:
    void SetUp() override {
        FactoryWidgetTest::SetUp();
        // Installed before the bubble is entered, and held by the fixture as well, so the tests
        // can read the recorded flights.
        RewardNeighbours::flyIn(flyIn);
        data->facInfo()->AddFactory(BUBBLE_FACTORY, true);
        // The key is looked up for the main world, so the stacked reward is the currency whose
        // balance the tests read as Money.
        money = Tables::WorldInfo::GetMoneyRewardKey(WorldType::Main);
        auto* go = platform::GameObject::Create("HUDRewardBubble");
        bubble = go->AddComponent<UI::HUDRewardBubble>();
        bubble->cg = go->AddComponent<platform::CanvasGroup>();
        bubble->anim = go->AddComponent<platform::Animator>();
        bubble->front = go->AddComponent<platform::Image>();
        auto* text = platform::GameObject::Create("TxtAmount", go->transform());
        text->AddComponent<platform::Label>();
        bubble->txtAmount = text->AddComponent<UI::TMPText>();
        bubble->OnEnter(std::any(std::string(BUBBLE_FACTORY)));
    }
    // The old stack is cleared first so that the bubble sees exactly this amount. Without that,
    // stacking 0.5 and then 2 would leave 2.5. The refresh is needed because the tests read the
    // bubble right after this call.
    void Stack(double amount) {
        data->facInfo()->ClearStackReward(BUBBLE_FACTORY);
        data->facInfo()->StackReward(BUBBLE_FACTORY, RewardInfo(money, BigNum(amount)));
        bubble->OnRefresh();
    }
    std::shared_ptr<FlyInLog> flyIn = std::make_shared<FlyInLog>();
    UI::HUDRewardBubble* bubble = nullptr;
    std::string money;
};

TEST_F(HUDRewardBubbleTest, WithoutAStackTheBubbleIsTransparentAndTakesNoTouches) {
    bubble->OnRefresh();
    EXPECT_FLOAT_EQ(bubble->cg->alpha(), 0.0f);
    EXPECT_FALSE(bubble->cg->blocksRaycasts());
    EXPECT_FALSE(bubble->cg->interactable());
    // Calling the handler directly bypasses the raycast flags, so this shows that the tap itself
    // also does nothing without a stack.
    bubble->OnTakeReward();
    EXPECT_TRUE(flyIn->played.empty());
    // Once the floor stacks a reward, the next refresh shows the bubble again and lets it take touches.
    Stack(2);
    EXPECT_FLOAT_EQ(bubble->cg->alpha(), 1.0f);
    EXPECT_TRUE(bubble->cg->blocksRaycasts());
}

TEST_F(HUDRewardBubbleTest, LessThanAWholeUnitShowsNoAmountAndIgnoresTaps) {
    Wallet(BigsetKind::Money, 0);
    // Half a unit is a stack, so the bubble is opaque, but it is below the one unit needed to take
    // it. The state therefore stays Idle, the amount is blank, and a tap moves no money and sends
    // no message.
    Stack(0.5);
    EXPECT_FLOAT_EQ(bubble->cg->alpha(), 1.0f);
    EXPECT_EQ(bubble->state(), UI::HUDRewardBubble::State::Idle);
    EXPECT_EQ(bubble->txtAmount->text(), "");
    bubble->OnTakeReward();
    EXPECT_TRUE(flyIn->played.empty());
    EXPECT_EQ(Balance(BigsetKind::Money), BigNum(0));
    EXPECT_FALSE(std::find(PurchaseScreen::heard.begin(), PurchaseScreen::heard.end(), "OnTakeFactoryReward") !=
                 PurchaseScreen::heard.end());
}

TEST_F(HUDRewardBubbleTest, AWholeStackIsTakenOnceThenTheBubbleShowsTheEmptiedStack) {
    Wallet(BigsetKind::Money, 0);
    Stack(40);
    EXPECT_EQ(bubble->state(), UI::HUDRewardBubble::State::Recvable);
    EXPECT_EQ(bubble->txtAmount->text(), BigNum(40).ToStringTruncate());

    bubble->OnTakeReward();
    // The second tap finds the stack already emptied. One flight, a balance of 40 and a single
    // message show that the reward is not paid twice.
    bubble->OnTakeReward();
    ASSERT_EQ(flyIn->played.size(), 1u);
    EXPECT_EQ(flyIn->played[0], std::make_pair(money, BigNum(40)));
    EXPECT_EQ(Balance(BigsetKind::Money), BigNum(40));
    // Compared with one unit and not with zero: what matters is that nothing takeable is left,
    // which is also what puts the bubble back to Idle.
    EXPECT_TRUE(data->facInfo()->GetRewardInfo(BUBBLE_FACTORY).amount < BigNum(1));
    EXPECT_EQ(std::count(PurchaseScreen::heard.begin(), PurchaseScreen::heard.end(), "OnTakeFactoryReward"), 1);
    EXPECT_EQ(bubble->state(), UI::HUDRewardBubble::State::Idle);
    EXPECT_EQ(bubble->txtAmount->text(), "");
}

TEST_F(HUDRewardBubbleTest, TheGaugeColourFollowsAutomationAndWhetherTheStackCanBeTaken) {
    ColorConfig* colors = ColorConfig::Instance();
    ASSERT_NE(colors, nullptr);
    // Four different red values, so a wrong choice among the four colours cannot pass by chance.
    colors->bubbleGage_Auto_NonRcvable = {0.1f, 0, 0, 1};
    colors->bubbleGage_Auto_Rcvable = {0.2f, 0, 0, 1};
    colors->bubbleGage_NonRcvable = {0.3f, 0, 0, 1};
    colors->bubbleGage_Rcvable = {0.4f, 0, 0, 1};
    struct Case {
        double stacked;
        bool isAuto;
        platform::Color want;
    };
    const Case cases[] = {
        {0.5, true, colors->bubbleGage_Auto_NonRcvable},
        {2.0, true, colors->bubbleGage_Auto_Rcvable},
        {0.5, false, colors->bubbleGage_NonRcvable},
        {2.0, false, colors->bubbleGage_Rcvable},
    };
    // Two independent inputs pick the colour: the stack, where 0.5 cannot be taken and 2.0 can,
    // and the automation flag. The fill is just the value passed in, 0.25 in each case, whatever
    // the stack holds.
    for (const Case& c : cases) {
        Stack(c.stacked);
        bubble->UpdateBar(0.25f, c.isAuto);
        EXPECT_EQ(bubble->front->color(), c.want) << c.stacked << " " << c.isAuto;
        EXPECT_FLOAT_EQ(bubble->front->fillAmount(), 0.25f);
    }
}

}  // namespace
