/*
 * Checks how the unit registry orders its passes, sorts units into caches by kind and type, and
 * answers queries about factories and floors. Units enter through the fixture and report each
 * process, event and exit to a shared journal, so the order of calls can be compared as a list of
 * strings. Several tests change the registry from inside a pass, which shows what its backward
 * walk by index does when units come or go. Leaving, for one unit or for the whole registry, must
 * clear each cache that the queries read.
 */
#include "world/UnitManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "platform/engine/LogCapture.h"
#include "support/WorldUnits.h"
#include "world/DismantleFactory.h"
#include "world/Junk.h"
#include "world/ManufactureFactory.h"
#include "world/ProduceFactory.h"
#include "world/SaleFactory.h"
#include "world/Truck.h"

using testsupport::JournalUnit;
using Strings = std::vector<std::string>;

namespace {

class UnitManagerTest : public testsupport::WorldTest {};

}  // namespace

TEST_F(UnitManagerTest, UnitsAreProcessedAndMessagedNewestFirst) {
    Enter("A", Unit::Kind::Scrap);
    Enter("B", Unit::Kind::Scrap);
    Enter("C", Unit::Kind::Scrap);
    Registry().Process();
    Tessary::EventMessage msg;
    msg.Msg = "MoveContainer";
    Registry().OnEvent(&msg);
    // Entry order was A, B, C; both the pass and the event walk the list from its end.
    EXPECT_EQ(journal, (Strings{"C process", "B process", "A process", "C event MoveContainer",
                                "B event MoveContainer", "A event MoveContainer"}));
}

TEST_F(UnitManagerTest, AUnitSpawnedDuringAPassFirstStepsInTheNext) {
    JournalUnit* junk = Enter("Junk", Unit::Kind::Junk);
    junk->onProcess = [this, junk] {
        junk->onProcess = nullptr;
        Enter("Scrap", Unit::Kind::Scrap);
    };
    Registry().Process();
    // Junk stands at index 0 and Scrap is appended at index 1, which a downward walk has already
    // gone past. So Scrap waits for the next pass, where it comes first as the newest.
    EXPECT_EQ(journal, (Strings{"Junk process"}));
    journal.clear();
    Registry().Process();
    EXPECT_EQ(journal, (Strings{"Scrap process", "Junk process"}));
}

TEST_F(UnitManagerTest, APassSkipsTheIndicesThatRemovalsLeftPastTheEnd) {
    JournalUnit* a = Enter("A", Unit::Kind::Scrap);
    JournalUnit* b = Enter("B", Unit::Kind::Scrap);
    JournalUnit* c = Enter("C", Unit::Kind::Scrap);
    c->onProcess = [a, b, c] {
        c->onProcess = nullptr;
        a->OnExit();
        b->OnExit();
    };
    Registry().Process();
    // C at index 2 takes A and B away; index 1 lies past the end; index 0 is C again.
    EXPECT_EQ(journal, (Strings{"C process", "A exit", "B exit", "C process"}));
    // Only C is left, though it was processed twice in that one pass. A unit's step must therefore
    // bear being run again when it removes older units.
    EXPECT_EQ(Registry().listUnits().size(), 1u);
}

TEST_F(UnitManagerTest, ADoubleRegistrationIsListedOnceButTwiceInItsKind) {
    JournalUnit* unit = Enter("A", Unit::Kind::Scrap);
    // Enter has already registered the unit, so this is the second time. The overall list drops
    // the duplicate, while the list of its kind takes it again.
    Registry().AddUnit(unit);
    EXPECT_EQ(Registry().listUnits().size(), 1u);
    EXPECT_EQ(Registry().GetUnits(Unit::Kind::Scrap)->size(), 2u);
    EXPECT_EQ(Registry().scraps().size(), 2u);
}

TEST_F(UnitManagerTest, KindNoneIsRefusedAndAnUnknownKindFillsNoCacheButIsStillVisited) {
    platform::LogCapture log;
    Enter("Nameless", Unit::Kind::None);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Unit kind 가 None 입니다 세팅해주세요"));
    // A unit of kind None is logged as an error and kept out of the overall list, so no pass would
    // ever reach it.
    EXPECT_TRUE(Registry().listUnits().empty());

    // 42 matches no case the registry knows. The error is logged, yet the unit joins the overall
    // list and is processed.
    Enter("Odd", static_cast<Unit::Kind>(42));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "WrongKind 42"));
    Registry().Process();
    EXPECT_EQ(journal, (Strings{"Odd process"}));
}

TEST_F(UnitManagerTest, TypedCachesAndFloors) {
    auto* dismantle = EnterFactory<DismantleFactory>("Factory_1_1_1", 0);
    auto* produce = EnterFactory<ProduceFactory>("Factory_1_1_2", 1);
    auto* hammer = EnterFactory<ManufactureFactory>("Factory_1_1_3", 2);
    auto* truck = Enter<Truck>("Truck", Unit::Kind::Truck);
    Enter("NotAJunk", Unit::Kind::Junk);  // a junk's kind on another class is cached as nothing

    EXPECT_EQ(Registry().dismantleFactory().get(), dismantle);
    EXPECT_EQ(Registry().produceFactory().get(), produce);
    EXPECT_EQ(Registry().GetFactory("Factory_1_1_3"), hammer);
    EXPECT_EQ(Registry().GetFactory(FactoryType::Manufacture, 0), hammer);
    // A type that has no factory here answers null at index 0, and so does None. An index past the
    // end of a filled list throws, and so does a value outside the known types.
    EXPECT_EQ(Registry().GetFactory(FactoryType::Sale, 0), nullptr);
    EXPECT_EQ(Registry().GetFactory(FactoryType::None, 0), nullptr);
    EXPECT_THROW(Registry().GetFactory(FactoryType::Manufacture, 1), std::out_of_range);
    EXPECT_THROW(Registry().GetFactory(static_cast<FactoryType>(9), 0), std::out_of_range);
    EXPECT_EQ(Registry().GetManuFactureFactory(ManufactureType::Hammer), hammer);
    // Manufacture factories are also found by what they make; one that has not entered answers
    // null.
    EXPECT_EQ(Registry().GetManuFactureFactory(ManufactureType::Welder), nullptr);
    EXPECT_EQ(Registry().truck().get(), truck);
    // The list keeps a slot for the wrong-class unit but the slot holds null, so its size is not a
    // count of usable junks.
    ASSERT_EQ(Registry().junks().size(), 1u);
    EXPECT_EQ(Registry().junk(), nullptr);

    // The produce factory shares the top floor and has none of its own.
    ASSERT_EQ(Registry().floorFactories().size(), 2u);
    EXPECT_EQ(Registry().floorFactories().at(0).get(), dismantle);
    EXPECT_EQ(Registry().floorFactories().at(1).get(), hammer);
    EXPECT_EQ(Registry().GetHighestFacFloorIndex(), 1);
    EXPECT_EQ(Registry().GetTopFactory(), dismantle);
    EXPECT_EQ(Registry().GetBottomFactory(), hammer);
    EXPECT_EQ(Registry().GetTotalStaffPlacedCount(), 0);
    EXPECT_EQ(UnitManager::GetFacMaxLv(Registry().factories()), 1);  // no records: level 1
    EXPECT_EQ(UnitManager::GetTotalManagerPlacedCount(Registry().manufactureFactories()), 0);

    // One factory's exit must reach the key lookup, the manufacture list and the floors alike, so
    // the highest floor index falls from 1 to 0.
    hammer->OnExit();
    EXPECT_EQ(Registry().GetFactory("Factory_1_1_3"), nullptr);
    EXPECT_TRUE(Registry().manufactureFactories().empty());
    EXPECT_EQ(Registry().GetHighestFacFloorIndex(), 0);
}

TEST_F(UnitManagerTest, TeardownLeavesNewestFirstThenEveryQueryAnswersEmpty) {
    EnterFactory<DismantleFactory>("Factory_1_1_1", 0);
    EnterFactory<SaleFactory>("Factory_1_1_5", 1);
    Enter("Junk", Unit::Kind::Junk);
    Enter("Scrap", Unit::Kind::Scrap);
    Enter<Truck>("Truck", Unit::Kind::Truck);
    Registry().OnExit();
    // Only the two journal units write lines. The factories and the truck leave as well but say
    // nothing here, as the empty caches below confirm.
    EXPECT_EQ(journal, (Strings{"Scrap exit", "Junk exit"}));
    EXPECT_TRUE(Registry().listUnits().empty());
    EXPECT_TRUE(Registry().dicUnits().empty());
    EXPECT_TRUE(Registry().factories().empty());
    EXPECT_EQ(Registry().dismantleFactory().get(), nullptr);
    EXPECT_EQ(Registry().saleFactory().get(), nullptr);
    EXPECT_EQ(Registry().truck().get(), nullptr);
    EXPECT_EQ(Registry().junk(), nullptr);
    // -1 stands for no floor at all, so a caller has to check it before using it as an index.
    EXPECT_EQ(Registry().GetHighestFacFloorIndex(), -1);
    EXPECT_EQ(Registry().GetTotalStaffPlacedCount(), 0);
    // An empty list gives 0, whereas factories without records gave 1 in the test before: 0 means
    // there are none.
    EXPECT_EQ(UnitManager::GetFacMaxLv(Registry().factories()), 0);
}
