/*
 * Runs the sale floor's HUD elements through SaleHud, which the world uses without knowing the
 * concrete types. Rewards are fire-and-forget: they pop at an anchor and leave when their clip
 * finishes. Bars and gauges are handed out as ISaleHudElement holds that the caller updates and
 * lets go with OnExit. Tests look at the copy under the holder to see what a call really changed,
 * and the last test checks the parsing of clip data on its own.
 */
#include "ui/hud/SaleHud.h"

#include <gtest/gtest.h>

#include <string>

#include "Tessary/BigNum/BigNumEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationClip.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "support/HudScene.h"
#include "ui/hud/HUDActionGage.h"
#include "ui/hud/HUDPopReward.h"
#include "ui/hud/HUDTruckMoneyBar.h"
#include "ui/hud/HudAnimations.h"
#include "ui/hud/UIFollower.h"
#include "ui/text/TMPText.h"
#include "world/AnimationPlayer.h"
#include "world/ISaleHudElement.h"

namespace {

using platform::GameObject;

using testsupport::HudText;

// The sale floor's elements in the HUD pool; the pop reward carries its authored clip from the data folder.
class SaleHudTest : public testsupport::HudScene {
protected:
    // The templates repeat by hand the references each element works with, and all of them have to
    // be declared before Build.
    void SetUp() override {
        HudScene::SetUp();
        Template(PoolName::HUD, UI::HUDPopReward::TEMPLATE, [](GameObject& r) {
            r.AddComponent<UI::UIFollower>();
            auto* pop = r.AddComponent<UI::HUDPopReward>();
            GameObject* body = GameObject::Create("Body", r.transform());
            pop->txtAmount = HudText(*body, "TxtAmount");
            auto* clips = r.AddComponent<platform::Animation>();
            clips->clip(HudAnimations::Clip(UI::HUDPopReward::TEMPLATE));
            auto* player = r.AddComponent<AnimationPlayer>();
            // The player is given the Animation that holds the clip, and the pop is given the
            // player. A break in this chain leaves the pop with nothing to play, and the clip's
            // end is what ends it.
            player->anim(clips);
            pop->animPlayer = player;
        });
        Template(PoolName::HUD, UI::HUDTruckMoneyBar::TEMPLATE, [](GameObject& r) {
            auto* bar = r.AddComponent<UI::HUDTruckMoneyBar>();
            bar->cg = r.AddComponent<platform::CanvasGroup>();
            bar->sliderBar = GameObject::Create("Slider", r.transform())->AddComponent<platform::Slider>();
            bar->txtValue = HudText(r, "TxtValue");
        });
        Template(PoolName::HUD, UI::HUDActionGage::TEMPLATE, [](GameObject& r) {
            auto* gage = r.AddComponent<UI::HUDActionGage>();
            gage->cg = r.AddComponent<platform::CanvasGroup>();
            gage->front = GameObject::Create("Front", r.transform())->AddComponent<platform::Image>();
        });
        Build();
    }
    // The one active copy of a template under the HUD holder.
    template <class T>
    T* Shown() {
        // Pooled copies that were given back may remain as inactive children, so inactive ones are
        // passed over. Null means that no live copy of the type exists.
        for (size_t i = 0; i < holder->childCount(); ++i) {
            platform::Transform* child = holder->GetChild(i);
            if (child->gameObject()->activeSelf()) {
                if (T* t = child->gameObject()->GetComponent<T>()) return t;
            }
        }
        return nullptr;
    }
    UI::SaleHud sale;
};

TEST_F(SaleHudTest, APoppedRewardShowsItsPlusAmountAndEndsWithItsAuthoredClip) {
    const auto clip = HudAnimations::Clip(UI::HUDPopReward::TEMPLATE);
    ASSERT_NE(clip, nullptr);
    ASSERT_GT(clip->length(), 0.0f);
    GameObject* anchor = GameObject::Create("PackerMoneyHolder");

    // The anchor only supplies a transform; the amount 25 reaches the label through the plus
    // format.
    sale.PopReward("Reward_Money", Tessary::BigNum(25), anchor->transform());
    auto* pop = Shown<UI::HUDPopReward>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->_param.reward.amount, Tessary::BigNum(25));
    EXPECT_EQ(pop->txtAmount->text(), Tessary::BigNumEx::ToPlus(Tessary::BigNum(25)));
    EXPECT_EQ(hud->huds.size(), 1u);

    // 1/60 s frames up to just before the clip's end, then past it.
    const int frames = static_cast<int>(clip->length() * 60.0f);
    // Stops two frames short and then goes two past. For a clip of one second that is 58 frames,
    // still shown, and 62 frames, gone; the margin absorbs rounding in the cast and in the summed
    // frame times.
    engine->StepFrames(frames - 2, 1.0 / 60.0);
    EXPECT_TRUE(pop->gameObject()->activeSelf());
    engine->StepFrames(4, 1.0 / 60.0);
    EXPECT_FALSE(pop->gameObject()->activeSelf());
    EXPECT_TRUE(hud->huds.empty());

    // A copy ended by its screen before the clip runs out does not end a second time when it is reused.
    sale.PopReward("Reward_Money", Tessary::BigNum(3), anchor->transform());
    auto* again = Shown<UI::HUDPopReward>();
    ASSERT_NE(again, nullptr);
    // Ends the copy by hand with its clip unfinished, then pops again at once, so a leftover end
    // from the first play would hit the new one.
    again->OnExit();
    sale.PopReward("Reward_Money", Tessary::BigNum(4), anchor->transform());
    auto* third = Shown<UI::HUDPopReward>();
    ASSERT_NE(third, nullptr);
    // Half the clip must leave the new pop alive, and a further full length must end it: with 60
    // frames, it is shown at 30 and gone by 90.
    engine->StepFrames(frames / 2, 1.0 / 60.0);
    EXPECT_TRUE(third->gameObject()->activeSelf());
    engine->StepFrames(frames, 1.0 / 60.0);
    EXPECT_FALSE(third->gameObject()->activeSelf());
}

TEST_F(SaleHudTest, APopWithoutAClipToPlayIsLoggedAndEndsAtOnce) {
    GameObject* anchor = GameObject::Create("PackerMoneyHolder");
    // This first pop only serves to get hold of the pooled copy; it is returned before its clip is
    // taken away, so that the next pop picks up the damaged copy.
    sale.PopReward("Reward_Money", Tessary::BigNum(1), anchor->transform());
    auto* pop = Shown<UI::HUDPopReward>();
    ASSERT_NE(pop, nullptr);
    pop->OnExit();
    pop->animPlayer->anim()->clip(nullptr);  // the pooled copy lost its clip

    platform::LogCapture log;
    sale.PopReward("Reward_Money", Tessary::BigNum(2), anchor->transform());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "HUDPopReward has no clip"));
    // No frame is stepped before this check. Without a clip there is no end event to wait for, so
    // the pop has to leave within the call itself or it would stay on screen.
    EXPECT_EQ(Shown<UI::HUDPopReward>(), nullptr);
    EXPECT_TRUE(hud->huds.empty());
}

TEST_F(SaleHudTest, TheSaleFloorGetsItsElementsByNameAndTheTripGaugeAtDoubleSize) {
    std::shared_ptr<ISaleHudElement> bar = sale.Spawn(ISaleHud::HUD_TRUCK_MONEY_BAR, "Factory_1_1_1");
    ASSERT_NE(bar, nullptr);
    auto* truckBar = Shown<UI::HUDTruckMoneyBar>();
    ASSERT_NE(truckBar, nullptr);
    bar->UpdateBar(Tessary::BigNum(30), Tessary::BigNum(60), 0.0f);
    // 30 of 60 fills half the slider, and with a time of 0 the value is there without stepping a
    // frame.
    EXPECT_FLOAT_EQ(truckBar->sliderBar->value(), 0.5f);
    // The interface covers bars and gauges alike, so a call meant for the other kind must be
    // harmless.
    bar->UpdateGauge(1.0f, true);  // not a gauge: nothing happens
    bar->Toggle(false);
    EXPECT_FLOAT_EQ(truckBar->cg->alpha(), 0.0f);

    std::shared_ptr<ISaleHudElement> gauge = sale.Spawn(ISaleHud::HUD_ACTION_GAGE, "Factory_1_1_1");
    ASSERT_NE(gauge, nullptr);
    auto* gage = Shown<UI::HUDActionGage>();
    ASSERT_NE(gage, nullptr);
    EXPECT_EQ(gage->localScale(), platform::Vector3(2, 2, 2));
    gauge->UpdateGauge(0.5f, false);
    EXPECT_FLOAT_EQ(gage->front->fillAmount(), 0.5f);
    gauge->FadeOut(1.0f);
    // The fade runs over time, so the alpha is read only after the full second given to FadeOut.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(gage->cg->alpha(), 0.0f);

    // Once let go, the hold reaches nothing, even when the pool hands the copy on.
    bar->OnExit();
    EXPECT_FALSE(truckBar->gameObject()->activeSelf());
    std::shared_ptr<ISaleHudElement> next = sale.Spawn(ISaleHud::HUD_TRUCK_MONEY_BAR, "Factory_1_1_1");
    ASSERT_NE(next, nullptr);
    // The new hold sets 0 of 1, then the old one tries 1 of 1. If the old hold still reached the
    // pooled copy, the slider would read 1 instead of 0.
    next->UpdateBar(Tessary::BigNum(0), Tessary::BigNum(1), 0.0f);
    bar->UpdateBar(Tessary::BigNum(1), Tessary::BigNum(1), 0.0f);
    EXPECT_FLOAT_EQ(Shown<UI::HUDTruckMoneyBar>()->sliderBar->value(), 0.0f);

    platform::LogCapture log;
    // An unknown name yields a null hold and an error that carries the name, so callers have to
    // check the result.
    EXPECT_EQ(sale.Spawn("HUDNoSuchThing", "Factory_1_1_1"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "HUDNoSuchThing"));
}

TEST(HudAnimationsTest, EveryAuthoredClipLastsAndABrokenOneIsLoggedAndRefused) {
    struct Case {
        const char* text;
        const char* why;
    };
    // Each text breaks one rule, in order: not JSON, clip missing, property unknown, key before
    // time zero, and two clips without length. A single key at time 0 has as little length as no
    // curves at all; such a clip could not mark an end for the element that plays it.
    const Case cases[] = {
        {"not json", "no \"clips\" object"},
        {R"({"clips": {}})", "no clip Pop"},
        {R"({"clips": {"Pop": {"curves": [{"property": "Colour", "keys": [[0, 1]]}]}}})", "unknown property"},
        {R"({"clips": {"Pop": {"curves": [{"property": "LocalScaleX", "keys": [[-1, 1], [1, 2]]}]}}})", "negative"},
        {R"({"clips": {"Pop": {"curves": [{"property": "LocalScaleX", "keys": [[0, 1]]}]}}})", "no length"},
        {R"({"clips": {"Pop": {"curves": []}}})", "no length"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier error from satisfying a later one.
        platform::LogCapture log;
        EXPECT_EQ(HudAnimations::ClipFrom(c.text, "Pop"), nullptr) << c.text;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.why)) << c.text;
    }
    const auto good = HudAnimations::ClipFrom(
        R"({"clips": {"Pop": {"curves": [{"path": "Body", "property": "LocalPositionY", "keys": [[0, 0], [0.5, 9]]}],
            "events": [{"time": 0.75, "function": "OnCompleteAnimation"}]}}})",
        "Pop");
    ASSERT_NE(good, nullptr);
    // The length reaches to the latest item, be it key or event: the last key is at 0.5 and the
    // event at 0.75, so the clip lasts 0.75 and the event falls inside it.
    EXPECT_FLOAT_EQ(good->length(), 0.75f);
    ASSERT_EQ(good->events().size(), 1u);
    EXPECT_EQ(good->events()[0].functionName, "OnCompleteAnimation");
}

}  // namespace
