/*
 * Checks the colour of a world map cell: its pulse when it is the current world, and its colour
 * for a state that has no configuration.
 */
#include "ui/widget/UIWorldMap.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"

namespace {

class UIWorldMapTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        auto* go = platform::GameObject::CreateWith<platform::RectTransform>("World_3");
        map = go->AddComponent<platform::Image>();
        cell = go->AddComponent<UI::UIWorldMap>();
        cell->imgMap = map;
        // Red rests at 0.5 and the current world's colour has 1, so one pulse adds 0.5.
        config.mapInfos[UI::MapState::Current] = {platform::Color(0.5f, 0, 0, 1), nullptr, platform::Color::white()};
        config.curWorldcolor = platform::Color(1, 0, 0, 1);
        config.colorDuration = 1.0f;
    }
    MapConfig config;
    platform::Image* map = nullptr;
    UI::UIWorldMap* cell = nullptr;
};

TEST_F(UIWorldMapTest, TheCurrentWorldPulsesAndASecondRefreshAddsItsPulseOnTop) {
    cell->OnRefresh(config, UI::MapState::Current);
    // Four steps of 0.25 s match colorDuration, which puts the pulse at its full value.
    engine->StepFrames(4, 0.25);
    EXPECT_NEAR(map->color().r, 1.0f, 1e-3f);

    cell->OnExit();
    cell->OnRefresh(config, UI::MapState::Current);
    cell->OnRefresh(config, UI::MapState::Current);
    engine->StepFrames(4, 0.25);
    // Leaving and refreshing starts again from 0.5, then two pulses add 0.5 each: 1.5. The colour
    // is not clamped to 1.
    EXPECT_NEAR(map->color().r, 1.5f, 1e-3f);

    // A state without an entry reads as transparent black.
    cell->OnExit();
    cell->OnWorldChange(config, UI::MapState::Dirty);
    EXPECT_EQ(map->color(), platform::Color::clear());
}

}  // namespace
