/*
 * Opens the manager's info popup and three related popups, and checks that their contents are
 * drawn. The first test prepares a manager, a pet and a balance, then compares the popup's texts,
 * portraits and buttons with the picture. The second runs a table of cases, each opening one
 * popup, checking it for missing art and closing it before the next. Both go through the UI state
 * manager and step frames between sending a message and reading the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "Tessary/State/UIStateManager.h"
#include "rules/UnlockManager.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/WorldScreenTest.h"
#include "ui/factory/UIManagerSkillContainer.h"
#include "rules/UIPopBoosterParam.h"
#include "ui/factory/UIPopPetInfoParam.h"
#include "ui/lobby/UIPopADDroneParam.h"
#include "ui/factory/UIPopManagerInfoParam.h"
#include "ui/factory/UIPopManagerInfoState.h"
#include "ui/factory/UISlotManagerSkill.h"
#include "userdata/Asset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/PetInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

constexpr const char* MANAGER = "Managers_1";

// A shipped main-world manager the player owns, with its pet, in its info popup as the window draws it.
class ManagerInfoScreenTest : public testsupport::WorldScreenTest {
};

TEST_F(ManagerInfoScreenTest, ThePortraitNameLevelCardBarStatsSkillsAndPriceAreDrawnUncovered) {
    // Unlocking comes first, so that no part of the popup is held back by the new player's
    // progress.
    UnlockManager::In()->UnlockAll();
    User::data()->manInfo()->AddManager(MANAGER, 1);
    // The manager joins at level 1 and gains 4 more, which is where the "5" expected further down
    // comes from.
    User::data()->manInfo()->AddLv(MANAGER, 4);
    // The popup draws the pet beside its manager, and its portrait is checked below.
    User::data()->petInfo()->AddPet("Pet_1");
    User::data()->asset()->Set(AssetKind::GoldHammer, 100000);
    Tessary::UIStateManager::Send("OpenManagerLvUp", UIPopManagerInfoParam::Create(MANAGER));
    run.engine->StepFrames(30, FRAME);
    picture->Save("manager-info.png");

    auto* popup = dynamic_cast<UIPopManagerInfoState*>(Tessary::UIStateManager::Instance()->GetCurState()->CurPopup);
    ASSERT_NE(popup, nullptr);
    const std::string root = testsupport::ScreenProbe::Of(*popup->View()->gameObject()).path();
    const auto probe = [&](const std::string& part) { return testsupport::ScreenProbe(root + "/" + part); };
    // Two backgrounds are needed: the level and stats are written on the panel, while the
    // portraits stand before the backdrop.
    const unsigned panel = testsupport::ScreenPicture::ManifestColour(probe("Panel"));
    const unsigned background = testsupport::ScreenPicture::ManifestColour(probe("Background"));

    EXPECT_TRUE(picture->ShowsColour(probe("Background"), 0.1)) << "the grade's backdrop";
    EXPECT_TRUE(probe("SpineManager").Shown());
    // Shown tells only that the object is active; this check adds that its figure really reached
    // the picture, in colours that differ from the backdrop.
    EXPECT_TRUE(picture->ShowsGlyphs(probe("SpineManager"), background)) << "the manager's portrait";
    EXPECT_TRUE(probe("Pet/SpinePet").Shown());
    EXPECT_TRUE(picture->ShowsGlyphs(probe("Pet/SpinePet"), background)) << "the pet's portrait";
    for (const char* text : {"Name", "Job"}) {
        EXPECT_FALSE(probe(text).Text().empty()) << text;
    }
    // The text is the bare number, without a prefix.
    EXPECT_EQ(probe("Owned/Lv").Text(), "5");
    EXPECT_TRUE(picture->ShowsGlyphs(probe("Owned/Lv"), panel)) << "the level, written";
    EXPECT_TRUE(picture->ShowsColour(probe("Owned/ExpBar"), 0.2)) << "the card bar";
    EXPECT_FALSE(probe("Owned/ExpBar/Exp").Text().empty());
    // The value's path is built as a std::string, because two C strings cannot be joined with a
    // plus.
    for (const char* stat : {"MainStat", "SubStat"}) {
        EXPECT_TRUE(probe(stat).Shown()) << stat;
        EXPECT_FALSE(probe(std::string(stat) + "/Value").Text().empty()) << stat;
        EXPECT_TRUE(picture->ShowsGlyphs(probe(std::string(stat) + "/Value"), panel)) << stat;
    }
    const auto& skills = popup->View()->skillContainer->slots;
    // An empty container would let the loop below pass without checking a single icon.
    ASSERT_FALSE(skills.empty());
    for (const auto& slot : skills) {
        // The path starts from each slot's own object, so the loop works for however many skills
        // the manager has.
        const testsupport::ScreenProbe icon(testsupport::ScreenProbe::Of(*slot->gameObject()).path() + "/Icon");
        EXPECT_TRUE(icon.Shown());
    }
    EXPECT_TRUE(picture->ShowsColour(probe("Owned/BtnLvUp"), 0.3)) << "the price button";
    EXPECT_FALSE(probe("Owned/BtnLvUp/Cost").Text().empty());
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

}  // namespace

namespace {

// The pet info, the drone's offer and the booster draw only art the manifest knows.
TEST_F(ManagerInfoScreenTest, ThePetDroneAndBoosterPopupsDrawOnlyKnownArt) {
    // The field holds the name of the saved file and is distinct from the fixture's picture,
    // through which it is saved. The open function is kept in the table and runs only when its
    // turn comes.
    struct Case {
        const char* picture;
        std::function<void()> open;
    };
    // The popups are opened one at a time in this order. This test gives the player no pet or
    // drone of its own; the ids are passed straight in the parameters.
    const Case cases[] = {
        {"pet-info.png", [] { Tessary::UIStateManager::Send("OpenUIPopPetInfo", UIPopPetInfoParam::Create("Pet_1")); }},
        {"drone.png",
         [] {
             Tessary::UIStateManager::Send("OpenUIPopDrone", UIPopADDroneParam::Create("ADS_Main_Drone_1", nullptr));
         }},
        {"booster.png",
         [] { Tessary::UIStateManager::Send("OpenUIPopBooster", UIPopBoosterParam::Create(WorldType::Main)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        c.open();
        run.engine->StepFrames(30, FRAME);
        picture->Save(c.picture);
        Tessary::BaseUISubState* popup = Tessary::UIStateManager::Instance()->GetCurState()->CurPopup;
        // Without an open popup the art check below would judge the bare lobby and could pass for
        // the wrong reason.
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(picture->MissingArtPixels(), 0);
        // Closed and given two frames to go, so that the popup read in the next round is the new
        // one and not a leftover.
        Tessary::UIStateManager::Send("ClosePopup");
        run.engine->StepFrames(2, FRAME);
    }
}

}  // namespace
