/*
 * Instantiates the buy-factory button from its registered template and looks at its notice dot in
 * two ways: by its path in the hierarchy and through the component's own reference. The sprite and
 * the hidden start are checked on the first, and toggling the second must show and hide that same
 * object.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"
#include "support/FreshEngineTest.h"
#include "ui/hud/HUDBuyFactoryButton.h"
#include "ui/hud/HudTemplates.h"
#include "ui/widget/UINoti.h"

namespace {

class HUDBuyFactoryButtonTemplateTest : public testsupport::FreshEngineTest {};

// The dot on the buy-floor button is the round notice dot the other buttons use, hidden until the wallet can pay.
TEST_F(HUDBuyFactoryButtonTemplateTest, TheNoticeDotIsTheRoundDotAndStartsHidden) {
    // Must come before the lookup, which finds the prefab by folder and template name in the
    // registry.
    HudTemplates::EnsureRegistered();
    const platform::Prefab* prefab =
        platform::Prefab::Find(std::string(HudTemplates::FOLDER) + "/" + UI::HUDBuyFactoryButton::TEMPLATE);
    ASSERT_NE(prefab, nullptr);
    platform::GameObject* copy = platform::Object::Instantiate(*prefab);
    platform::Transform* dot = copy->transform()->Find("BtnBuyFactory/Noti");
    ASSERT_NE(dot, nullptr);
    const auto* image = dot->gameObject()->GetComponent<platform::Image>();
    ASSERT_NE(image, nullptr);
    // Without this check, a missing sprite on both sides of the next comparison would pass as
    // equal.
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite(), platform::SpriteManifest::LoadSprite("UI/Noti_Dot"));
    EXPECT_FALSE(dot->gameObject()->activeSelf());

    UI::UINoti* noti = copy->GetComponent<UI::HUDBuyFactoryButton>()->noti.get();
    ASSERT_NE(noti, nullptr);
    // Switching through the component and reading the object found by path shows that the template
    // wired the reference to this dot and not to another one.
    noti->Toggle(true);
    EXPECT_TRUE(dot->gameObject()->activeSelf());
    noti->Toggle(false);
    EXPECT_FALSE(dot->gameObject()->activeSelf());
}

}  // namespace
