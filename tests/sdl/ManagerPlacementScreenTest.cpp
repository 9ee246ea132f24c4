/*
 * Opens the popup that places managers in a factory and checks its title, slots, manager cells and
 * tab buttons. The factory gets two slots and the player two managers, one of them placed, so a
 * manned and a free slot show side by side. All of this is set before the popup opens. Parts with
 * unique paths are probed by path, while the second slot is read from its object.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Tessary/State/UIStateManager.h"
#include "platform/engine/Transform.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/WorldScreenTest.h"
#include "ui/factory/UIPopFactoryManagerSelectParam.h"
#include "ui/factory/UIPopFactoryManagerSelectState.h"
#include "platform/ui/RecyclingScrollList.h"
#include "ui/factory/ManagerSelectScrollController.h"
#include "ui/factory/UIMainFactoryManagerSlotController.h"
#include "ui/factory/UISlotManagerFactory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

constexpr const char* DISMANTLE = "Factory_1_1_1";

// The shipped dismantle factory's placement popup, one of its two slots manned, as the window draws it.
class ManagerPlacementScreenTest : public testsupport::WorldScreenTest {};

TEST_F(ManagerPlacementScreenTest, ThePopupShowsItsTitleBothSlotLooksTheCellsAndTheTabsUncovered) {
    // The slots are extended until there are two, and the managers are owned before one is placed.
    // Slot 0 has to exist and Managers_9 to be the player's for the placement to make sense.
    auto facs = User::data()->facInfo();
    auto mans = User::data()->manInfo();
    while (facs->GetManagerSlotCount(DISMANTLE) < 2) facs->ExpendManagerSlot(DISMANTLE);
    mans->AddManager("Managers_1", 0);
    mans->AddManager("Managers_9", 0);
    // Only slot 0 is filled; slot 1 stays free on purpose, for the check of the empty look.
    facs->PlaceManager(DISMANTLE, 0, "Managers_9");
    Tessary::UIStateManager::Send("OpenUIPopFactoryManagerSelect", UIPopFactoryManagerSelectParam::Create(DISMANTLE));
    run.engine->StepFrames(30, FRAME);
    picture->Save("manager-placement.png");

    auto* popup =
        dynamic_cast<UIPopFactoryManagerSelectState*>(Tessary::UIStateManager::Instance()->GetCurState()->CurPopup);
    ASSERT_NE(popup, nullptr);
    // The popup's path is read from its live view, so the probes do not depend on where popups are
    // attached.
    const std::string root = testsupport::ScreenProbe::Of(*popup->View()->gameObject()).path();
    const auto probe = [&](const std::string& part) { return testsupport::ScreenProbe(root + "/" + part); };
    const unsigned panel = testsupport::ScreenPicture::ManifestColour(probe("Panel"));

    EXPECT_TRUE(probe("Title").Shown());
    EXPECT_FALSE(probe("Title").Text().empty());
    EXPECT_TRUE(picture->ShowsGlyphs(probe("Title"), panel)) << "the title, written";
    const auto& slots = popup->View()->slotCon->slots;
    // Slots 0 and 1 are both indexed below, so fewer than two has to end the test first.
    ASSERT_GE(slots.size(), 2u);
    // Joins the slot's path with one of its looks, such as "Set/Body/Portrait" for a manned slot.
    const auto slotProbe = [&](int i, const char* look) {
        return testsupport::ScreenProbe(
            testsupport::ScreenProbe::Of(*slots[static_cast<size_t>(i)]->gameObject()).path() + "/" + look);
    };
    EXPECT_TRUE(slotProbe(0, "Set/Body/Portrait").Shown()) << "the placed manager";
    // Pooled slots share their template's name: the second one's look is read from the slot itself.
    const platform::Transform* free = slots[1]->transform()->Find("Empty");
    // Find gives null when the child is missing, and the next check reads through the pointer.
    ASSERT_NE(free, nullptr);
    // activeInHierarchy also takes the parents into account, so an Empty look under a hidden slot
    // would fail.
    EXPECT_TRUE(free->gameObject()->activeInHierarchy()) << "the free slot";
    EXPECT_TRUE(picture->ShowsColour(probe("BtnConformity"), 0.3));
    EXPECT_TRUE(picture->ShowsColour(probe("BtnNonConformity"), 0.3));
    const auto& cells = popup->View()->scrollController->scroller->ActiveCellViews();
    // One cell for each of the two managers added above, the placed one included.
    ASSERT_EQ(cells.size(), 2u);
    for (const auto& cell : cells) {
        const testsupport::ScreenProbe portrait(testsupport::ScreenProbe::Of(*cell->gameObject()).path() +
                                                "/SlotManager/Portrait");
        EXPECT_TRUE(portrait.Shown());
    }
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

}  // namespace
