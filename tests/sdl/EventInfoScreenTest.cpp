/*
 * Opens the event info popup on its reward tab at pass level 10 and reads single pixels of the
 * drawn picture. Rows of the recycling list are fetched by data index, renamed, and measured
 * through probes. The measured corners are then turned into picture coordinates for the colour
 * checks. The second half reuses the row names given in the first, so the order of the two
 * matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingScrollList.h"
#include "rules/EventPass.h"
#include "support/EventPassScreenTest.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "ui/events/UIEnhancedTabEventInfoRewardScroller.h"
#include "ui/events/UIEventTopBar.h"
#include "ui/events/UIPopEventInfoParam.h"
#include "ui/events/UIPopEventInfoState.h"
#include "ui/events/UITabEventInfoReward.h"
#include "userdata/EventPass.h"
#include "userdata/Pass.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

// The event info popup of a player at pass level 10, as the window draws it.
class EventInfoScreenTest : public testsupport::EventPassScreenTest {};

TEST_F(EventInfoScreenTest, AtLevelTenTheGaugeFillsTheTenthRowToItsMiddleAndNotTheEleventh) {
    // Set before the popup is opened, so the gauge and the rows are built for level 10.
    User::data()->pass()->eventPass.lv = 10;
    // Without a current event world the popup is opened for the main world.
    const WorldType wType = User::data()->world()->GetCurEventWorldType().value_or(WorldType::Main);
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventInfo,
                                  UIPopEventInfoParam::Create(wType, EventInfoTabType::Reward));
    run.engine->StepFrames(90, FRAME);  // past the 1 s jump
    const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
    auto* popup = screen != nullptr ? dynamic_cast<UIPopEventInfoState*>(screen->CurPopup) : nullptr;
    ASSERT_NE(popup, nullptr);
    auto* tab = dynamic_cast<UITabEventInfoReward*>(popup->View()->tabs[0].get());
    ASSERT_NE(tab, nullptr);
    picture->Save("event-info-reward.png");

    platform::RecyclingScrollList* list = tab->scroller->scroller.get();
    // The expected colour comes from the gauge's own image, so the test holds when that colour is
    // changed.
    const unsigned gauge = testsupport::ScreenPicture::Rgb(tab->rectGage->gameObject()->GetComponent<platform::Image>()->color());
    // Data indexes count from zero, so the tenth row is 9. The cell gets a name of its own before
    // its path is read: rowCorners(9) measures Row9/Body.
    const auto rowCorners = [&](int dataIndex) {
        platform::RecyclingScrollCell* cell = list->GetCellViewAtDataIndex(dataIndex);
        EXPECT_NE(cell, nullptr) << dataIndex;
        cell->gameObject()->name("Row" + std::to_string(dataIndex));
        return testsupport::ScreenProbe(testsupport::ScreenProbe::Of(*cell->gameObject()).path() + "/Body").Corners();
    };
    // Beside the level number, left of the rewards: only the gauge or the list's panel shows there.
    const auto tenth = rowCorners(9);
    const int x = static_cast<int>(tenth[0].x) + 40;
    // Screen heights run up from the bottom, picture rows down from the top: a point at height 800
    // is read in row 1120.
    const auto pixelAt = [&](float screenY) { return picture->Rgb(x, 1920 - static_cast<int>(screenY)); };
    // For a row from 700 to 900 the middle is 800, and the checks read at 820 and 780. The 20
    // pixels keep both clear of the gauge's end.
    const float middle = (tenth[0].y + tenth[1].y) / 2.0f;
    EXPECT_EQ(pixelAt(middle + 20.0f), gauge) << "above the tenth row's middle";
    EXPECT_NE(pixelAt(middle - 20.0f), gauge) << "below it";
    const auto eleventh = rowCorners(10);
    EXPECT_NE(pixelAt((eleventh[0].y + eleventh[1].y) / 2.0f), gauge);
    EXPECT_TRUE(testsupport::ScreenProbe::Of(*popup->View()->topBar->gameObject()).Shown());
    EXPECT_EQ(picture->MissingArtPixels(), 0);

    // A reached level's normal reward is dimmed (collected) and the next one greyed, each in its oval: the corner
    // of the slot's square, outside the oval, shows what lies beside the slot.
    for (const int dataIndex : {9, 10}) {
        SCOPED_TRACE(dataIndex);
        const platform::RecyclingScrollCell* cell = list->GetCellViewAtDataIndex(dataIndex);
        ASSERT_NE(cell, nullptr);
        // The path holds the name Row9 or Row10 given by rowCorners above, which has by now been
        // called for both.
        const std::string row = testsupport::ScreenProbe::Of(*cell->gameObject()).path();
        const auto slot = testsupport::ScreenProbe(row + "/Body/Normal/Body").Corners();
        // Three pixels below the slot's top edge: a top at height 900 gives row 1023.
        const int top = 1920 - static_cast<int>(slot[1].y) + 3;
        const int left = static_cast<int>(slot[0].x);
        // Three pixels inside the left edge against three outside it. A layer filling the whole
        // square would colour the first and not the second.
        EXPECT_EQ(picture->Rgb(left + 3, top), picture->Rgb(left - 3, top));
        const int middleY = 1920 - static_cast<int>((slot[0].y + slot[1].y) / 2.0f);
        const int middleX = static_cast<int>((slot[0].x + slot[1].x) / 2.0f);
        // Up and to the left of the slot's middle, still inside the oval, compared with the same
        // row just outside the slot.
        EXPECT_NE(picture->Rgb(middleX - 60, middleY - 60), picture->Rgb(left - 3, middleY - 60)) << "its dim layer";
    }
}

}  // namespace
