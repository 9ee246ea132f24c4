/*
 * Feeds a few screen densities into the component and reads the drag threshold back from the event
 * system, then takes the event system away and expects a warning and no change.
 */
#include "ui/button/AdjustDragThreshold.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/ui/EventSystem.h"
#include "support/FreshEngineTest.h"

namespace {

using AdjustDragThresholdTest = testsupport::FreshEngineTest;

TEST_F(AdjustDragThresholdTest, TheThresholdFollowsThePixelDensityInWholePixelsHalvesToEven) {
    auto* go = platform::GameObject::Create("EventSystem");
    go->SetActive(false);
    auto* adjust = go->AddComponent<AdjustDragThreshold>();
    adjust->Reset();
    struct Case {
        float dpi;
        float pixels;
    };
    // The expected values are a twentieth of the dpi: 480 gives 24 and 100 gives 5. The halves
    // tell the rounding apart, since 90 gives 4.5 and goes down to 4, while 110 gives 5.5 and goes
    // up to 6.
    for (const Case c : {Case{480, 24}, Case{90, 4}, Case{100, 5}, Case{110, 6}}) {
        SCOPED_TRACE(c.dpi);
        adjust->UpdatePixelDrag(c.dpi);
        EXPECT_EQ(platform::EventSystem::dragThreshold(), c.pixels);
    }

    platform::LogCapture log;
    adjust->eventSystem = nullptr;
    adjust->UpdatePixelDrag(480);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "there is no event system assigned"));
    // 6 is left over from the last case; a dpi of 480 would have set 24.
    EXPECT_EQ(platform::EventSystem::dragThreshold(), 6.0f);
}

}  // namespace
