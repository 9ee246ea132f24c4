/*
 * Checks the booster button in the factory tab in two states, idle and with time left. SetUp opens
 * the booster for the player, and the test then charges time directly in the user data and
 * broadcasts a refresh. The same gauge part is probed before and after, hidden first and shown
 * later.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "core/broadcast/Broadcaster.h"
#include "rules/StatResearch.h"
#include "rules/UnlockManager.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/WorldScreenTest.h"
#include "tables/TableUnlockData.h"
#include "tables/Unlock.h"
#include "ui/lobby/UITabBooster.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

// The part is a path below the booster, such as Active/Name, so a renamed object anywhere along
// this path breaks the probes.
testsupport::ScreenProbe FactoryTabBoosterPart(const std::string& part) {
    return testsupport::ScreenProbe("UIRootLobby/Canvas/UINavigationView/Bar/Tabs/Tab2/Booster/" + part);
}

// The factory tab button of a player who has opened the booster, as the window draws it.
class FactoryTabBoosterScreenTest : public testsupport::WorldScreenTest {
protected:
    void SetUp() override {
        WorldScreenTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before its results are used.
        if (HasFatalFailure()) return;
        const auto* row = Tables::Unlock::Get(UnlockType::Booster);
        ASSERT_NE(row, nullptr);
        // Unlocked before the message below is sent, so the tab's listeners find the booster open.
        UnlockManager::In()->Unlock(row->Key());
        Tessary::UIStateManager::Send(EventName::UI::TabTransitionComplete);
        run.engine->StepFrames(30, FRAME);
    }
};

TEST_F(FactoryTabBoosterScreenTest, TheBoosterButtonShowsItsRocketAndNameAndWithTimeLeftItsGaugeOverTheName) {
    picture->Save("factory-tab-booster-idle.png");
    const testsupport::ScreenProbe button = FactoryTabBoosterPart("Active");
    ASSERT_TRUE(button.Shown());
    // The name and the rocket both lie on the button, so its colour is the background for both
    // glyph checks.
    const unsigned back = testsupport::ScreenPicture::ManifestColour(button);
    EXPECT_TRUE(picture->ShowsGlyphs(FactoryTabBoosterPart("Active/Name"), back)) << "the button's name, written";
    EXPECT_TRUE(picture->ShowsGlyphs(FactoryTabBoosterPart("Active/Icon"), back)) << "the rocket";
    EXPECT_FALSE(FactoryTabBoosterPart("Gauge").Shown());

    const auto research = StatResearch::In();
    // Both times come from the research rules, so the test needs no numbers of its own.
    User::data()->world()->ChargeAdBooster(WorldType::Main, research->GetBoosterChargeTime(WorldType::Main),
                                           research->GetBoosterMaxTime(WorldType::Main));
    // The charge went straight into the user data, past the button, so the tab is told to refresh
    // before the gauge is checked.
    RaroroduVodize::Broadcaster<>::SendEvent(UITabBooster::REFRESH_EVENT);
    run.engine->StepFrames(5, FRAME);
    picture->Save("factory-tab-booster-running.png");
    EXPECT_TRUE(FactoryTabBoosterPart("Gauge").Shown());
    EXPECT_TRUE(picture->ShowsColour(FactoryTabBoosterPart("Gauge/Front/Fill"), 0.2)) << "the time left";
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

}  // namespace
