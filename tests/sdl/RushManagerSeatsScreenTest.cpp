/*
 * Fills the user's gold rush seats and managers, opens the manager select popup by message and
 * checks what it shows. The data is set before the popup opens, and frames are stepped before the
 * picture and the scene are read. Texts, buttons and missing art are judged from the picture,
 * while the looks of single seats and cells are looked up in the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RecyclingScrollList.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/WorldScreenTest.h"
#include "ui/factory/ManagerSelectRushScrollController.h"
#include "ui/rush/UIMainRushManagerSlotController.h"
#include "ui/rush/UIPopGoldRushManagerSelectState.h"
#include "ui/rush/UISlotManagerRushSlot.h"
#include "userdata/ManagerInfo.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// The gold rush's seats popup over the main world: the package seats bought, two of the five seats taken, the
// sixth for sale, and the dismantlers listed under it, as the window draws it.
class RushManagerSeatsScreenTest : public testsupport::WorldScreenTest {};

TEST_F(RushManagerSeatsScreenTest, ThePopupShowsItsSeatsTheirLooksTheAttackAndTheCandidates) {
    auto& seats = *User::data()->rushInfo();
    // Seats already there are left alone, so indices 0 to 4 are all owned afterwards whatever the
    // user started with.
    for (int i = 0; i <= 4; ++i)
        if (!seats.HasSlot(RushType::GoldRush, i)) seats.AddSlot(RushType::GoldRush, i);
    // Five managers are added and two of them seated below, which leaves three for the list: the
    // least number of cells asked for further down.
    for (const char* key : {"Managers_1", "Managers_4", "Managers_9", "Managers_13", "Managers_2"})
        User::data()->manInfo()->AddManager(key, 1);
    // Seat 1 stays empty between two taken ones, so the row has a taken, an empty and a
    // purchasable seat to check.
    seats.SetManager(RushType::GoldRush, 0, "Managers_13");
    seats.SetManager(RushType::GoldRush, 2, "Managers_9");
    Tessary::UIStateManager::Send(EventName::Rush::OpenPopRushManagerSelect);
    run.engine->StepFrames(30, FRAME);
    picture->Save("rush-manager-seats.png");

    auto* popup =
        dynamic_cast<UIPopGoldRushManagerSelectState*>(Tessary::UIStateManager::Instance()->GetCurState()->CurPopup);
    ASSERT_NE(popup, nullptr);
    const std::string root = testsupport::ScreenProbe::Of(*popup->View()->gameObject()).path();
    const auto probe = [&](const std::string& part) { return testsupport::ScreenProbe(root + "/" + part); };
    // The panel's colour is the ground that the title and the attack are told apart from.
    const unsigned panel = testsupport::ScreenPicture::ManifestColour(probe("Panel"));
    EXPECT_TRUE(picture->ShowsGlyphs(probe("Title"), panel)) << "the title, written";
    EXPECT_TRUE(picture->ShowsGlyphs(probe("RushDmg"), panel)) << "the attack, written";

    const auto& row = popup->View()->slotCon->slots;
    // Five owned seats and, at index 5, the one for sale.
    ASSERT_EQ(row.size(), 6u);
    // Pooled seats share their template's name: each look is read from the seat itself.
    const auto look = [&](size_t i, const char* part) {
        // This goes through a path of names, which the pooled seats share, so it is used for seat
        // 0 alone.
        return testsupport::ScreenProbe(testsupport::ScreenProbe::Of(*row[i]->gameObject()).path() + "/" + part);
    };
    EXPECT_TRUE(look(0, "Set/Body/Portrait").Shown()) << "a taken seat's manager";
    EXPECT_TRUE(look(0, "Set/BtnUnPlacement").Shown());
    // A probe's path names the first seat: the others' looks are read from the seat itself.
    const auto shown = [&](size_t i, const char* part) {
        // Searching from the seat's own transform avoids the shared names. A part that does not
        // exist counts as not shown, and so does one whose parent is switched off.
        const platform::Transform* found = row[i]->transform()->Find(part);
        return found != nullptr && found->gameObject()->activeInHierarchy();
    };
    EXPECT_TRUE(shown(1, "Empty")) << "an empty package seat";
    EXPECT_TRUE(shown(5, "Purchase/GemLook/BtnPurchase")) << "the seat for sale, with its price";
    EXPECT_FALSE(shown(5, "Purchase/PackageLook"));
    EXPECT_TRUE(picture->ShowsColour(probe("BtnConformity"), 0.3));
    EXPECT_TRUE(picture->ShowsColour(probe("BtnNonConformity"), 0.3));

    const auto& cells = popup->View()->scrollController->scroller->ActiveCellViews();
    // An ASSERT, because the loop below would pass without checking anything on an empty list.
    ASSERT_GE(cells.size(), 3u);
    for (const auto& cell : cells) {
        const std::string at = testsupport::ScreenProbe::Of(*cell->gameObject()).path();
        EXPECT_TRUE(testsupport::ScreenProbe(at + "/SlotManager/Portrait").Shown());
        EXPECT_TRUE(testsupport::ScreenProbe(at + "/BtnPlacement").Shown());
    }
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

}  // namespace
