/*
 * Types text into a label through the animator and compares the label after exact steps of game
 * time. The base rate is 20 characters a second times the speed, so each expected string follows
 * from the seconds stepped. Most tests go through the TMPTextAnimatorEx helpers, which take a text
 * object and act only if it can type; the rest call the animator directly. The fixture steps one
 * frame of zero length first, so the typewriter has started without using any typing time.
 */
#include "ui/text/TMPTextAnimator.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextTypewriter.h"
#include "support/FreshEngineTest.h"
#include "ui/text/TMPText.h"
#include "ui/text/TMPTextAnimatorEx.h"

namespace {

class TMPTextAnimatorTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        platform::GameObject* go = platform::GameObject::Create("Bubble");
        label = go->AddComponent<platform::Label>();
        go->AddComponent<platform::TextTypewriter>();
        animator = go->AddComponent<UI::TMPTextAnimator>();
        engine->StepFrame(0.0);  // the typewriter starts
    }
    platform::Label* label = nullptr;
    UI::TMPTextAnimator* animator = nullptr;
};

// Speed 1 types 20 characters a second on game time; tags take none, and a letter is a character, not a byte.
TEST_F(TMPTextAnimatorTest, TypesOnGameTimeAndStandsStillAtTimeScaleZero) {
    // Collects whole code points, because the listener receives a char32_t for each letter and
    // never a part of its UTF-8 bytes.
    std::u32string seen;
    bool shown = false;
    UI::TMPTextAnimatorEx::PlayTypeWriter(animator, "<color=red>가나</color>다라", [&] { shown = true; },
                                          [&](char32_t c) { seen += c; }, 1.0f);
    // No letter is due yet, but the tag in front of the first one is already in the text.
    EXPECT_EQ(label->text(), "<color=red>");
    EXPECT_TRUE(UI::TMPTextAnimatorEx::IsTypeWriting(animator));

    engine->StepFrame(0.1);  // two characters
    EXPECT_EQ(label->text(), "<color=red>가나</color>");
    platform::Time::timeScale(0.0f);
    // A full second of frames would be worth 20 letters at normal scale; at scale zero it adds
    // none.
    engine->StepFrames(10, 0.1);
    EXPECT_EQ(label->text(), "<color=red>가나</color>");
    platform::Time::timeScale(1.0f);
    engine->StepFrame(0.05);
    // 0.05 seconds is one letter, so three of the four are out and the end callback must wait for
    // the last.
    EXPECT_FALSE(shown);
    engine->StepFrame(0.05);
    EXPECT_EQ(label->text(), "<color=red>가나</color>다라");
    EXPECT_TRUE(shown);
    EXPECT_EQ(seen, U"가나다라");
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(TMPTextAnimatorTest, SkipShowsTheRestAndAnEmptyCharListenerKeepsThePreviousOne) {
    int chars = 0;
    animator->SetEventOnCharVisible([&](char32_t) { ++chars; });
    animator->SetEventOnCharVisible(nullptr);
    animator->SetText("abcd", true);
    animator->StartTypeWriter(0.5f);
    // 20 a second at speed 0.5 gives 10, so 0.1 seconds is worth one letter.
    engine->StepFrame(0.1);  // one character at half speed
    EXPECT_EQ(label->text(), "a");
    UI::TMPTextAnimatorEx::SkipTypeWriter(animator);
    EXPECT_EQ(label->text(), "abcd");
    // One letter was typed and three were skipped, yet the listener heard all four: skipping still
    // reports each letter. It also shows that passing null did not clear the listener.
    EXPECT_EQ(chars, 4);
    // Hiding empties the label but not the animator's text, which ShowMsg then brings back whole.
    animator->HideMsg();
    EXPECT_EQ(label->text(), "");
    animator->ShowMsg();
    EXPECT_EQ(label->text(), "abcd");
}

// A line sped up halfway goes on from the letter it reached, at the new rate.
TEST_F(TMPTextAnimatorTest, ASpeedChangeWhileTypingTakesTheRestFaster) {
    bool shown = false;
    UI::TMPTextAnimatorEx::PlayTypeWriter(animator, std::string(20, 'x'), [&] { shown = true; }, nullptr, 1.0f);
    engine->StepFrame(0.1);
    EXPECT_EQ(label->text(), "xx");
    UI::TMPTextAnimatorEx::SetSpeedTypeWriter(animator, 5.0f);
    engine->StepFrame(0.1);  // ten more at 100 a second
    EXPECT_EQ(label->text(), std::string(12, 'x'));
    // 2 letters at the old rate plus 10 at the new one make 12 of 20; the remaining 8 fit in the
    // next step, and only then does the callback fire.
    EXPECT_FALSE(shown);
    engine->StepFrame(0.1);
    EXPECT_EQ(label->text(), std::string(20, 'x'));
    EXPECT_TRUE(shown);
}

TEST_F(TMPTextAnimatorTest, APlainTextIsNoTypewriter) {
    platform::GameObject* go = platform::GameObject::Create("Plain");
    go->AddComponent<platform::Label>()->text("kept");
    auto* plain = go->AddComponent<UI::TMPText>();
    platform::LogCapture log;
    // A plain TMPText cannot type, so the helper leaves the old words in place and logs exactly
    // one error.
    UI::TMPTextAnimatorEx::PlayTypeWriter(plain, "new", nullptr, nullptr, 1.0f);
    EXPECT_EQ(plain->text(), "kept");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
}

}  // namespace
