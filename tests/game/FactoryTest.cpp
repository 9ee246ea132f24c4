/*
 * Plays game messages into a generated column of factories and checks who reacts: staff and
 * managers spawned, info HUDs refreshed, slot buttons shown. The user record decides what appears,
 * so a change to it comes before the column is generated or the message sent. Fakes of the HUD and
 * the staff note what is done to them, and the expected refresh counts add up over a whole test,
 * generation included.
 */
#include "world/Factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventParam.h"
#include "platform/engine/LogCapture.h"
#include "support/FactoryWorld.h"
#include "world/FactoryController.h"
#include "world/FactoryView.h"
#include "world/ManufactureFactory.h"
#include "world/Stat.h"
#include "world/StaffModel.h"

using testsupport::CountingStaff;
using Strings = std::vector<std::string>;

namespace {

class FactoryTest : public testsupport::FactoryWorldTest {
protected:
    // The controller is a temporary; the factories outlive it in the registry, where the tests
    // fetch them by key.
    void Generate() { FactoryController(holder).GenerateFactories(EVENT_WORLD); }
    static int StaffOf(const std::string& facKey) { return Registry().GetFactory(facKey)->factoryModel()->curStaffCount(); }
    int InfoRefreshes(const std::string& facKey) const { return hud->infos.at(facKey)->refreshes; }
};

}  // namespace

TEST_F(FactoryTest, StaffComeBeforeManagersAndAManagerWhoRunsTheFloorSetsThemWorking) {
    ASSERT_EQ(Facs().GetStaffSlotCount("Fac_M1"), 2);  // its two free slots
    Facs().PlaceManager("Fac_M1", 0, "Managers_E_2");
    // Placement and ownership both go into the record before Generate, as the managers are spawned
    // while the column is built.
    User::data()->manInfo()->AddManager("Managers_E_2", 1);
    Generate();
    EXPECT_EQ(journal, (Strings{"staff", "staff", "manager Managers_E_2"}));
    Factory* floor = Registry().GetFactory("Fac_M1");
    EXPECT_TRUE(floor->IsAuto());
    for (const auto& staff : floor->factoryModel()->staffs()) {
        // One touch each means the manager's arrival started the staff already there, which is why
        // staff must be spawned first.
        EXPECT_EQ(dynamic_cast<CountingStaff*>(staff.get())->touches, 1);
    }
    EXPECT_FALSE(floor->factoryModel()->stat()->isDirty());  // recomputed at once on the placement

    // Another staff member goes on the next holder with the next slot index.
    Send("SpawnStaff", std::string("Fac_M1"));
    ASSERT_EQ(StaffOf("Fac_M1"), 3);
    const auto* third = dynamic_cast<StaffModel*>(floor->factoryModel()->staffs()[2]->unitModel());
    EXPECT_EQ(third->slotIdx(), 2);
    EXPECT_TRUE(third->isRight());  // the template's third holder faces the other way
    // The cast turns the floor into the same interface pointer the staff model holds, so that the
    // two can be compared.
    EXPECT_EQ(third->factory(), dynamic_cast<IStaffFloor*>(floor));
}

TEST_F(FactoryTest, MessagesNamingAFactoryActOnlyOnThatOne) {
    Generate();
    EXPECT_EQ(StaffOf("Fac_M2"), 0);  // unbought: nobody
    Facs().Activate("Fac_M2");
    Send("BuyFactory", std::string("Fac_M2"));
    EXPECT_EQ(StaffOf("Fac_M2"), 2);
    EXPECT_EQ(StaffOf("Fac_M1"), 2);
    // Generation gives Fac_M1 two refreshes and the level-up a third. Fac_M2 has the one from its
    // purchase and is untouched by the other floor's message.
    Send("FactoryLvUp", std::string("Fac_M1"));
    // A bought manufacture floor shows its info HUD on activation and again when it lights up.
    EXPECT_EQ(InfoRefreshes("Fac_M1"), 3);
    EXPECT_EQ(InfoRefreshes("Fac_M2"), 1);
}

TEST_F(FactoryTest, AManagersTypeRefreshesItsKindAndTheFactoryWhereItSits) {
    Generate();
    User::data()->manInfo()->AddManager("Managers_E_2", 1);
    Send("SpawnManager", std::string("Fac_M1"), std::string("Managers_E_2"), 1);
    EXPECT_EQ(Registry().GetFactory("Fac_M1")->factoryModel()->managerCount(), 1);
    EXPECT_EQ(Registry().GetFactory("Fac_M2")->factoryModel()->managerCount(), 0);
    // Every bought manufacture floor refreshes; the others do not, and the unbought floor shows no info HUD.
    EXPECT_EQ(InfoRefreshes("Fac_M1"), 3);
    EXPECT_TRUE(hud->infos.at("Fac_M2")->exited);
    EXPECT_EQ(InfoRefreshes("Fac_D"), 1);
    EXPECT_EQ(InfoRefreshes("Fac_S"), 1);

    Send("RemoveManager", std::string("Fac_S"), std::string("Managers_E_2"));  // not held there
    EXPECT_EQ(Registry().GetFactory("Fac_M1")->factoryModel()->managerCount(), 1);

    Facs().PlaceManager("Fac_D", 0, "Managers_E_3");  // a sale manager in the dismantle factory
    // The record puts the sale manager in Fac_D, so both the sale factory and Fac_D go from 1 to
    // 2. Fac_M1 stands at 4: two from generation, one from the spawn, one from the removal that
    // found nobody.
    Send("ManagerLvUp", std::string("Managers_E_3"));
    EXPECT_EQ(InfoRefreshes("Fac_S"), 2);
    EXPECT_EQ(InfoRefreshes("Fac_D"), 2);
    EXPECT_EQ(InfoRefreshes("Fac_M1"), 4);  // the remove above refreshed the manufacture floors
    EXPECT_EQ(InfoRefreshes("Fac_K"), 1);

    Send("RemoveManager", std::string("Fac_M1"), std::string("Managers_E_2"));
    EXPECT_EQ(Registry().GetFactory("Fac_M1")->factoryModel()->managerCount(), 0);
    EXPECT_TRUE(Registry().managers().empty());
}

TEST_F(FactoryTest, ARecordBeyondTheTemplatesHoldersOrAManagerPlacedTwiceIsLoggedAndSkipped) {
    Facs().PlaceManager("Fac_M1", 7, "Managers_E_2");
    platform::LogCapture log;
    Generate();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no manager holder for slot 7"));
    EXPECT_EQ(Registry().GetFactory("Fac_M1")->factoryModel()->managerCount(), 0);
    // Skipping the spawn leaves the saved placement untouched, so the manager is not lost for want
    // of a holder.
    EXPECT_EQ(Facs().GetManager("Fac_M1", 7), std::optional<std::string>("Managers_E_2"));  // the record stays

    Registry().GetFactory("Fac_M1")->SpawnManager("Managers_E_1", 0);
    Registry().GetFactory("Fac_M1")->SpawnManager("Managers_E_1", 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Managers_E_1 is already placed"));
    EXPECT_EQ(Registry().GetFactory("Fac_M1")->factoryModel()->managerCount(), 1);
}

TEST_F(FactoryTest, OnlyTheNextStaffSlotAndTheEmptyUnlockedManagerSlotsOfABoughtFactoryShow) {
    Facs().PlaceManager("Fac_M1", 1, "Managers_E_2");
    Generate();
    // Slots 0 and 1 are already open, so the button sits on holder 2, the next to buy.
    EXPECT_EQ(hud->Shown(hud->staffSlots["Fac_M1"]), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(hud->Shown(hud->managerSlots["Fac_M1"]), (std::vector<bool>{false, false, false}));  // locked
    EXPECT_TRUE(hud->staffSlots["Fac_D"].empty());  // "-1": no staff slots

    unlocks->open = {UnlockType::ManagerSlot};
    Send("UnlockContents", UnlockType::ManagerSlot);
    // Slot 1 stays hidden because the manager placed above holds it.
    EXPECT_EQ(hud->Shown(hud->managerSlots["Fac_M1"]), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(hud->Shown(hud->managerSlots["Fac_M2"]), (std::vector<bool>{false, false}));  // not bought

    Facs().ExpendStaffSlot("Fac_M1");
    Send("SpawnStaff", std::string("Fac_M1"));
    // With three slots open the template has no holder left to offer.
    EXPECT_EQ(hud->Shown(hud->staffSlots["Fac_M1"]), (std::vector<bool>{false, false, false}));

    Registry().OnExit();
    for (const auto& slot : hud->staffSlots["Fac_M1"]) EXPECT_TRUE(slot->exited);
    EXPECT_TRUE(hud->infos["Fac_M1"]->exited);
}

TEST_F(FactoryTest, AlternateFloorsAreMirrored) {
    Generate();
    FactoryView* view = Registry().GetFactory("Fac_M1")->factoryView();
    struct Case {
        int index;
        bool isEven;
        float x;
    };
    // The view is mirrored when the index has the parity that isEven names: index 2 with true and
    // index 3 with false give -1, the two other pairs 1.
    for (const Case& c : {Case{2, true, -1}, Case{3, true, 1}, Case{2, false, 1}, Case{3, false, -1}}) {
        view->factoryModel()->SetIndex(c.index);
        view->FlipX(c.isEven);
        EXPECT_FLOAT_EQ(view->localScale().x, c.x) << c.index << " " << c.isEven;
    }
}

TEST_F(FactoryTest, TheInfoHudIsSpawnedOnceAndRefreshedEachTimeItIsTurnedOn) {
    Generate();
    const int spawned = hud->infoSpawns;
    Factory* floor = Registry().GetFactory("Fac_M1");
    floor->ToggleFactoryInfo(true);
    floor->ToggleFactoryInfo(true);
    EXPECT_EQ(hud->infoSpawns, spawned);
    // Two refreshes from generation plus one for each of the two calls, on the HUD that already
    // exists.
    EXPECT_EQ(InfoRefreshes("Fac_M1"), 4);
    floor->ToggleFactoryInfo(false);
    EXPECT_TRUE(hud->infos["Fac_M1"]->exited);
    floor->ToggleFactoryInfo(true);
    // Turning it off gave the HUD up, so the next call has to spawn a new one.
    EXPECT_EQ(hud->infoSpawns, spawned + 1);
}
