/*
 * Opens the event entrance popup over the lobby by message and checks both its widgets and the
 * drawn picture. Each test sends the open message, steps 60 frames, and only then takes the popup
 * from the current UI state. Objects are renamed before a probe is made for them, because a probe
 * finds its object by path. The first test measures the row of slots; the second writes reward
 * names into one slot's label.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/AppManager.h"
#include "platform/engine/SystemLanguage.h"
#include "platform/ui/Label.h"
#include "rules/RewardInfo.h"
#include "tables/Reward.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "rules/EventPass.h"
#include "support/EventPassScreenTest.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "ui/events/UIEventTopBar.h"
#include "ui/events/UIPopEventEntranceState.h"
#include "ui/events/UISlotEventReward.h"
#include "ui/text/UIText.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// The lobby of a player whose event pass is open, with the entrance popup over it, as the window draws it.
class EventEntranceScreenTest : public testsupport::EventPassScreenTest {};

TEST_F(EventEntranceScreenTest, TheEntranceShowsFourRewardSlotsInARowOverTheLobby) {
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventEntrance);
    run.engine->StepFrames(60, FRAME);
    const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
    // CurPopup may be empty or hold another popup. The cast gives null in both cases, so the
    // assertion below stops the test before the view is touched.
    auto* popup = screen != nullptr ? dynamic_cast<UIPopEventEntranceState*>(screen->CurPopup) : nullptr;
    ASSERT_NE(popup, nullptr);
    UIPopEventEntranceView* view = popup->View();
    ASSERT_EQ(view->slots.size(), 4u);
    picture->Save("event-entrance.png");

    const testsupport::ScreenProbe holder = testsupport::ScreenProbe::Of(*view->slotHolder->gameObject());
    const auto area = holder.Corners();
    // Right edge of the slot before. Starting at -1 lets the first slot begin at 0. After a slot
    // spanning 100 to 300 the next must begin beyond 300, so slots that merely touch fail.
    float lastX = -1.0f;
    int n = 0;
    for (const auto& slot : view->slots) {
        // Pooled copies share one name; a name of its own lets the probe find each.
        slot->gameObject()->name("Reward" + std::to_string(n++));
        // The path is read after the renaming, so the first slot is measured at Reward0/Body.
        const testsupport::ScreenProbe probe(testsupport::ScreenProbe::Of(*slot->gameObject()).path() + "/Body");
        SCOPED_TRACE(probe.path());
        EXPECT_TRUE(probe.Shown());
        EXPECT_TRUE(picture->ShowsColour(probe, 0.3)) << "its frame";
        const auto corners = probe.Corners();
        EXPECT_GT(corners[0].x, lastX) << "left to right, without overlapping";
        // corners[0] holds the left and bottom, corners[1] the right and top. Half a pixel is
        // allowed for rounding at the holder's edges.
        EXPECT_GE(corners[0].x, area[0].x - 0.5f);
        EXPECT_LE(corners[1].x, area[1].x + 0.5f);
        EXPECT_NEAR(corners[1].y, area[1].y, 0.5f) << "tops along the holder's top";
        lastX = corners[1].x;
    }
    EXPECT_TRUE(testsupport::ScreenProbe::Of(*view->topBar->gameObject()).Shown());
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

TEST_F(EventEntranceScreenTest, EveryRewardNameReadsInItsSlotAtItsSizeInBothLanguages) {
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventEntrance);
    run.engine->StepFrames(60, FRAME);
    const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
    auto* popup = screen != nullptr ? dynamic_cast<UIPopEventEntranceState*>(screen->CurPopup) : nullptr;
    ASSERT_NE(popup, nullptr);
    // Needs at least two slots in the popup.
    UISlotEventReward* slot = popup->View()->slots.at(1).get();
    slot->gameObject()->name("LongNameSlot");
    auto* name = slot->txtName->gameObject()->GetComponent<platform::Label>();
    ASSERT_NE(name, nullptr);
    // A name that shrank to fit one line would read at a fraction of this size.
    EXPECT_GE(name->fontSize(), 22.0f);
    EXPECT_FALSE(name->shrinkToFit());

    // Made once, after the renaming, and used for every text below: the label's path stays the
    // same while its text changes.
    const testsupport::ScreenProbe probe = testsupport::ScreenProbe::Of(*name->gameObject());
    std::string longest;
    using platform::SystemLanguage;
    // English comes last, so it is still the saved language when the longest name is shown after
    // the loop.
    for (const SystemLanguage language : {SystemLanguage::Korean, SystemLanguage::English}) {
        AppManager::SaveLanguage(language);
        for (const auto& [key, row] : Tables::Reward::datas()) {
            const std::string text = RewardInfo(key, Tessary::BigNum(1)).GetName();
            // Written straight to the label and measured at once, with no frame stepped between
            // names.
            name->text(text);
            EXPECT_TRUE(picture->TextFits(probe)) << key << ": " << text;
            // Length is counted in bytes, not drawn width. On a tie the earlier name stays:
            // lengths 5, 12, 12 keep the second.
            if (language == SystemLanguage::English && text.size() > longest.size()) longest = text;
        }
    }
    // The longest English name, as the player sees it.
    slot->txtName->text(longest);
    // The loop left the last row's name in the label; these frames come before the picture is
    // saved, so that it shows the longest one.
    run.engine->StepFrames(2, FRAME);
    picture->Save("event-entrance-long-name.png");
    EXPECT_TRUE(picture->TextFits(probe)) << longest;
}

}  // namespace
