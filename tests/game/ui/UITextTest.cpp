/*
 * Checks the text component on a label: the pop animation on change, the rebuild after a language
 * change, the formatting helpers and the gradual reveal. Each case starts with a fresh engine and
 * moves time on by hand, so tween states can be read at exact moments.
 */
#include "ui/text/UIText.h"

#include <gtest/gtest.h>

#include "modes/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"
#include "ui/text/TMPText.h"

namespace {

using Opt = UI::UIText::Option;

// The label, text component and rectangle sit on one object; the pop scales that rectangle, so
// tweens are looked up by it.
class UITextTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        platform::GameObject* go = platform::GameObject::CreateWith<platform::RectTransform>("Counter");
        label = go->AddComponent<platform::Label>();
        text = go->AddComponent<UI::TMPText>();
        rect = dynamic_cast<platform::RectTransform*>(go->transform());
    }
    platform::Label* label = nullptr;
    UI::TMPText* text = nullptr;
    platform::RectTransform* rect = nullptr;
};

TEST_F(UITextTest, TheChangeOnlyPopPlaysOnlyWhenTheTextChangesAndNeverStacks) {
    text->SetText("10", Opt::PlayAniOnChanged);
    EXPECT_EQ(label->text(), "10");
    EXPECT_TRUE(platform::TweenRegistry::IsTweening(rect));
    engine->StepFrames(4, 0.05);  // 0.2 s: the punch is over and the scale back at rest
    EXPECT_FALSE(platform::TweenRegistry::IsTweening(rect));
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);

    text->SetText("10", Opt::PlayAniOnChanged);
    EXPECT_FALSE(platform::TweenRegistry::IsTweening(rect));

    // Rapid changes: each pop completes the one before, so the scale never drifts from its rest.
    for (int i = 0; i < 5; ++i) {
        // Changes come every 0.02 s, well inside a pop of at most 0.2 s, so each arrives while the
        // last is still running.
        text->SetTextVar(std::to_string(20 + i), false);
        engine->StepFrame(0.02);
    }
    text->SetText("done", Opt::None);
    // Killing with completion jumps to the end value, which must be the resting scale of 1 even
    // after five interrupted pops.
    platform::TweenRegistry::Kill(rect, true);
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);
    EXPECT_EQ(label->text(), "done");
}

TEST_F(UITextTest, ALanguageChangeRebuildsTheGlyphsOfEnabledLabelsOnly) {
    GameManager::langChannel().Broadcast(ChangeLangEvent::OnChangeLang);
    EXPECT_EQ(label->glyphBuilds(), 2);  // bold, then back to normal
    EXPECT_EQ(label->fontStyle(), platform::Label::FontStyle::Normal);
    text->enabled(false);
    GameManager::langChannel().Broadcast(ChangeLangEvent::OnChangeLang);
    // The count stays at 2 because a disabled component ignores the broadcast.
    EXPECT_EQ(label->glyphBuilds(), 2);
}

TEST_F(UITextTest, TextFunctions) {
    EXPECT_EQ(UI::UIText::ToLv(7), "Lv.7");
    EXPECT_EQ(UI::UIText::ToFrac(3, 10), "3 / 10");
    EXPECT_EQ(UI::UIText::ToComma(1234567), "1,234,567");
    EXPECT_EQ(UI::UIText::ToComma(-1000), "-1,000");
    EXPECT_EQ(UI::UIText::GetUnit(""), "");
    text->SetFormat("{0} of {1}", 2, 5);
    EXPECT_EQ(label->text(), "2 of 5");
}

TEST_F(UITextTest, ARevealShowsWholeCharactersAndTags) {
    text->DOText("<b>é</b>ab", 1.0f);
    // Tags take no time: three letters over one second make 1.5 at the half, shown as two. The
    // accented letter takes several bytes in UTF-8, so the reveal must not cut by bytes.
    engine->StepFrames(2, 0.25);  // half way: two of the three letters
    EXPECT_EQ(label->text(), "<b>é</b>a");
    engine->StepFrames(2, 0.25);
    EXPECT_EQ(label->text(), "<b>é</b>ab");
}

}  // namespace
