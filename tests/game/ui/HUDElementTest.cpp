/*
 * Spawns the in-game HUD elements from small hand-built templates and checks how they draw,
 * animate and leave. The fixture registers a template under the same TEMPLATE constant that Spawn
 * is given later, with just the parts the element writes to, so a test can read colours, text,
 * fill and alpha straight off those parts. Time moves only when a test calls Seconds, and the
 * waits are chosen to land clearly before or after the moment an animation should end. An element
 * that has left shows up as an inactive object, an empty hud->huds, or both.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "support/HudScene.h"
#include "ui/hud/HUDActionGage.h"
#include "ui/hud/HUDDamage.h"
#include "ui/hud/HUDJunkHpBar.h"
#include "ui/hud/HUDPackerMoney.h"
#include "ui/hud/HUDScrapCountBar.h"
#include "ui/hud/HUDTalkBox.h"
#include "ui/hud/HUDTruckMoneyBar.h"
#include "ui/text/TMPText.h"

namespace {

using platform::GameObject;

using testsupport::HudText;

// The slider goes on a new child of the root, so Back and Front of one bar are separate objects
// with separate values.
platform::Slider* SliderOf(GameObject& root, const char* name) {
    return GameObject::Create(name, root.transform())->AddComponent<platform::Slider>();
}

// The HUD pool with one small template per element under test.
class HUDElementTest : public testsupport::HudScene {
protected:
    // The base scene is set up first, then the templates are declared, and Build comes last, once
    // they are all in place. Each lambda gets the template's root and must wire the fields its
    // element touches. HUDPackerMoney has no template here, which is why its test creates the
    // object directly.
    void SetUp() override {
        HudScene::SetUp();
        Template(PoolName::HUD, UI::HUDActionGage::TEMPLATE, [](GameObject& r) {
            auto* gage = r.AddComponent<UI::HUDActionGage>();
            gage->cg = r.AddComponent<platform::CanvasGroup>();
            gage->front = GameObject::Create("Front", r.transform())->AddComponent<platform::Image>();
            gage->autoMark = GameObject::Create("Auto", r.transform());
        });
        Template(PoolName::HUD, UI::HUDTalkBox::TEMPLATE, [](GameObject& r) {
            r.AddComponent<UI::HUDTalkBox>()->txtMsg = HudText(r, "TxtMsg");
        });
        Template(PoolName::HUD, UI::HUDJunkHpBar::TEMPLATE, [](GameObject& r) {
            auto* bar = r.AddComponent<UI::HUDJunkHpBar>();
            bar->canvasGroup = r.AddComponent<platform::CanvasGroup>();
            bar->back = SliderOf(r, "Back");
            bar->front = SliderOf(r, "Front");
            bar->txtValue = HudText(r, "TxtValue");
        });
        Template(PoolName::HUD, UI::HUDScrapCountBar::TEMPLATE, [](GameObject& r) {
            r.AddComponent<UI::HUDScrapCountBar>()->txtValue = HudText(r, "TxtValue");
        });
        Template(PoolName::HUD, UI::HUDDamage::TEMPLATE, [](GameObject& r) {
            auto* damage = r.AddComponent<UI::HUDDamage>();
            // The label sits on a child and not on the root. Moving the holder leaves the root
            // where it was spawned, so the damage test can compare the root's position with the
            // requested one.
            GameObject* moving = GameObject::Create("Holder", r.transform());
            damage->holder = moving->transform();
            damage->txtDmg = moving->AddComponent<platform::Label>();
        });
        Template(PoolName::HUD, UI::HUDTruckMoneyBar::TEMPLATE, [](GameObject& r) {
            auto* bar = r.AddComponent<UI::HUDTruckMoneyBar>();
            bar->cg = r.AddComponent<platform::CanvasGroup>();
            bar->sliderBar = SliderOf(r, "Slider");
            bar->imageFill = GameObject::Create("Fill", r.transform())->AddComponent<platform::Image>();
            bar->txtValue = HudText(r, "TxtValue");
        });
        Build();
    }
};

// Colour is decided by fill first and automation second. At 0.4 the automatic gage gets colorAuto,
// but at 1.0 it gets colorFull even though it is still automatic. The automation mark follows the
// flag alone, so it stays on when the gage is full.
TEST_F(HUDElementTest, TheActionGageIsFullColouredAtOneEvenInAutomation) {
    auto* gage = UI::HUD::Spawn<UI::HUDActionGage>(UI::HUDActionGage::TEMPLATE);
    ASSERT_NE(gage, nullptr);
    struct Case {
        float fill;
        bool isAuto;
        platform::Color want;
    };
    const Case cases[] = {
        {0.4f, false, gage->colorCharging},
        {0.4f, true, gage->colorAuto},
        {1.0f, true, gage->colorFull},
        {1.5f, false, gage->colorFull},
    };
    for (const Case& c : cases) {
        // Hiding the gage before each update makes the alpha check below meaningful: UpdateBar
        // itself has to bring it back to 1.
        gage->Fade(false);
        gage->UpdateBar(c.fill, c.isAuto);
        EXPECT_EQ(gage->front->color(), c.want) << c.fill << " " << c.isAuto;
        EXPECT_EQ(gage->autoMark->activeSelf(), c.isAuto) << c.fill;
        EXPECT_FLOAT_EQ(gage->cg->alpha(), 1.0f);
    }
    // The last case passed 1.5, so a fill of exactly 1 shows that the overshoot is clamped.
    EXPECT_FLOAT_EQ(gage->front->fillAmount(), 1.0f);

    // This fade lasts one second. Half way through, the gage must still be partly visible. The
    // update then interrupts it, and waiting another second goes past the point where the old fade
    // would have reached 0, so a fade left running would be caught.
    gage->Fade(false, 1.0f);
    Seconds(0.5);
    EXPECT_GT(gage->cg->alpha(), 0.0f);
    gage->UpdateBar(0.2f, false);  // cuts the fade short
    Seconds(1.0);
    EXPECT_FLOAT_EQ(gage->cg->alpha(), 1.0f);

    // The scale is changed first so that the check after OnExit proves a reset. A gage that kept
    // its scale of 2 would carry it into its next use.
    gage->SetScale(2.0f);
    gage->OnExit();
    EXPECT_EQ(gage->localScale(), platform::Vector3(1, 1, 1));
    EXPECT_TRUE(hud->huds.empty());
}

// The expected times fit 0.06 s per character times the second argument, with a ceiling of 2 s: 10
// characters take 0.6 s, while 40 would take 2.4 s and are cut to 2.0 s. Halving the factor halves
// the time, 10 characters then taking 0.3 s. The length must be counted in characters and not in
// UTF-8 bytes.
TEST_F(HUDElementTest, TalkTypesByCharactersCappedAndClosesTwoSecondsAfterTyping) {
    EXPECT_FLOAT_EQ(UI::HUDTalkBox::TypingTime(std::string(10, 'a'), 1.0f), 0.6f);
    EXPECT_FLOAT_EQ(UI::HUDTalkBox::TypingTime(std::string(40, 'a'), 1.0f), 2.0f);
    EXPECT_FLOAT_EQ(UI::HUDTalkBox::TypingTime("안녕하세요", 1.0f), 0.3f);  // five characters, fifteen bytes
    EXPECT_FLOAT_EQ(UI::HUDTalkBox::TypingTime(std::string(10, 'a'), 0.5f), 0.3f);

    auto* box = UI::HUD::Spawn<UI::HUDTalkBox>(UI::HUDTalkBox::TEMPLATE);
    ASSERT_NE(box, nullptr);
    int closed = 0;
    box->Play("0123456789", 1.0f, [&closed] { ++closed; });
    // Ten characters need 0.6 s, so at 0.25 s the line is still incomplete. Closing is due two
    // seconds after typing, at 2.6 s, which lies between the checks at 2.5 s and 3.0 s.
    Seconds(0.25);
    EXPECT_LT(box->txtMsg->text().size(), 10u);
    Seconds(0.5);  // 0.75 s: typed
    EXPECT_EQ(box->txtMsg->text(), "0123456789");
    Seconds(1.75);  // 2.5 s: still up
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_EQ(closed, 0);
    Seconds(0.5);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(hud->huds.empty());
}

TEST_F(HUDElementTest, ANewLineRestartsTheTalkAndAnExitCallsItsCallbackOnce) {
    auto* box = UI::HUD::Spawn<UI::HUDTalkBox>(UI::HUDTalkBox::TEMPLATE);
    ASSERT_NE(box, nullptr);
    int first = 0;
    int second = 0;
    box->Play("abc", 1.0f, [&first] { ++first; });
    Seconds(1.5);  // typed, closing at 2.18 s
    box->Play("abcdefghij", 1.0f, [&second] { ++second; });
    // The clock is now at 2.5 s, past the 2.18 s at which the first line would have closed the
    // box. It is still up only because the second Play dropped the first line's pending close
    // along with its callback.
    Seconds(1.0);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    box->OnExit();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(box->txtMsg->text(), "");
    // The second line would have closed by itself at 1.5 + 0.6 + 2 = 4.1 s. Waiting until 5.5 s
    // shows that OnExit cancelled that close, so the callback does not run a second time.
    Seconds(3.0);
    EXPECT_EQ(second, 1);
}

TEST_F(HUDElementTest, TheJunkBarFillsWithItsTextAndDropsThenFades) {
    auto* bar = UI::HUD::Spawn<UI::HUDJunkHpBar>(UI::HUDJunkHpBar::TEMPLATE);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(hud->huds.empty());  // its view alone drives it
    bar->Toggle(false);
    EXPECT_FLOAT_EQ(bar->canvasGroup->alpha(), 0.0f);
    bar->FillBar(Tessary::BigNum(1000), Tessary::BigNum(1000));
    EXPECT_FLOAT_EQ(bar->canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(bar->txtValue->text(), Tessary::BigNum(1000).ToString(0, true) + "/" +
                                         Tessary::BigNum(1000).ToString(0, true));

    // The arguments are the target value, the duration of the drop and the fade. With a negative
    // fade the bar stays visible after the drop, as the alpha check at the end of this step shows.
    // Both sliders must reach 0.4 once the second has passed.
    bar->AnimateBar(0.4f, 1.0f, -1.0f);
    Seconds(0.25);
    EXPECT_LT(bar->front->value(), 1.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(bar->front->value(), 0.4f);
    EXPECT_FLOAT_EQ(bar->back->value(), 0.4f);
    EXPECT_FLOAT_EQ(bar->canvasGroup->alpha(), 1.0f);

    // With a fade of 0.2 the bar disappears too: after half a second the front is at 0 and so is
    // the alpha.
    bar->AnimateBar(0.0f, 0.5f, 0.2f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bar->front->value(), 0.0f);
    EXPECT_FLOAT_EQ(bar->canvasGroup->alpha(), 0.0f);

    bar->FillBar(Tessary::BigNum(5), Tessary::BigNum(5));  // a new pile: full at once, the drops stopped
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bar->front->value(), 1.0f);
    EXPECT_FLOAT_EQ(bar->canvasGroup->alpha(), 1.0f);
}

TEST_F(HUDElementTest, TheScrapCounterShowsHeldOverNeededAndAWrongParameterHidesIt) {
    auto* bar = UI::HUD::Spawn<UI::HUDScrapCountBar>(UI::HUDScrapCountBar::TEMPLATE, std::any(std::string("F")));
    ASSERT_NE(bar, nullptr);
    bar->UpdateBar(3, 10);
    EXPECT_EQ(bar->txtValue->text(), "3/10");
    // The text is wiped by hand, so only a refresh that redraws from the counts kept by the bar
    // can bring back 3/10.
    bar->txtValue->text("");
    bar->OnRefresh();
    EXPECT_EQ(bar->txtValue->text(), "3/10");
    bar->OnExit();

    platform::LogCapture log;
    // The any holds an int where the bar expects a string. Spawn still returns the element, so the
    // failure shows in the log and in the inactive object and not as a null pointer.
    auto* wrong = UI::HUD::Spawn<UI::HUDScrapCountBar>(UI::HUDScrapCountBar::TEMPLATE, std::any(7));
    ASSERT_NE(wrong, nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "HUDScrapCountBar"));
    EXPECT_FALSE(wrong->gameObject()->activeSelf());
}

TEST_F(HUDElementTest, ThePackerMoneyWithoutAFactoryKeyIsLoggedAndHidden) {
    platform::LogCapture log;
    auto* money = platform::GameObject::Create("HUDPackerMoney")->AddComponent<UI::HUDPackerMoney>();
    money->OnEnter(std::any(3));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "HUDPackerMoney"));
    EXPECT_FALSE(money->gameObject()->activeSelf());
    money->OnRefresh();  // nothing to show, nothing to reach
}

TEST_F(HUDElementTest, ADamageNumberEndsItselfAfterItsAnimTime) {
    UI::HUDDamage* damage = UI::HUDDamage::Spawn({1, 2, 0}, "42", UI::HUDDamage::YELLOW);
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->txtDmg->text(), "42");
    EXPECT_EQ(damage->txtDmg->color(), UI::HUDDamage::YELLOW);
    EXPECT_EQ(damage->position(), platform::Vector3(1, 2, 0));
    // The number must still be up at 0.75 s and gone at 1.25 s. Nothing calls OnExit here: the
    // element has to end itself and leave hud->huds.
    Seconds(0.75);
    EXPECT_TRUE(damage->gameObject()->activeSelf());
    Seconds(0.5);
    EXPECT_FALSE(damage->gameObject()->activeSelf());
    EXPECT_TRUE(hud->huds.empty());
}

TEST_F(HUDElementTest, TheTruckBarChangesAtOnceOrFollowsItsTextOverTheDuration) {
    auto* bar = UI::HUD::Spawn<UI::HUDTruckMoneyBar>(UI::HUDTruckMoneyBar::TEMPLATE, std::any(std::string("F")));
    ASSERT_NE(bar, nullptr);
    // A duration of 0 applies the value at once: 50 of 100 puts the slider at 0.5 without any time
    // passing.
    bar->UpdateValue(Tessary::BigNum(50), Tessary::BigNum(100), 0.0f);
    EXPECT_FLOAT_EQ(bar->sliderBar->value(), 0.5f);
    EXPECT_EQ(bar->imageFill->color(), bar->colorCharging);

    // With a duration of 1 s the text jumps to the new amount immediately while the slider still
    // reads 0.5. It must be between the two values after half a second and exactly full at 1.25 s.
    bar->UpdateValue(Tessary::BigNum(100), Tessary::BigNum(100), 1.0f);
    EXPECT_EQ(bar->txtValue->text(), Tessary::BigNum(100).ToStringTruncate());
    EXPECT_FLOAT_EQ(bar->sliderBar->value(), 0.5f);
    Seconds(0.5);
    EXPECT_GT(bar->sliderBar->value(), 0.5f);
    EXPECT_LT(bar->sliderBar->value(), 1.0f);
    Seconds(0.75);
    EXPECT_FLOAT_EQ(bar->sliderBar->value(), 1.0f);
    EXPECT_EQ(bar->imageFill->color(), bar->colorFull);  // recoloured when the slide ends

    bar->UpdateValue(Tessary::BigNum(5), Tessary::BigNum(0), 0.0f);  // no capacity: empty, not a division by 0
    EXPECT_FLOAT_EQ(bar->sliderBar->value(), 0.0f);
    bar->SetEmpty();
    EXPECT_EQ(bar->txtValue->text(), "0");
    bar->Toggle(false);
    EXPECT_FLOAT_EQ(bar->cg->alpha(), 0.0f);
}

}  // namespace
