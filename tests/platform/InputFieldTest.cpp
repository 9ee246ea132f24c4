/*
 * Checks how a text field takes typed text, backspace and direct assignment, and what its label
 * and listeners see of it. The fixture builds a canvas with one box that holds the field, and a
 * label below it; the typing helpers feed Input and step the engine, since fed input takes effect
 * in a frame. Change notifications are appended to seen, which the tests compare as a history.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::GameObject;
using platform::Input;
using platform::InputField;

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = GameObject::CreateWith<platform::RectTransform>("Canvas");
        canvas->AddComponent<platform::Canvas>();
        GameObject* box = GameObject::CreateWith<platform::RectTransform>("Field", canvas->transform());
        auto* rt = static_cast<platform::RectTransform*>(box->transform());
        // With both anchors on the parent's (0, 0) corner the position counts from there, so a
        // press at (540, 960) lands on the box.
        rt->anchorMin({0, 0});
        rt->anchorMax({0, 0});
        rt->sizeDelta({400, 100});
        rt->anchoredPosition({540, 960});
        box->AddComponent<platform::Image>();
        field = box->AddComponent<InputField>();
        label = GameObject::CreateWith<platform::RectTransform>("Text", box->transform())->AddComponent<platform::Label>();
        field->textComponent = label;
        field->placeholder = "code";
        (void)field->AddOnValueChanged([this](const std::string& text) { seen.push_back(text); });
    }
    void Type(const std::string& text) {
        Input::FeedText(text);
        engine.StepFrame();
    }
    void Backspace() {
        Input::FeedKey(platform::KeyCode::Backspace, true);
        engine.StepFrame();
        // The release gets a frame of its own, so that another call is a new press and not a key
        // still held.
        Input::FeedKey(platform::KeyCode::Backspace, false);
        engine.StepFrame();
    }

    platform::Engine engine;
    InputField* field = nullptr;
    platform::Label* label = nullptr;
    std::vector<std::string> seen;
};

TEST_F(InputFieldTest, TypingReachesOnlyAFocusedFieldAndBackspaceTakesAWholeCharacter) {
    Type("ab");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(label->text(), "");

    Input::FeedPointerButton(0, true, {540, 960});
    engine.StepFrame();
    Input::FeedPointerButton(0, false, {540, 960});
    engine.StepFrame();
    ASSERT_TRUE(field->isFocused());
    Type("ab");
    Type("\xed\x95\x9c");  // one Korean syllable, three bytes
    EXPECT_EQ(field->text(), "ab\xed\x95\x9c");
    Backspace();
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(label->text(), "ab");
    // Three changes give three entries; the text typed before the click left none.
    EXPECT_EQ(seen, (std::vector<std::string>{"ab", "ab\xed\x95\x9c", "ab"}));

    field->text("");
    EXPECT_EQ(label->text(), "code");
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, SetTextNotifiesOnAChangeOnlyAndKeepsToItsLimitAndToUtf8) {
    field->characterLimit = 3;
    // The limit cuts this to "abc" and notifies once. Setting "abc" again changes nothing, "xy" is
    // set silently, and the last text is refused whole, because the byte 0xff cannot occur in
    // UTF-8.
    field->text("abcdef");
    field->text("abc");
    field->SetTextWithoutNotify("xy");
    field->text("ab\xff");
    EXPECT_EQ(seen, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(field->text(), "xy");
}

TEST_F(InputFieldTest, AListenerThatWritesTheTextBackRunsOnceMoreOnlyWhenItChangedIt) {
    int calls = 0;
    (void)field->AddOnValueChanged([this, &calls](const std::string& text) {
        ++calls;
        std::string upper = text;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Writes to the field from inside its own notification. "ab" becomes "AB" and calls the
        // listener again; that call writes an equal text, which ends the recursion.
        field->text(upper);
    });
    field->text("ab");
    EXPECT_EQ(field->text(), "AB");
    EXPECT_EQ(calls, 2);  // "ab", then "AB", which changes nothing more
}

}  // namespace
