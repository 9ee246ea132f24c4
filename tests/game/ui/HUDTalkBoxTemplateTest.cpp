#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/FreshEngineTest.h"
#include "ui/hud/HUDTalkBox.h"
#include "ui/hud/HudTemplates.h"
#include "ui/text/TMPText.h"

namespace {

float Brightness(const platform::Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

class HUDTalkBoxTemplateTest : public testsupport::FreshEngineTest {};

// A manager's line is dark type on the light bubble, in the main world and the gold rush alike (both spawn this
// template): what the template sets on the line before the copy wakes must not be lost.
TEST_F(HUDTalkBoxTemplateTest, TheLineIsDarkOnTheLightBubble) {
    HudTemplates::EnsureRegistered();
    const platform::Prefab* prefab =
        platform::Prefab::Find(std::string(HudTemplates::FOLDER) + "/" + UI::HUDTalkBox::TEMPLATE);
    ASSERT_NE(prefab, nullptr);
    platform::GameObject* copy = platform::Object::Instantiate(*prefab);
    platform::Transform* bubble = copy->transform()->Find("Bubble");
    platform::Transform* line = copy->transform()->Find("TxtMsg");
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(line, nullptr);
    const auto* back = bubble->gameObject()->GetComponent<platform::Image>();
    const auto* label = line->gameObject()->GetComponent<platform::Label>();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(Brightness(back->color()) - Brightness(label->color()), 0.5f);

    // A line typed later keeps the colour.
    copy->GetComponent<UI::HUDTalkBox>()->Play("Back to work!", 1.0f, nullptr);
    engine->StepFrames(120, 1.0 / 60.0);
    EXPECT_GT(Brightness(back->color()) - Brightness(label->color()), 0.5f);
}

// The same for any text set up before it wakes: the first words and colour reach its label.
TEST_F(HUDTalkBoxTemplateTest, ATextSetBeforeItWakesReachesItsLabel) {
    platform::GameObject* holder = platform::GameObject::Create("Holder");
    holder->SetActive(false);
    platform::GameObject* go = platform::GameObject::Create("Text", holder->transform());
    auto* label = go->AddComponent<platform::Label>();
    auto* text = go->AddComponent<UI::TMPText>();
    text->color({0.1f, 0.2f, 0.3f, 1.0f});
    text->text("hello");
    text->alpha(0.5f);
    EXPECT_EQ(label->text(), "hello");
    EXPECT_FLOAT_EQ(label->color().g, 0.2f);
    EXPECT_FLOAT_EQ(label->color().a, 0.5f);
}

}  // namespace
