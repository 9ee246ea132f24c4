/*
 * Checks that one send through EventStateManager serves the game bus completely before the UI bus,
 * with separate parameters for each, and that a bus without a manager is skipped. The listening
 * states record deliveries in a shared journal, so each test clears it after setup and before the
 * send it measures.
 */
#include "Tessary/Event/EventStateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "state/BusFixture.h"

using namespace Tessary;
using namespace bustest;
using Lines = std::vector<std::string>;

namespace {

struct GameMode : Listening<BaseGameState> {};
struct EventScreen : Listening<BaseUIState> {};

class EventStateManagerTest : public BusFixture {};

TEST_F(EventStateManagerTest, TheGameBusRunsToTheEndBeforeTheUIBusGetsItsOwnCopy) {
    auto* mode = GameStateManager::Instance()->SetNextStateImmediately<GameMode>();
    auto* screen = UIStateManager::Instance()->SetNextStateImmediately<EventScreen>();
    mode->onEvent = [](EventMessage* msg) {
        if (msg->Msg == "Both") UIStateManager::Send("FromGame");
    };
    bustest::Journal().clear();

    EventStateManager::Send("Both", EventParam<>::Create(1, std::string("k")));
    // FromGame reaches the screen ahead of Both because the mode sends it from inside its own
    // handler, while the UI bus is still waiting for its copy of the outer message.
    EXPECT_EQ(bustest::Journal(), (Lines{"GameMode:Both", "EventScreen:FromGame", "EventScreen:Both"}));
    int i = 0;
    std::string k;
    EXPECT_TRUE(TryCast(screen->lastParams, i, k));
    EXPECT_NE(screen->lastParams, mode->lastParams);  // one copy per bus

    EventStateManager::Send("Null", static_cast<const char*>(nullptr));
    EXPECT_EQ(mode->lastParams, nullptr);
    EXPECT_EQ(screen->lastParams, nullptr);
}

TEST_F(EventStateManagerTest, OnlyTheBusesWhoseManagerExistsAreServed) {
    EventStateManager::Send("Nobody", 1);
    // Asked through IsValid, since Instance would create the very manager whose absence is being
    // checked.
    EXPECT_FALSE(GameStateManager::IsValid());
    EXPECT_FALSE(UIStateManager::IsValid());

    UIStateManager::Instance()->SetNextStateImmediately<EventScreen>();
    bustest::Journal().clear();
    EventStateManager::Send("OnlyUI", 1, 2);
    EXPECT_EQ(bustest::Journal(), (Lines{"EventScreen:OnlyUI"}));
    EXPECT_FALSE(GameStateManager::IsValid());
}

}  // namespace
