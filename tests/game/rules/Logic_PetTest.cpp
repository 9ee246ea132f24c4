/*
 * Checks which pets a player owns, when the pet coins suffice, and which pet a dynamic reward
 * draws. A draw goes through stages: pets of owned managers, then unowned pets, then owned pets
 * that were not yet offered, and finally none. The tests move from one stage to the next by adding
 * managers and pets and by recording offers in the event pass. Rands is seeded before the draws,
 * so the sets collected are repeatable.
 */
#include "rules/Logic_Pet.h"

#include <gtest/gtest.h>

#include <set>

#include "core/Rands.h"
#include "support/FakeRewardNeighbours.h"
#include "userdata/Asset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Pass.h"
#include "userdata/PetInfo.h"
#include "userdata/PlayInfo.h"

namespace {

using Lines = std::vector<std::string>;

class LogicPetTest : public rewardtest::RewardRulesTest {
protected:
    // Gathers the distinct keys of many draws. An empty draw enters the set as "none", so
    // comparing with a set of pets also shows that no draw came back empty.
    std::set<std::string> Picks(int draws) {
        std::set<std::string> out;
        for (int i = 0; i < draws; ++i) out.insert(Logic_Pet::PickDynamicPetKey().value_or("none"));
        return out;
    }
    // Records a pet reward under a pass step, which is what takes that pet out of later draws.
    void Offer(const std::string& passKey, const std::string& rewardKey) {
        Core().pass()->eventPass.dPet.Set(passKey, rewardKey, EventRewardType::Premium);
    }
};

TEST_F(LogicPetTest, OwnedPetsByFactoryTypeAndByManager) {
    Core().petInfo()->AddPet("Pet_10");
    Core().petInfo()->AddPet("Pet_1");
    Core().petInfo()->AddPet("Pet_2");
    // Pet_10 comes before Pet_2, so the list does not follow the numbers. Pet_1 is owned as well
    // but belongs to another factory type.
    EXPECT_EQ(Logic_Pet::GetPetKeysFromFacType(FactoryType::Manufacture), (Lines{"Pet_10", "Pet_2"}));
    EXPECT_TRUE(Logic_Pet::HasPet("Managers_1"));
    EXPECT_FALSE(Logic_Pet::HasPet("Managers_3"));
    // A manager without a pet has none to own or to be given.
    Core().manInfo()->AddManager("Managers_4", 1);
    EXPECT_FALSE(Logic_Pet::HasPet("Managers_4"));
    EXPECT_FALSE(Logic_Pet::PossiblePetReward("Managers_4"));
}

TEST_F(LogicPetTest, PetCoinsForTheNextLevelStartWithThePurchase) {
    // Level 0 (not owned) needs the first row's 50 coins, level 1 the second row's 30.
    Core().asset()->Set(AssetKind::PetCoin, 40);
    // The same 40 coins fall short of 50 before the purchase and cover the 30 after it.
    EXPECT_FALSE(Logic_Pet::HasEnoughPetCoinToLvUp("Pet_1"));
    Core().petInfo()->AddPet("Pet_1");
    EXPECT_TRUE(Logic_Pet::HasEnoughPetCoinToLvUp("Pet_1"));
}

TEST_F(LogicPetTest, TheLegendPetComesFirstWhileItsManagerIsOwned) {
    Rands::SetSeed(3);
    Core().manInfo()->AddManager("Managers_13", 1);
    EXPECT_EQ(Picks(20), (std::set<std::string>{"Pet_13"}));
    // The manager is still owned and the pet still is not, so only the offer can remove Pet_13.
    Offer("Pass_1", "Reward_Pet_13");
    EXPECT_FALSE(Picks(40).count("Pet_13"));
}

TEST_F(LogicPetTest, PetsOfOwnedManagersThenAnyUnownedThenAnyNotOffered) {
    const std::vector<std::string> all{"Pet_1",  "Pet_2",  "Pet_3",  "Pet_7",  "Pet_10", "Pet_13", "Pet_15", "Pet_18",
                                       "Pet_21", "Pet_22", "Pet_24", "Pet_25", "Pet_29", "Pet_32", "Pet_35"};
    // Builds the full list minus the given pets as a set, directly comparable with what Picks
    // returns.
    const auto allBut = [&all](std::set<std::string> left) {
        std::set<std::string> out;
        for (const auto& pet : all) {
            if (!left.contains(pet)) out.insert(pet);
        }
        return out;
    };
    Rands::SetSeed(5);
    Core().manInfo()->AddManager("Managers_7", 1);
    EXPECT_EQ(Picks(20), (std::set<std::string>{"Pet_7"}));
    Core().petInfo()->AddPet("Pet_7");
    // No owned manager's pet left: any unowned one, but the sale pet only after its tutorial.
    EXPECT_EQ(Picks(120), allBut({"Pet_3", "Pet_7"}));
    Core().playInfo()->SetTutorialPlayed("Tutorial_PetCollection_1");
    EXPECT_EQ(Picks(120), allBut({"Pet_7"}));

    // Everything owned: an owned pet not yet offered; everything offered: none.
    for (const auto& pet : all) Core().petInfo()->AddPet(pet);
    Offer("Pass_1", "Reward_Pet_1");
    EXPECT_EQ(Picks(120), allBut({"Pet_1"}));
    // Pass_1 already holds Pet_1. The other fourteen pets take Pass_2 to Pass_15, one step each,
    // so no offer replaces another.
    int step = 2;
    for (const auto& pet : all) {
        if (pet != "Pet_1") Offer("Pass_" + std::to_string(step++), "Reward_" + pet);
    }
    EXPECT_EQ(Logic_Pet::PickDynamicPetKey(), std::nullopt);
}

}  // namespace
