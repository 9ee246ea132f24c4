/*
 * Opens the laboratory popup through the UI state manager and checks what it draws for two
 * players, one with a research running and one who owns no laboratory. Each test shapes the user
 * data first, sends the open message, steps frames and saves the picture, and only then looks at
 * elements. Paths come from the live popup and its slot objects, so the probes follow the objects
 * that were really created. The first test is about contents and colours, the second mostly about
 * positions.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "core/time/TimeMan.h"
#include "rules/Logic_Research.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/WorldScreenTest.h"
#include "ui/factory/UIPopLaboratoryState.h"
#include "ui/factory/UISlotLaboratory.h"
#include "userdata/Laboratory.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// Used both to add the research and to assign it to the laboratory, so the two calls cannot drift
// apart.
constexpr const char* RESEARCH = "Research_Dismantle_1";

// The shipped laboratory popup of a player with two laboratories, the first researching with a manager, as the
// window draws it.
class LaboratoryScreenTest : public testsupport::WorldScreenTest {
};

TEST_F(LaboratoryScreenTest, TheSlotsTheRunningResearchItsBarTheManagerAndTheExperimentButtonAreDrawn) {
    auto labs = User::data()->labInfo();
    // Clearing first means the two laboratories added next are the only ones, whatever the player
    // started with.
    labs->AllRemoveLabs();
    labs->AddLaboratory("Laboratory_1");
    labs->AddLaboratory("Laboratory_2");
    // The research and the manager are added to the player before they are assigned to the
    // laboratory below.
    User::data()->resInfo()->AddNew(RESEARCH);
    User::data()->manInfo()->AddManager("Managers_1", 1);
    labs->SetResearch("Laboratory_1", RESEARCH);
    labs->SetManager("Laboratory_1", "Managers_1");
    // A third of the way through.
    const int duration = Logic_Research::GetResearchDelay("Laboratory_1");
    // The delay is in seconds and the timestamps in milliseconds: a delay of 90 puts the start 90
    // * 1000 / 3 = 30000 ms back, leaving 60 seconds to run. The cast comes before the
    // multiplication, since a 32-bit int would overflow for delays above 2147483 seconds.
    labs->Get("Laboratory_1")->startTs = TimeMan::NowJs() - static_cast<int64_t>(duration) * 1000 / 3;
    Tessary::UIStateManager::Send("OpenUILaboratory");
    run.engine->StepFrames(30, FRAME);
    picture->Save("laboratory.png");

    auto* popup = dynamic_cast<UIPopLaboratoryState*>(Tessary::UIStateManager::Instance()->GetCurState()->CurPopup);
    // The cast gives null both when no popup is open and when a different one is, and either ends
    // the test here.
    ASSERT_NE(popup, nullptr);
    const std::string root = testsupport::ScreenProbe::Of(*popup->View()->gameObject()).path();
    const auto probe = [&](const std::string& part) { return testsupport::ScreenProbe(root + "/" + part); };
    const auto& slots = popup->View()->labSlots;
    ASSERT_GE(slots.size(), 2u);
    // The slots follow the order in which the laboratories were added. Their states decide which
    // child, Researching or Open, the checks below look for.
    ASSERT_EQ(slots[0]->state, UISlotLaboratory::State::Researching);
    ASSERT_EQ(slots[1]->state, UISlotLaboratory::State::Open);
    // An empty part gives the slot's Body itself; "Open/BtnResearch" gives the path ending in
    // "/Body/Open/BtnResearch".
    const auto inSlot = [&](size_t i, const std::string& part) {
        const std::string body = testsupport::ScreenProbe::Of(*slots[i]->gameObject()).path() + "/Body";
        return testsupport::ScreenProbe(part.empty() ? body : body + "/" + part);
    };

    for (size_t i : {0u, 1u}) EXPECT_TRUE(picture->ShowsColour(inSlot(i, ""), 0.3)) << "slot panel " << i;
    // The body's manifest colour stands for what lies behind the name, so text is recognised by
    // differing from it.
    const unsigned floor = testsupport::ScreenPicture::ManifestColour(inSlot(0, ""));
    for (const char* part :
         {"Researching/Name", "Researching/CurLv", "Researching/NextLv", "Researching/Progress/LeftTime"}) {
        EXPECT_TRUE(inSlot(0, part).Shown()) << part;
        EXPECT_FALSE(inSlot(0, part).Text().empty()) << part;
    }
    EXPECT_TRUE(picture->ShowsGlyphs(inSlot(0, "Researching/Name"), floor)) << "the research's name, written";
    EXPECT_TRUE(picture->ShowsColour(inSlot(0, "Researching/Progress/Fill"), 0.2)) << "the bar's fill";
    // The manager's figure and the empty frame exclude each other, so both are checked: a manned
    // slot that still showed its empty frame would fail.
    EXPECT_TRUE(inSlot(0, "Researching/BtnManager/Manager").Shown());
    EXPECT_FALSE(inSlot(0, "Researching/BtnManager/EmptyFrame").Shown());
    const auto slot = inSlot(0, "Researching/BtnManager");
    EXPECT_TRUE(picture->ShowsGlyphs(slot, testsupport::ScreenPicture::ManifestColour(slot), 0.1))
        << "the manager's figure over its slot";
    // This button hangs from the popup's root and not from a slot, hence the other probe.
    EXPECT_TRUE(picture->ShowsColour(probe("BtnExperiment"), 0.3));
    EXPECT_TRUE(picture->ShowsColour(inSlot(1, "Open/BtnResearch"), 0.3));
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

TEST_F(LaboratoryScreenTest, ANewPlayersPanelStandsUnderTheTopBarWithTheFreeFirstFloorAndThePackageFloorBelowIt) {
    // No laboratory is left, so the slots checked below are there without the player owning one.
    User::data()->labInfo()->AllRemoveLabs();
    Tessary::UIStateManager::Send("OpenUILaboratory");
    run.engine->StepFrames(30, FRAME);
    picture->Save("laboratory-new-player.png");

    auto* popup = dynamic_cast<UIPopLaboratoryState*>(Tessary::UIStateManager::Instance()->GetCurState()->CurPopup);
    ASSERT_NE(popup, nullptr);
    const std::string root = testsupport::ScreenProbe::Of(*popup->View()->gameObject()).path();
    const testsupport::ScreenProbe panel(root + "/Panel");
    const testsupport::ScreenProbe title(root + "/Title");
    const testsupport::ScreenProbe counter("UIRootLobby/Canvas/UILobbyTopView/Bar/TopLabPoint");
    // Asserted, not just expected, because the position checks below measure against this counter.
    ASSERT_TRUE(counter.Shown()) << "the research top bar raises the lab points";
    // Screen pixels count up from the bottom: the panel's top and the title stay below the counter.
    EXPECT_LE(panel.Corners()[1].y, counter.Corners()[0].y);
    // Corners()[0] is the lower left and Corners()[1] the upper right. The panel's top may touch
    // the counter's lower edge, but the title has to stay strictly below it.
    EXPECT_LT(title.Corners()[1].y, counter.Corners()[0].y);
    EXPECT_GE(panel.Corners()[0].y, 0.0f);

    const auto& slots = popup->View()->labSlots;
    // Exactly two: the free first floor and the package floor, with no further floor offered.
    ASSERT_EQ(slots.size(), 2u);
    const auto body = [&](size_t i) {
        return testsupport::ScreenProbe(testsupport::ScreenProbe::Of(*slots[i]->gameObject()).path() + "/Body");
    };
    const testsupport::ScreenProbe cost(testsupport::ScreenProbe::Of(*slots[0]->gameObject()).path() +
                                        "/Body/Empty/Priced/Cost");
    // Compared with the translated string, so the check holds in whichever language the test runs.
    EXPECT_EQ(cost.Text(), StringEx::ToLang("Lo_Free"));
    EXPECT_TRUE(picture->ShowsGlyphs(cost, testsupport::ScreenPicture::ManifestColour(body(0))));
    // The package floor right under the first, only the column's spacing between them.
    const float gap = body(0).Corners()[0].y - body(1).Corners()[1].y;
    // The gap is the first body's lower edge minus the second's upper edge: 900 and 890 give 10
    // pixels, which passes. A negative gap means that the floors overlap, and 20 or more that
    // something stands between them.
    EXPECT_GE(gap, 0.0f);
    EXPECT_LT(gap, 20.0f);
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

}  // namespace
