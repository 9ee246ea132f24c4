/*
 * Builds the settings screen and presses its buttons by name, following the toggles from the
 * config objects to the screen and back. Changes stay on the screen until BtnGoTitle writes them
 * to GameConfig and MovieConfig.
 */
#include "ui/UIConfig.h"

#include <gtest/gtest.h>

#include "Tessary/Config/GameConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "support/FreshEngineTest.h"
#include "world/MovieConfig.h"

namespace {

class UIConfigTest : public testsupport::FreshEngineTest {
protected:
    // Gives false for a button that is not found as well as for a refused click, so asserting on
    // it also catches a renamed object.
    static bool Press(UI::UIConfig* screen, const char* name) {
        platform::Transform* found = screen->transform()->Find(name);
        auto* button = found != nullptr ? found->gameObject()->GetComponent<platform::Button>() : nullptr;
        return button != nullptr && button->Click();
    }
};

TEST_F(UIConfigTest, TogglesShowTheSettingsAndTheFirstGoToTitleAloneWritesThemBack) {
    GameConfig* config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(MovieConfig::Instance(), nullptr);
    // Set before the screen is built, so that one toggle starts on and is later written back as
    // false while Cheat goes the other way.
    config->SkipStory = true;
    UI::UIConfig* screen = UI::UIConfig::Build();
    engine->StepFrame();
    EXPECT_TRUE(screen->toggleSkipStory);
    EXPECT_FALSE(screen->toggleCheatButton);
    EXPECT_EQ(screen->captions.front()->text(), "ResetUserData: OFF");

    ASSERT_TRUE(Press(screen, "ToggleCheat"));
    ASSERT_TRUE(Press(screen, "ToggleUseMovieConfig"));
    ASSERT_TRUE(Press(screen, "ToggleSkipStory"));
    EXPECT_FALSE(config->Cheat);  // nothing is written before the screen is left

    ASSERT_TRUE(Press(screen, "BtnGoTitle"));
    EXPECT_TRUE(config->Cheat);
    EXPECT_TRUE(MovieConfig::Instance()->UseMovieConfig);
    EXPECT_FALSE(config->SkipStory);

    // A second press acts no more.
    ASSERT_TRUE(Press(screen, "ToggleCheat"));
    ASSERT_TRUE(Press(screen, "BtnGoTitle"));
    EXPECT_TRUE(config->Cheat);
}

}  // namespace
