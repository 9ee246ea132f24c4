#include "ui/HUDState.h"

#include <gtest/gtest.h>

#include "support/HudScene.h"
#include "ui/HUDSampleParam.h"
#include "ui/HUDSampleState.h"

namespace {

// The screen tool's HUD sample, on the game's HUD bases: its view comes from the UI pool and goes back there.
class HUDStateTest : public testsupport::HudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        Template(PoolName::UI, "HUDSample", [](platform::GameObject& r) { r.AddComponent<UI::HUDSampleView>(); });
        Build();
    }
};

TEST_F(HUDStateTest, TheSampleScreensViewIsTakenFromTheUiPoolAndGivenBackOnExit) {
    UI::HUDSampleState state;
    state.OnEnter();
    UI::HUDSampleView* view = state.View();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(state.Model(), nullptr);
    EXPECT_NE(state.Model()->Param(), nullptr);
    EXPECT_EQ(view->Model, state.Model());
    EXPECT_TRUE(Pool(PoolName::UI)->IsSpawned(view));

    state.OnExit();
    EXPECT_EQ(state.Model(), nullptr);
    EXPECT_EQ(state.View(), nullptr);
    EXPECT_FALSE(Pool(PoolName::UI)->IsSpawned(view));
}

}  // namespace
