/*
 * Checks when a pet appears and leaves, how its states follow one another, and which messages it
 * answers. A pet needs two things, ownership in the user data and its manager standing in the main
 * world, so the tests combine AddPet with Place in either order. Pets are then looked up in the
 * unit manager's list, and Frames moves their cycle on by 0.1 s a frame.
 */
#include "world/Pet.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Tessary/Event/EventName.h"
#include "rules/Logic_Pet.h"
#include "support/DismantleWorld.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "world/SpineRenderer.h"
#include "userdata/ManagerInfo.h"
#include "userdata/PetInfo.h"
#include "world/Manager.h"
#include "world/ManagerModel.h"
#include "world/PetModel.h"
#include "world/PetView.h"

namespace {

class PetTest : public testsupport::DismantleWorldTest {
protected:
    void SetUp() override {
        // The base goes first, then the dismantle factory is built, because Place hands that
        // factory's model to each manager.
        DismantleWorldTest::SetUp();
        BuildDismantle();
    }
    // Managers_1 owns Pet_1 in the tables.
    Manager* Place(const std::string& worldKey = WORLD) {
        User::data()->manInfo()->AddManager("Managers_1", 1);
        auto* manager = PoolManager::Spawn<Manager>("Manager", PoolName::Actor, nullptr);
        manager->OnEnter(std::make_unique<ManagerModel>(manager, "Managers_1", worldKey, "Spine_Managers_1",
                                                        dismantle->factoryModel()));
        return manager;
    }
    // Answers null for several pets as well as for none, so a stray second pet fails the test
    // instead of being picked by chance.
    static Pet* OnlyPet() {
        Pet* found = nullptr;
        int n = 0;
        for (const auto& p : UnitManager::In()->pets()) {
            // The list may hold empty entries, which are passed over here and in Pets.
            if (p) {
                found = p.get();
                ++n;
            }
        }
        return n == 1 ? found : nullptr;
    }
    static int Pets() {
        int n = 0;
        for (const auto& p : UnitManager::In()->pets()) n += p ? 1 : 0;
        return n;
    }
};

TEST_F(PetTest, HasPetNeedsARowPetAndOwnership) {
    EXPECT_FALSE(Logic_Pet::HasPet("Managers_1"));
    User::data()->petInfo()->AddPet("Pet_1");
    EXPECT_TRUE(Logic_Pet::HasPet("Managers_1"));
    EXPECT_FALSE(Logic_Pet::HasPet("Managers_5")) << "a row without a pet";
}

TEST_F(PetTest, AppearsWithItsManagerOnlyInTheMainWorld) {
    Manager* manager = Place();
    EXPECT_EQ(Pets(), 0) << "not owned yet";
    User::data()->petInfo()->AddPet("Pet_1");
    // The message names the manager, not the pet: the manager already stands, and its pet has to
    // join it without a new placing.
    Tessary::GameStateManager::Send(EventName::World::PlacementPet, std::string("Managers_1"));
    ASSERT_NE(OnlyPet(), nullptr) << "bought while its manager is placed";
    EXPECT_EQ(OnlyPet()->Model()->manager(), manager);
    manager->OnExit();
    EXPECT_EQ(Pets(), 0) << "leaves with its manager";

    // The pet is still owned at this point, so the event world's key alone keeps it away.
    Place("World_1000_1");
    EXPECT_EQ(Pets(), 0) << "never in an event world";
}

// The model only reports what is due; the pet moves it on in the same frame, so each state starts on the frame
// it is due and the action follows one frame after the term is up.
TEST_F(PetTest, EntersEachStateOnTheFrameItsModelReportsItDue) {
    User::data()->petInfo()->AddPet("Pet_1");
    Place();
    Pet* pet = OnlyPet();
    ASSERT_NE(pet, nullptr);
    Frames(9);  // MANAGER_ACTION_TERM is 1 s, a frame 0.1 s
    EXPECT_EQ(pet->Model()->state(), Pet::State::Idle);
    // Nine additions of 0.1 carry a little rounding, so the tick is compared with a tolerance.
    EXPECT_NEAR(pet->Model()->actionTick(), 0.9f, 1e-4f);
    Frames(1);
    EXPECT_EQ(pet->Model()->state(), Pet::State::ActionTimeReady) << "on the frame the term is up";
    EXPECT_FLOAT_EQ(pet->Model()->actionTick(), 1.0f) << "the tick stops at the term";
    Frames(1);
    EXPECT_EQ(pet->Model()->state(), Pet::State::Action) << "the next frame: a pet is always ready";

    // Built with no manager and no pet around it, which leaves only the model's own answers to be
    // seen.
    PetModel alone(nullptr, "Pet_1", WORLD, "", nullptr);
    EXPECT_THROW((void)alone.ProcessCycle(), std::out_of_range) << "no cycle before the first state";
    alone.OnEnterState(PetState::ActionTimeReady);
    EXPECT_EQ(alone.ProcessCycle(), PetModel::Due::TryAction);
    EXPECT_EQ(alone.state(), PetState::ActionTimeReady) << "a model without its pet stays where it was";
    alone.OnEnterState(PetState::Action);
    // Nothing falls due during the action; what ends it is the pet's animation, as the next test
    // shows.
    EXPECT_EQ(alone.ProcessCycle(), PetModel::Due::Nothing);
}

TEST_F(PetTest, CyclesAndAnswersOnlyItsOwnManager) {
    User::data()->petInfo()->AddPet("Pet_1");
    Manager* manager = Place();
    Pet* pet = OnlyPet();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->Model()->state(), Pet::State::Idle);
    // Ten frames make the pet ready and one more starts the action.
    Frames(10);  // MANAGER_ACTION_TERM is 1 s
    Frames(1);
    EXPECT_EQ(pet->Model()->state(), Pet::State::Action);
    Frames(10);
    EXPECT_EQ(pet->Model()->state(), Pet::State::Idle) << "back when its action animation ends";

    auto* skeleton = pet->View()->render()->GetSkeletonAnimation();
    ASSERT_NE(skeleton, nullptr);
    // Pet_1 is the right key, so the manager pointer alone decides that this is not for the pet.
    // The cast keeps the argument a Manager*, as in the message with the real manager below.
    Tessary::GameStateManager::Send(EventName::World::SetPetFlip, std::string("Pet_1"), true, static_cast<Manager*>(nullptr));
    Tessary::GameStateManager::Send(EventName::World::RemovePet, std::string("Pet_1"), static_cast<Manager*>(nullptr));
    EXPECT_FLOAT_EQ(skeleton->scaleX(), 1.0f);
    EXPECT_EQ(OnlyPet(), pet) << "another manager's messages are not its own";
    Tessary::GameStateManager::Send(EventName::World::SetPetFlip, std::string("Pet_1"), true, manager);
    // The same message with its own manager mirrors the skeleton, which shows that the refusal
    // above came from the pointer.
    EXPECT_FLOAT_EQ(skeleton->scaleX(), -1.0f);
}

}  // namespace
