/*
 * Drives a FactoryController over a test world and checks the order and height of the floors and
 * the timed conveyor tick, and also the Conveyorbelt component that slides its arrows.
 * GenerateFactories builds the column and fills the registry; a purchase is first written to the
 * user record and then announced through AddNewFactory, which shifts the lower floors to make
 * room. MoveContainer starts the tick and OnExit ends it. The tests move time on with StepFrames,
 * so the frame counts below are exact.
 */
#include "world/FactoryController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/State/BaseGameState.h"
#include "Tessary/State/GameStateManager.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "support/FactoryWorld.h"
#include "support/SheetTables.h"
#include "tables/generated/TableDefine.h"
#include "world/ConveyorArrow.h"
#include "world/Conveyorbelt.h"
#include "world/SaleFactory.h"

using platform::Vector3;

namespace {

// Notes the frame of every conveyor tick on the game bus.
struct TickRecorder : Tessary::BaseGameState {
    // Static because the state manager creates the state from its type, which leaves the test no
    // instance to ask. Earlier notes stay in it, so a test clears it before it starts the tick.
    static inline std::vector<int64_t> frames;
    void OnEvent(Tessary::EventMessage* msg) override {
        if (msg->Msg == "MoveContainer") frames.push_back(platform::Time::frameCount());
    }
};

class FactoryControllerTest : public testsupport::FactoryWorldTest {
protected:
    std::unique_ptr<FactoryController> controller = std::make_unique<FactoryController>(nullptr);
};

}  // namespace

TEST_F(FactoryControllerTest, TheColumnTakesTheBoughtFloorsAndTheFirstUnboughtOneWithoutGaps) {
    controller->GenerateFactories(EVENT_WORLD);
    EXPECT_EQ(Index("Fac_D"), 0);
    EXPECT_EQ(Index("Fac_P"), 1);
    EXPECT_EQ(Index("Fac_M1"), 2);
    EXPECT_EQ(Index("Fac_M2"), 3);  // unbought, with its buy button
    EXPECT_EQ(Index("Fac_M3"), -1);
    EXPECT_EQ(Index("Fac_S"), 4);
    EXPECT_EQ(Index("Fac_K"), 5);
    EXPECT_EQ(camera->refreshes, 1);
    EXPECT_NE(Registry().produceFactory().get(), nullptr);
    EXPECT_EQ(Registry().GetFactory("Fac_S")->position().y,
              FactoryController::GetFactoryHeight(FactoryType::Sale, 4, true).y);
}

TEST_F(FactoryControllerTest, HeightsFollowTheFloorHeight) {
    testsupport::SheetTables define;
    define.Use<Tessary::Table::TableDefine>("Define",
                                            "DB_FIELD_NAMES,value,valueStr\nDB_FIELD_TYPES,float,string\n"
                                            "FACTORY_HEIGHT_Y,5,\n");
    EXPECT_EQ(FactoryController::GetFactoryHeight(FactoryType::Manufacture, 2, true), Vector3(0, -2.75f, 0));
    EXPECT_EQ(FactoryController::GetFactoryHeight(FactoryType::Manufacture, 2, false), Vector3(0, -3.0f, 0));
    // With floors 5 high, index 4 lies two floors under index 2: -2.75 - 2 * 5 = -12.75. The
    // pachinko floor at index 5 comes one floor lower at -17.75 and then another 6 down, which
    // gives -23.75.
    EXPECT_EQ(FactoryController::GetFactoryHeight(FactoryType::Sale, 4, false), Vector3(0, -12.75f, 0));
    EXPECT_EQ(FactoryController::GetFactoryHeight(FactoryType::Pachinko, 5, true), Vector3(-2.8f, -23.75f, 0));
    EXPECT_EQ(FactoryController::GetFactoryHeight(FactoryType::Dismantle, 0, true), Vector3(0, 0, 0));
    EXPECT_EQ(FactoryController::GetFactoryHeight(FactoryType::Produce, 1, true), Vector3(0, 0, 0));
}

TEST_F(FactoryControllerTest, APurchasePushesTheSaleAndPachinkoFloorsAndInsertsTheNextOne) {
    controller->GenerateFactories(EVENT_WORLD);
    Facs().Activate("Fac_M2");  // the rules mark it bought before the message
    // The activation comes first because the controller takes the next unbought floor from the
    // record. Fac_M3 now gets index 4, and the sale and pachinko floors move from 4 and 5 to 5 and
    // 6.
    controller->AddNewFactory(EVENT_WORLD);
    EXPECT_EQ(Index("Fac_S"), 5);
    EXPECT_EQ(Index("Fac_K"), 6);
    EXPECT_EQ(Index("Fac_M3"), 4);
    EXPECT_EQ(Registry().floorFactories().at(3).get(), Registry().GetFactory("Fac_M3"));
    EXPECT_EQ(Registry().factories().back().get(), Registry().GetFactory("Fac_K"));  // sorted by order

    Facs().Activate("Fac_M3");
    controller->AddNewFactory(EVENT_WORLD);  // none left: nothing moves
    EXPECT_EQ(Index("Fac_S"), 5);
}

TEST_F(FactoryControllerTest, TheTickSendsAtOnceThenEveryHalfSecondOfGameTime) {
    Tessary::GameStateManager::Instance()->SetNextStateImmediately<TickRecorder>();
    TickRecorder::frames.clear();
    controller->MoveContainer();
    // The first tick goes out in frame 0, as MoveContainer is called; 0.5 s is five frames of 0.1
    // s, so the next fall on 5 and 10. The last 0.2 s lead to no tick, and neither do the twenty
    // frames at time scale 0.
    engine->StepFrames(12, 0.1);  // frames 1..12: 1.2 s
    platform::Time::timeScale(0.0f);
    engine->StepFrames(20, 0.1);
    EXPECT_EQ(TickRecorder::frames, (std::vector<int64_t>{0, 5, 10}));
    platform::Time::timeScale(1.0f);
    controller->OnExit();
    // Two seconds of running time would bring four more ticks, so a count still at 3 shows that
    // OnExit stopped them.
    engine->StepFrames(20, 0.1);
    EXPECT_EQ(TickRecorder::frames.size(), 3u);
}

TEST_F(FactoryControllerTest, FiveArrowsStandOneStepApartFromOneStepBeforeTheStart) {
    auto* belt = platform::GameObject::Create("Belt")->AddComponent<Conveyorbelt>();
    const auto child = [&](const char* name, float x) {
        platform::Transform* t = platform::GameObject::Create(name)->transform();
        t->SetParent(belt->transform(), false);
        t->localPosition(Vector3(x, 0, 0));
        return t;
    };
    platform::Transform* start = child("Start", 0);
    belt->SetEnds(start, child("End", 3));
    for (int i = 0; i < 5; ++i) belt->AddArrow(child("Arrow", 0)->gameObject()->AddComponent<ConveyorArrow>());
    belt->OnEnter();
    // Five arrows need six points, since each arrow slides from its own point to the next. The
    // ends lie 3 apart, and the points run from -1 to 4, one step beyond either end.
    ASSERT_EQ(belt->arrowMovePoses().size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(belt->arrowMovePoses()[static_cast<size_t>(i)].x, -1.0f + i) << i;
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(belt->arrows()[static_cast<size_t>(i)]->transform()->localPosition().x, -1.0f + i);

    belt->OnMove();
    // Ten frames are 1 s, twice the term, so the arrows have come to rest one point further on and
    // stay there until the next OnMove.
    engine->StepFrames(10, 0.1);  // one term of 0.5 s
    EXPECT_FLOAT_EQ(belt->arrows()[0]->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(belt->arrows()[4]->transform()->localPosition().x, 4.0f);
    belt->OnMove();  // the last arrow jumps back to the first point and slides to the second
    EXPECT_FLOAT_EQ(belt->arrows()[4]->transform()->localPosition().x, -1.0f);
    engine->StepFrames(10, 0.1);
    EXPECT_FLOAT_EQ(belt->arrows()[4]->transform()->localPosition().x, 0.0f);
}

TEST_F(FactoryControllerTest, ABeltOfFewerThanThreeArrowsIsRefusedAndStaysStill) {
    auto* belt = platform::GameObject::Create("Belt")->AddComponent<Conveyorbelt>();
    platform::Transform* start = platform::GameObject::Create("Start")->transform();
    belt->SetEnds(start, platform::GameObject::Create("End")->transform());
    for (int i = 0; i < 2; ++i) {
        belt->AddArrow(platform::GameObject::Create("Arrow")->AddComponent<ConveyorArrow>());
    }
    platform::LogCapture log;
    belt->OnEnter();
    EXPECT_FALSE(belt->usable());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "arrows"));
    // OnMove after a refused OnEnter must do nothing: there are no points to index.
    belt->OnMove();
    EXPECT_TRUE(belt->arrowMovePoses().empty());
}
