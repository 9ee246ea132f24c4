/*
 * Checks how Button, Label and Image behave when used directly from code, with no pointer input or
 * drawing. Click goes through the button's own conditions and then its listener list, and the
 * return value tells whether the click was taken.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using platform::Button;

TEST(ButtonTest, ClicksReachTheListWhileTheButtonTakesThem) {
    platform::Engine engine;
    auto* go = platform::GameObject::CreateWith<platform::RectTransform>("Ok");
    auto* image = go->AddComponent<platform::Image>();
    auto* button = go->AddComponent<Button>();
    button->targetGraphic(image);
    int clicks = 0;
    const auto id = button->onClick().AddListener([&] { ++clicks; });
    // Sits between two counting listeners, so a count of 2 shows that the exception did not end
    // the round.
    button->onClick().AddListener([] { throw std::runtime_error("bad listener"); });
    button->onClick().AddListener([&] { ++clicks; });

    platform::LogCapture log;
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 2);  // the one that threw is logged with the button's name; the others ran
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "bad listener"));
    EXPECT_EQ(log.Lines().back().context, "Ok");

    // Being switched off and being inactive are separate reasons to refuse a click, so each is
    // tried alone.
    button->interactable(false);
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(button->state(), Button::State::Disabled);
    EXPECT_EQ(button->CurrentTint(), button->colors().disabledColor);
    button->interactable(true);
    go->SetActive(false);
    EXPECT_FALSE(button->Click());
    go->SetActive(true);
    // The throwing listener and the last one remain, so the next click adds 1 and gives 3.
    button->onClick().RemoveListener(id);
    button->Click();
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(button->targetGraphic(), image);
    // The button must not keep pointing at a destroyed image; it reports null straight away.
    platform::Object::Destroy(image);
    EXPECT_EQ(button->targetGraphic(), nullptr);
}

TEST(LabelTest, AMissingTextIsToldApartFromAnEmptyOne) {
    platform::Engine engine;
    auto* label = platform::GameObject::Create("Title")->AddComponent<platform::Label>();
    EXPECT_TRUE(label->hasText());
    // nullopt marks the text as missing, though reading it still gives an empty string. Only
    // hasText tells the two apart.
    label->text(std::nullopt);
    EXPECT_FALSE(label->hasText());
    EXPECT_EQ(label->text(), "");
    label->text("Lo_Title");
    EXPECT_EQ(label->text(), "Lo_Title");

    auto* image = label->gameObject()->AddComponent<platform::Image>();
    // Fill amounts are limited to the range 0 to 1.
    image->fillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->fillAmount(-1.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}
